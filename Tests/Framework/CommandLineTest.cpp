#include "Framework/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

TEST(CommandLineTest, AcceptsOneOptionWithExactlyOneFolder)
{
    struct Case
    {
        const char* name;
        std::vector<std::wstring> arguments;
        int result;
        bool pack;
        std::wstring dataPath;
        std::wstring packFolder;
        std::wstring errorMentions;
    };
    const Case cases[] = {
        {"none", {}, 0, false, L"", L"", L""},
        {"dataPath", {L"--data_path", L"/games/data root"}, 0, false, L"/games/data root", L"", L""},
        {"dataPathAlone", {L"--data_path"}, 1, false, L"", L"", L"--data_path needs exactly one folder"},
        {"dataPathEmpty", {L"--data_path", L""}, 1, false, L"", L"", L"--data_path needs exactly one folder"},
        {"pack", {L"--pack", L"data"}, 0, true, L"", L"data", L""},
        {"packAlone", {L"--pack"}, 1, true, L"", L"", L"--pack needs exactly one folder"},
        {"packExtra", {L"--pack", L"data", L"more"}, 1, true, L"", L"", L"--pack needs exactly one folder"},
        {"dataPathExtra", {L"--data_path", L"a", L"b"}, 1, false, L"", L"", L"--data_path needs exactly one folder"},
        {"bothOptions", {L"--data_path", L"a", L"--pack", L"data"}, 1, false, L"", L"", L"exactly one folder"},
        {"unknown", {L"--fullscreen"}, 1, false, L"", L"", L"unknown argument \"--fullscreen\""},
        {"folderOnly", {L"data"}, 1, false, L"", L"", L"unknown argument \"data\""},
    };
    for (const Case& c : cases)
    {
        framework::CommandLine commandLine;
        commandLine.error = L"stale";
        EXPECT_EQ(framework::ParseCommandLine(c.arguments, commandLine), c.result) << c.name;
        EXPECT_EQ(commandLine.pack, c.pack) << c.name;
        EXPECT_EQ(commandLine.dataPath, c.dataPath) << c.name;
        EXPECT_EQ(commandLine.packFolder, c.packFolder) << c.name;
        if (c.result == 0)
            EXPECT_TRUE(commandLine.error.empty()) << c.name;
        else
            EXPECT_NE(commandLine.error.find(c.errorMentions), std::wstring::npos) << c.name;
    }
}

} // namespace
