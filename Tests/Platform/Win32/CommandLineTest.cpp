#include "Platform/Win32/CommandLine.h"
#include "Platform/Win32/Error.h"
#include "Platform/Win32/Memory.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

using Arguments = std::vector<std::wstring>;

struct LocalFreeDeleter
{
    void operator()(win32::LPWSTR* block) const { win32::LocalFree(block); }
};

/// Splits the line and copies the entries out; also checks the null pointer after the last one.
Arguments Split(const wchar_t* line)
{
    int count = -1;
    const std::unique_ptr<win32::LPWSTR, LocalFreeDeleter> block(win32::CommandLineToArgvW(line, &count));
    EXPECT_NE(block, nullptr);
    if (block == nullptr)
        return {};
    EXPECT_EQ(block.get()[count], nullptr);
    return Arguments(block.get(), block.get() + count);
}

/// Stores argv as main() would and splits the rebuilt command line.
Arguments RoundTrip(const std::vector<std::string>& argv)
{
    std::vector<const char*> pointers;
    for (const auto& argument : argv)
        pointers.push_back(argument.c_str());
    pointers.push_back(nullptr);
    win32::SetProcessArguments(static_cast<int>(argv.size()), pointers.data());
    return Split(win32::GetCommandLineW());
}

Arguments Widen(const std::vector<std::string>& ascii)
{
    Arguments wide;
    for (const auto& argument : ascii)
        wide.emplace_back(argument.begin(), argument.end());
    return wide;
}

class CommandLineTest : public ::testing::Test
{
protected:
    void TearDown() override { win32::SetProcessArguments(0, nullptr); }
};

// ---- round trip: stored arguments -> command line -> the same arguments ----

TEST_F(CommandLineTest, AsciiArgumentsComeBackUnchanged)
{
    const std::vector<std::vector<std::string>> cases = {
        {"prog"},
        {"prog", ""},
        {"prog", "", "", "x"},
        {"prog", "a b", "c\td", " lead", "trail "},
        {"prog", "say \"hi\"", "\"", "\"\"", "a\"\"b"},
        {"prog", "trail\\", "dir\\\\", "space and trail\\", "two\\\\ and space"},
        {"prog", "a\\\"b", "\\\"", "\\\\\"", "a\\\\\"b c", "\\\\\\"},
        {"prog", "C:\\dir\\file.txt", "--opt=a\\b"},
        {"/opt/my game/bin/tamberlit", "x"},
        {"C:\\Program Files\\app\\", "y"},
        {"C:\\dir\\", "\\"},
        {"", "after empty program name"},
    };
    for (const auto& argv : cases)
        EXPECT_EQ(RoundTrip(argv), Widen(argv)) << "command line: " << win32::GetCommandLineW();
}

TEST_F(CommandLineTest, ArgumentsAreDecodedFromUtf8)
{
    struct Case
    {
        std::vector<std::string> argv;
        Arguments expected;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {{"prog", "Gr\xC3\xBC\xC3\x9F" "e", "\xE6\x97\xA5 \xE6\x9C\xAC", "\xF0\x9F\x98\x80"},
         {L"prog", L"Gr\u00FC\u00DFe", L"\u65E5 \u672C", L"\U0001F600"}},
        {{"/home/j\xC3\xBCrgen/prog", "x"}, {L"/home/j\u00FCrgen/prog", L"x"}},
        {{"prog", "a\xFF" "b", "\xE2\x82", "\xC0\xAF", "\"\xFE\""},
         {L"prog", L"a\uFFFDb", L"\uFFFD", L"\uFFFD", L"\"\uFFFD\""}},
    };
    // clang-format on
    for (const auto& c : cases)
        EXPECT_EQ(RoundTrip(c.argv), c.expected) << "command line: " << win32::GetCommandLineW();
}

