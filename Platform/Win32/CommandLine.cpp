#include "Platform/Win32/CommandLine.h"

#include "Platform/Win32/Error.h"
#include "Platform/Win32/Module.h"
#include "Platform/Win32/Utf8.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace win32
{

namespace
{

std::vector<std::wstring> gArguments; // decoded, program name first
std::wstring gCommandLine;

bool IsBlank(wchar_t c)
{
    return c == L' ' || c == L'\t';
}

/// The program name as the first argument: quoted when it is empty or holds a blank. Its
/// backslashes are read literally; a quote cannot be written in it and is left out.
std::wstring QuoteProgramName(const std::wstring& name)
{
    std::wstring unquoted;
    std::copy_if(name.begin(), name.end(), std::back_inserter(unquoted), [](wchar_t c) { return c != L'"'; });
    const bool needsQuotes = unquoted.empty() || std::any_of(unquoted.begin(), unquoted.end(), IsBlank);
    return needsQuotes ? L'"' + unquoted + L'"' : unquoted;
}

/// A later argument: quoted when it is empty or holds a blank or a quote; inside the quotes a
/// run of backslashes is doubled where a quote follows it and each quote is written as \".
std::wstring QuoteArgument(const std::wstring& argument)
{
    const bool needsQuotes = argument.empty() || argument.find_first_of(L" \t\"") != std::wstring::npos;
    if (!needsQuotes)
        return argument;

    std::wstring quoted = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t c : argument)
    {
        if (c == L'\\')
        {
            ++backslashes;
            continue;
        }
        const std::size_t written = c == L'"' ? backslashes * 2 + 1 : backslashes;
        quoted.append(written, L'\\');
        quoted.push_back(c);
        backslashes = 0;
    }
    quoted.append(backslashes * 2, L'\\');
    quoted.push_back(L'"');
    return quoted;
}

std::wstring BuildCommandLine(const std::vector<std::wstring>& arguments)
{
    std::wstring line;
    for (std::size_t i = 0; i < arguments.size(); ++i)
    {
        if (i != 0)
            line.push_back(L' ');
        line += i == 0 ? QuoteProgramName(arguments[i]) : QuoteArgument(arguments[i]);
    }
    return line;
}

/// Reads the program name from the start of the line: it ends at the first blank outside
/// quotes; quotes only switch quoting, backslashes are plain characters.
std::wstring ParseProgramName(std::wstring_view& line)
{
    std::wstring name;
    bool quoted = false;
    std::size_t i = 0;
    for (; i < line.size() && (quoted || !IsBlank(line[i])); ++i)
    {
        if (line[i] == L'"')
            quoted = !quoted;
        else
            name.push_back(line[i]);
    }
    line.remove_prefix(i);
    return name;
}

/// Reads one later argument from the start of the line (which holds no leading blank).
std::wstring ParseArgument(std::wstring_view& line)
{
    std::wstring argument;
    bool quoted = false;
    std::size_t i = 0;
    while (i < line.size() && (quoted || !IsBlank(line[i])))
    {
        if (line[i] == L'\\')
        {
            const std::size_t run = line.find_first_not_of(L'\\', i);
            const std::size_t count = (run == std::wstring_view::npos ? line.size() : run) - i;
            i += count;
            if (i < line.size() && line[i] == L'"')
            {
                // 2n backslashes and a quote: n backslashes, the quote switches quoting;
                // 2n + 1: n backslashes and a literal quote.
                argument.append(count / 2, L'\\');
                if (count % 2 == 1)
                {
                    argument.push_back(L'"');
                    ++i;
                }
            }
            else
            {
                argument.append(count, L'\\');
            }
            continue;
        }
        if (line[i] == L'"')
        {
            // Inside quotes a doubled quote is a literal quote and quoting goes on.
            if (quoted && i + 1 < line.size() && line[i + 1] == L'"')
            {
                argument.push_back(L'"');
                i += 2;
                continue;
            }
            quoted = !quoted;
            ++i;
            continue;
        }
        argument.push_back(line[i]);
        ++i;
    }
    line.remove_prefix(i);
    return argument;
}

void SkipBlanks(std::wstring_view& line)
{
    while (!line.empty() && IsBlank(line.front()))
        line.remove_prefix(1);
}

std::vector<std::wstring> SplitCommandLine(std::wstring_view line)
{
    std::vector<std::wstring> arguments{ParseProgramName(line)};
    SkipBlanks(line);
    while (!line.empty())
    {
        arguments.push_back(ParseArgument(line));
        SkipBlanks(line);
    }
    return arguments;
}

/// The program's own path: the stored program name, else the executable's path.
std::wstring ModulePath()
{
    if (!gArguments.empty())
        return gArguments.front();
    std::wstring path(MAX_PATH, L'\0');
    for (;;)
    {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length < path.size())
        {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

/// One block holding the pointer array (null-terminated) followed by the strings.
LPWSTR* PackArguments(const std::vector<std::wstring>& arguments)
{
    std::size_t characters = 0;
    for (const auto& argument : arguments)
        characters += argument.size() + 1;
    const std::size_t pointerBytes = (arguments.size() + 1) * sizeof(LPWSTR);
    void* block = std::malloc(pointerBytes + characters * sizeof(WCHAR));
    if (block == nullptr)
        return nullptr;

    auto** pointers = static_cast<LPWSTR*>(block);
    auto* text = reinterpret_cast<LPWSTR>(static_cast<char*>(block) + pointerBytes);
    for (std::size_t i = 0; i < arguments.size(); ++i)
    {
        pointers[i] = text;
        text = std::copy(arguments[i].begin(), arguments[i].end(), text);
        *text++ = L'\0';
    }
    pointers[arguments.size()] = nullptr;
    return pointers;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Public operations

void SetProcessArguments(int argc, const char* const* argv)
{
    gArguments.clear();
    for (int i = 0; argv != nullptr && i < argc && argv[i] != nullptr; ++i)
        gArguments.push_back(detail::DecodeUtf8(argv[i]));
    gCommandLine = BuildCommandLine(gArguments);
}

LPWSTR GetCommandLineW()
{
    return gCommandLine.data();
}

LPWSTR* CommandLineToArgvW(LPCWSTR commandLine, int* count)
{
    if (commandLine == nullptr || count == nullptr)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    const std::vector<std::wstring> arguments =
        *commandLine == L'\0' ? std::vector<std::wstring>{ModulePath()} : SplitCommandLine(commandLine);
    LPWSTR* block = PackArguments(arguments);
    if (block == nullptr)
    {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    *count = static_cast<int>(arguments.size());
    return block;
}

} // namespace win32
