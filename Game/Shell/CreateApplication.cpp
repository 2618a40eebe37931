#include "Game/Shell/TemporaryGame.h"

// The game's factory: a temporary application until the game class exists.
app::Application* app::CreateApplication()
{
    return new TemporaryGame();
}
