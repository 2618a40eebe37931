#include "Core/App/Application.h"
#include "Core/Base/LogMute.h"
#include "Core/Base/LogSite.h"
#include "Core/Base/LogUtf8File.h"
#include "Core/Base/MainLog.h"
#include "Tests/Support/CaptureOutput.h"
#include "Tests/Support/TempFolder.h"
#include "Tests/Support/TestApplication.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace
{

using Writes = std::shared_ptr<std::vector<std::wstring>>;

// The head of every HTML log, byte for byte.
const char* const kExpectedHead =
    "<html><head><meta http-equiv=Content-Type content=\"text/html; charset=utf-8\">"
    "<meta http-equiv=Content-Language content=ru><style>\n"
    "body {font-family:verdana;}\n"
    "hr { size:1px;color:000000 }\n"
    "div.error { border-width:0 0 0 0px;border-style:solid;border-color:FF0000;color:AA0000;background:#CCCCCC;"
    "font-weight:bold;padding-bottom:0px; }\n"
    "span.info { color:000000; }\n"
    "div.block { border-width:1px;border-style:solid;border-color:000000;padding:3px;margin-bottom:5px; }\n"
    "div.blockhead { border-width:0px;padding:3px; font-weight:bold ;color:000000;background:#DDDDDD;}\n"
    "</style></head>\n"
    "<body>\n";

std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream stream(path, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

class LogTest : public ::testing::Test
{
protected:
    void SetUp() override { test::ResetEngine(); }
    void TearDown() override { test::ResetEngine(); }

    /// Adds one capturing output of each kind to the main log.
    void AddCaptures()
    {
        base::MainLog::Instance()->AddHtmlOutput(new test::CaptureOutput(mHtml));
        base::MainLog::Instance()->AddTextOutput(new test::CaptureOutput(mText));
    }

    Writes mHtml = std::make_shared<std::vector<std::wstring>>();
    Writes mText = std::make_shared<std::vector<std::wstring>>();
    test::TempFolder mTemporary;
    const std::filesystem::path& mFolder = mTemporary.Path();
};

TEST_F(LogTest, StatementReachesEveryOutputOnceInItsOwnForm)
{
    AddCaptures();
    OB_LOG(L"Loaded %s: %d of %d <%s>\n", std::wstring(L"a&b"), -3, 7, L"x");
    ASSERT_EQ(mHtml->size(), 2u);
    EXPECT_EQ(mHtml->at(1), L"<div class=\"\">Loaded a&amp;b: -3 of 7 &lt;x&gt;\n</div>");
    ASSERT_EQ(mText->size(), 2u);
    EXPECT_EQ(mText->at(0), L"log initialized\n");
    EXPECT_EQ(mText->at(1), L"Loaded a&b: -3 of 7 <x>\n");
}

TEST_F(LogTest, BlockStyleAndNestedStylesWrapOnlyTheHtmlCopies)
{
    AddCaptures();
    OB_LOG_BLOCK(L"Failed to load '%s'.\n", L"tex.dds");
    {
        base::LogMessage message(base::MainLog::Instance(), L"%d", "file", "time", "function", 1);
        message.ApplyStyle(base::LogStyle{L"<b>", L"</b>"});
        message.ApplyStyle(base::LogStyle{L"<i>", L"</i>"});
        message.ArgShort(-2);
    }
    EXPECT_EQ(mHtml->at(1), L"<div class=\"block\">Failed to load 'tex.dds'.\n</div>");
    EXPECT_EQ(mHtml->at(2), L"<b><i>-2</i></b>");
    EXPECT_EQ(mText->at(1), L"Failed to load 'tex.dds'.\n");
    EXPECT_EQ(mText->at(2), L"-2");
}

TEST_F(LogTest, MissingArgumentsDropTheirConversionAndExtraArgumentsAreIgnored)
{
    AddCaptures();
    OB_LOG(L"%d/%d done", 5);
    OB_LOG(L"%+d and %d", 4, 5, 6);
    EXPECT_EQ(mText->at(1), L"5/ done");
    EXPECT_EQ(mText->at(2), L"+4 and 5");
}

TEST_F(LogTest, OutputsReceiveOnlyStatementsMadeAfterTheyWereAdded)
{
    OB_LOG(L"before any output\n"); // nothing to write to
    base::MainLog::Instance()->AddTextOutput(new test::CaptureOutput(mText));
    OB_LOG(L"first\n");
    base::MainLog::Instance()->AddHtmlOutput(new test::CaptureOutput(mHtml));
    OB_LOG(L"second\n");
    EXPECT_EQ(*mText, (std::vector<std::wstring>{L"log initialized\n", L"first\n", L"second\n"}));
    ASSERT_EQ(mHtml->size(), 2u);
    EXPECT_EQ(mHtml->at(1), L"<div class=\"\">second\n</div>");
}

TEST_F(LogTest, StatementsOfAThreadWithAMuteAreDroppedAndOnlyThose)
{
    AddCaptures();
    {
        const base::LogMute mute;
        OB_LOG(L"muted\n");
        std::thread([] { OB_LOG(L"other thread\n"); }).join();
        {
            const base::LogMute second;
        }
        OB_LOG(L"still muted\n");
    }
    OB_LOG(L"after the mute\n");
    EXPECT_EQ(*mText, (std::vector<std::wstring>{L"log initialized\n", L"other thread\n", L"after the mute\n"}));
}

TEST_F(LogTest, ClosingTheLogEndsEveryOutput)
{
    AddCaptures();
    test::ResetEngine();
    EXPECT_EQ(mHtml->back(), L"</body></html>");
    EXPECT_EQ(mText->back(), L"log terminated\n");
}

TEST_F(LogTest, ClosingGoesThroughHtmlOutputsThenTextOutputsInOrderOfAddition)
{
    // Every output writes to one list, tagged by the order it was added in.
    Writes all = std::make_shared<std::vector<std::wstring>>();
    class Tagged : public base::LogOutput
    {
    public:
        Tagged(Writes writes, std::wstring tag) : mWrites(std::move(writes)), mTag(std::move(tag)) {}
        void Write(const std::wstring& text) override { mWrites->push_back(mTag + text); }

    private:
        Writes mWrites;
        std::wstring mTag;
    };
    base::MainLog* log = base::MainLog::Instance();
    log->AddTextOutput(new Tagged(all, L"t1:"));
    log->AddHtmlOutput(new Tagged(all, L"h1:"));
    log->AddTextOutput(new Tagged(all, L"t2:"));
    log->AddHtmlOutput(new Tagged(all, L"h2:"));
    all->clear();
    test::ResetEngine();
    EXPECT_EQ(*all, (std::vector<std::wstring>{L"h1:</body></html>", L"h2:</body></html>", L"t1:log terminated\n",
                                               L"t2:log terminated\n"}));
}

TEST_F(LogTest, FormatMayBeAString)
{
    AddCaptures();
    const std::wstring format = L"%d%% of %s\n";
    OB_LOG(format, 50, L"it");
    EXPECT_EQ(mText->at(1), L"50% of it\n");
}

TEST(LogEntryTest, SiteTextsAreCutAtTheirLimits)
{
    struct Case
    {
        std::size_t length;
        std::size_t fileKept;
        std::size_t functionKept;
    };
    for (const Case& c : {Case{10, 10, 10}, Case{256, 256, 256}, Case{257, 256, 257}, Case{3000, 256, 2048}})
    {
        const std::string text(c.length, 'x');
        const base::LogEntry entry(nullptr, text.c_str(), text.c_str(), text.c_str(), 7);
        EXPECT_EQ(entry.file.size(), c.fileKept) << c.length;
        EXPECT_EQ(entry.timestamp.size(), c.fileKept) << c.length;
        EXPECT_EQ(entry.function.size(), c.functionKept) << c.length;
    }
}

TEST_F(LogTest, FileHoldsTheExactHtmlAsUtf8AndIsTruncatedWhenOpened)
{
    const std::filesystem::path path = mFolder / "log.html";
    std::ofstream(path) << "an older run's log that must go";
    base::MainLog::Instance()->AddHtmlOutput(new base::LogUtf8File(path.wstring()));
    OB_LOG(L"Größe %d\n", 12);
    OB_LOG_BLOCK(L"Shader error\n");
    test::ResetEngine();
    EXPECT_EQ(ReadFile(path), std::string(kExpectedHead) + "<div class=\"\">Gr\xC3\xB6\xC3\x9F"
                                                           "e 12\n</div>"
                                                           "<div class=\"block\">Shader error\n</div>"
                                                           "</body></html>");
}

TEST_F(LogTest, FileThatCannotBeOpenedDropsItsEntries)
{
    auto* file = new base::LogUtf8File((mFolder / "missing-folder" / "log.html").wstring());
    EXPECT_FALSE(file->IsGood());
    base::MainLog::Instance()->AddHtmlOutput(file);
    OB_LOG(L"dropped\n");
}

TEST_F(LogTest, InitLogFileAnnouncesThePathOnTheDebuggerOnly)
{
    base::MainLog::Instance()->AddTextOutput(new test::CaptureOutput(mText));
    const std::wstring folder = mFolder.wstring() + L"/";
    app::Application::Instance()->InitLogFile(folder);
    EXPECT_EQ(mText->back(), folder + L"log.html(0): Html log file\n");
    OB_LOG(L"after\n");
    test::ResetEngine();
    EXPECT_EQ(ReadFile(mFolder / "log.html"),
              std::string(kExpectedHead) + "<div class=\"\">after\n</div></body></html>");
}

/// A singleton that logs while it is destroyed, after the log is gone.
class LateLogger : public base::Singletone<LateLogger>
{
public:
    ~LateLogger() override { OB_LOG(L"late statement\n"); }
};

TEST_F(LogTest, StatementsAfterTheLogIsGoneAtExitAreDropped)
{
    const std::filesystem::path path = mFolder / "exit.html";
    EXPECT_EXIT(
        {
            // Runs after the registry's exit hook: the log is gone for good.
            std::atexit([] { OB_LOG(L"after exit\n"); });
            base::MainLog::Instance()->AddHtmlOutput(new base::LogUtf8File(path.wstring()));
            LateLogger::Instance();
            OB_LOG(L"last words\n");
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(ReadFile(path), std::string(kExpectedHead) + "<div class=\"\">last words\n</div></body></html>");
}

} // namespace
