#include "Game/Shell/App/Game.h"

// The game's factory: the engine asks it for the application once, at the program's entry.
app::Application* app::CreateApplication()
{
    return new Game();
}