TEST_F(CommandLineTest, CommandLineJoinsArgumentsWithSingleSpaces)
{
    RoundTrip({"prog", "a", "b c", ""});
    EXPECT_STREQ(win32::GetCommandLineW(), L"prog a \"b c\" \"\"");
}

TEST_F(CommandLineTest, QuoteInProgramNameIsLeftOut)
{
    EXPECT_EQ(RoundTrip({"my\"prog", "a"}), (Arguments{L"myprog", L"a"}));
}

TEST_F(CommandLineTest, NoStoredArgumentsGiveEmptyCommandLine)
{
    EXPECT_STREQ(win32::GetCommandLineW(), L"");
}

// ---- parsing of written command lines ----

TEST_F(CommandLineTest, SplitsByWindowsRules)
{
    struct Case
    {
        const wchar_t* line;
        Arguments expected;
    };
    const std::vector<Case> cases = {
        {L"\"abc\" d e", {L"abc", L"d", L"e"}},
        {L"p a\\\\b d\"e f\"g h", {L"p", L"a\\\\b", L"de fg", L"h"}},
        {L"p a\\\\\\\"b c d", {L"p", L"a\\\"b", L"c", L"d"}},
        {L"p a\\\\\\\\\"b c\" d e", {L"p", L"a\\\\b c", L"d", L"e"}},
        {L"p a\"b\"\" c d", {L"p", L"ab\" c d"}},
        {L"p \"a\"\"b\"", {L"p", L"a\"b"}},
        {L"p \"\"\"\"", {L"p", L"\""}},
        {L"p \"\" x", {L"p", L"", L"x"}},
        {L"p \"a b", {L"p", L"a b"}},
        {L"p a\\", {L"p", L"a\\"}},
        {L"p \\\\", {L"p", L"\\\\"}},
        {L"p  a\t\tb  ", {L"p", L"a", L"b"}},
        {L" a b", {L"", L"a", L"b"}},
        {L"\t\"x\"", {L"", L"x"}},
        // The program name: quotes only switch quoting and backslashes are plain.
        {L"\"C:\\Program Files\\x.exe\" a", {L"C:\\Program Files\\x.exe", L"a"}},
        {L"C:\\dir\\\"x y\"\\z.exe b", {L"C:\\dir\\x y\\z.exe", L"b"}},
        {L"\"a b\"c d", {L"a bc", L"d"}},
        {L"\"dir\\\" a", {L"dir\\", L"a"}},
        {L"\"\" a", {L"", L"a"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Split(c.line), c.expected) << "line: " << c.line;
}

TEST_F(CommandLineTest, ProgramNameAloneGivesOneEntry)
{
    for (const wchar_t* line : {L"prog", L"prog   ", L"\"my prog\"\t"})
        EXPECT_EQ(Split(line).size(), 1u) << "line: " << line;
}

TEST_F(CommandLineTest, EmptyLineGivesStoredProgramName)
{
    RoundTrip({"/usr/games/tamberlit", "a"});
    EXPECT_EQ(Split(L""), (Arguments{L"/usr/games/tamberlit"}));
}

TEST_F(CommandLineTest, EmptyLineWithoutStoredArgumentsGivesExecutablePath)
{
    const Arguments arguments = Split(L"");
    ASSERT_EQ(arguments.size(), 1u);
    EXPECT_EQ(arguments[0].front(), L'/');
    EXPECT_TRUE(arguments[0].ends_with(L"/test_platform_win32")) << arguments[0];
}

TEST_F(CommandLineTest, NullArgumentsGiveNull)
{
    int count = 7;
    win32::SetLastError(0);
    EXPECT_EQ(win32::CommandLineToArgvW(L"a b", nullptr), nullptr);
    EXPECT_EQ(win32::GetLastError(), win32::ERROR_INVALID_PARAMETER);
    EXPECT_EQ(win32::CommandLineToArgvW(nullptr, &count), nullptr);
    EXPECT_EQ(count, 7);
}

} // namespace
