// The game's factory for the harnesses: the readers under test never need the application.

#include "Core/App/Application.h"

#include <cstdio>
#include <cstdlib>

app::Application* app::CreateApplication()
{
    std::fputs("a fuzzing harness asked for the application, which it does not have\n", stderr);
    std::abort();
}
