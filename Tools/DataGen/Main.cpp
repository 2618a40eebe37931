// datagen <output folder>: writes the game's default data set ("data/", "logo/", "data.dat")
// into the folder; exits with 1, naming what could not be made, on any failure.

#include "Tools/DataGen/Generator.h"

#include <iostream>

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
