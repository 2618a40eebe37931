#include "Framework/CommandLine.h"

namespace framework
{

namespace
{

constexpr wchar_t kDataPathOption[] = L"--data_path";
constexpr wchar_t kPackOption[] = L"--pack";

/// out := the one folder after the option; false with the reason otherwise.
bool TakeFolder(const std::vector<std::wstring>& arguments, std::wstring& folder, std::wstring& error)
{
    if (arguments.size() != 2 || arguments[1].empty())
    {
        error = arguments[0] + L" needs exactly one folder after it";
        return false;
    }
    folder = arguments[1];
    return true;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Public operations

int ParseCommandLine(const std::vector<std::wstring>& arguments, CommandLine& out)
{
    out = CommandLine();
    if (arguments.empty())
        return 0;
    if (arguments[0] == kDataPathOption)
        return TakeFolder(arguments, out.dataPath, out.error) ? 0 : 1;
    if (arguments[0] == kPackOption)
    {
        out.pack = true;
        return TakeFolder(arguments, out.packFolder, out.error) ? 0 : 1;
    }
    out.error = L"unknown argument \"" + arguments[0] + L"\"";
    return 1;
}

const wchar_t* CommandLineUsage()
{
    return L"arguments: [--data_path <folder> | --pack <folder>]";
}

} // namespace framework
