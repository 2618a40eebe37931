#include "Core/App/Application.h"

// Stand-in application until the game class exists: it opens no window, so the main loop runs
// one pass, finds no child task and the program ends with 0.
app::Application* app::CreateApplication()
{
    return new app::Application(true, false);
}
