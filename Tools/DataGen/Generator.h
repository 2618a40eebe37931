#pragma once

#include "Tools/DataGen/Module.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace datagen
{

/// Makes the whole data set: runs every module into a fresh staging folder, packs its "data/"
/// into "data.dat" with the engine's pack writer (the bytes the game's "--pack" writes), and only
/// when everything succeeded replaces "data/", "logo/" and "data.dat" in the output folder. A
/// failure leaves the output as it was and nothing staged behind.
class Generator
{
public:
    /// A generator writing into output (created when missing).
    explicit Generator(std::filesystem::path output);

    /// Appends a module; modules run in the order added.
    void Add(std::unique_ptr<Module> module);

    /// Makes the set. 0 on success, 1 (every failure reported on stderr) otherwise.
    int Run();

    /// The modules of the game's default data set, in the order they run.
    static std::vector<std::unique_ptr<Module>> DefaultModules();

private:
    bool MakeStaged(const std::filesystem::path& staging);
    bool Pack(const std::filesystem::path& staging);
    bool Replace(const std::filesystem::path& staging);

    std::filesystem::path mOutput;
    std::vector<std::unique_ptr<Module>> mModules;
};

} // namespace datagen
