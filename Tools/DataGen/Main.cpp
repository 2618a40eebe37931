// datagen <output folder>: writes the game's default data set ("data/", "logo/", "data.dat")
// into the folder; exits with 1, naming what could not be made, on any failure.

#include "Core/App/Application.h"
#include "Tools/DataGen/Generator.h"

#include <iostream>

// The engine's services the generator uses (log, files) reach the application accessor in a few
// places; the generator is no game, so the accessor makes a plain application that opens nothing.
app::Application* app::CreateApplication()
{
    return new app::Application(true, false);
}

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::cerr << "usage: datagen <output folder>\n";
        return 1;
    }
    datagen::Generator generator(argv[1]);
    for (auto& module : datagen::Generator::DefaultModules())
        generator.Add(std::move(module));
    return generator.Run();
}
