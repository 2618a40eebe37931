#pragma once

#include <string>
#include <vector>

namespace framework
{

/// What the game's command line asks for: "--data_path <folder>" runs the game with that folder
/// as the data root; "--pack <folder>" runs the pack tool instead of the game; nothing runs the
/// game from the executable's folder. The options do not combine.
struct CommandLine
{
    bool pack = false;       ///< run the pack tool
    std::wstring dataPath;   ///< the data root given with "--data_path"; empty: the executable's folder
    std::wstring packFolder; ///< the folder given with "--pack" (the tool packs every mounted folder)
    std::wstring error;      ///< why the arguments were refused
};

/// Reads the arguments (without the program name) into out. 0 on success; 1, with out.error
/// saying why, for an option without exactly one non-empty folder after it or an argument that
/// is no option.
int ParseCommandLine(const std::vector<std::wstring>& arguments, CommandLine& out);

/// The accepted arguments, for the message about a refused command line.
const wchar_t* CommandLineUsage();

} // namespace framework
