#include "Core/App/Application.h"
#include "Core/Base/MainLog.h"
#include "Core/Base/SingletoneRegistry.h"
#include "Platform/Win32/CommandLine.h"
#include "Platform/Win32/Entry.h"
#include "Platform/Win32/Module.h"
#include "Platform/Win32/Shell.h"
#include "Platform/Win32/Timing.h"
#include "Tests/Support/TestApplication.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace
{

/// A child task of the application that becomes done after a number of its own updates,
/// the way the window is marked done when its native window goes.
class FakeWindow : public base::Task
{
public:
    explicit FakeWindow(int updatesUntilDone) : base::Task(false, false, true, true), mLeft(updatesUntilDone) {}

    int Update(float dt) override
    {
        frameTimes.push_back(dt);
        if (mFinishRequested || --mLeft <= 0)
            SetDone(true);
        return 0;
    }

    // As the window: finishing only asks for the native window to go; done comes later.
    void OnFinish() override { mFinishRequested = true; }

    std::vector<float> frameTimes;

private:
    int mLeft;
    bool mFinishRequested = false;
};

/// An application that counts its updates.
class CountingApplication : public app::Application
{
public:
    CountingApplication() : app::Application(true, false) {}

    int Update(float dt) override
    {
        ++updates;
        return app::Application::Update(dt);
    }

    int updates = 0;
};

/// A registered thread that is never started; counts its deletions.
class FakeThread : public app::Thread
{
public:
    FakeThread(bool deleteWhenDone, int* deletions)
        : app::Thread(deleteWhenDone, false, false, false), mDeletions(deletions)
    {
    }
    ~FakeThread() override
    {
        if (mDeletions != nullptr)
            ++*mDeletions;
    }

private:
    int* mDeletions;
};

/// Sets or clears an environment variable for one test and restores it afterwards.
class ScopedEnv
{
public:
    ScopedEnv(const char* name, const char* value) : mName(name)
    {
        if (const char* old = std::getenv(name))
            mOld = old;
        if (value != nullptr)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv()
    {
        if (mOld)
            setenv(mName.c_str(), mOld->c_str(), 1);
        else
            unsetenv(mName.c_str());
    }

private:
    std::string mName;
    std::optional<std::string> mOld;
};

class ApplicationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        test::ResetEngine();
        mApplication = new CountingApplication();
        test::SetApplicationFactory([this] { return mApplication; });
        // A clock that advances 10 ms at every reading.
        win32::test::SetPerformanceCounterSource([this] { return mClock += mStep; });
    }

    void TearDown() override
    {
        win32::test::SetPerformanceCounterSource({});
        win32::test::SetModulePathUnavailable(false);
        win32::test::SetFolderPathResult(win32::CSIDL_APPDATA, win32::S_OK);
        win32::test::SetFolderPathResult(win32::CSIDL_PERSONAL, win32::S_OK);
        test::SetApplicationFactory({});
        test::ResetEngine();
    }

    /// Deletes every singleton and makes a new application the one the factory gives.
    void Renew()
    {
        test::ResetEngine();
        mApplication = new CountingApplication();
    }

    CountingApplication* mApplication = nullptr;
    win32::LONGLONG mClock = 0;
    win32::LONGLONG mStep = 10'000'000;
};

TEST_F(ApplicationTest, LoopWithoutChildrenEndsAfterOnePass)
{
    EXPECT_EQ(mApplication->Execute(), 0);
    EXPECT_EQ(mApplication->updates, 1);
    EXPECT_TRUE(mApplication->IsDone());
}

TEST_F(ApplicationTest, LoopLastsUntilTheWindowTaskHasBeenRemoved)
{
    FakeWindow window(3);
    mApplication->AddChild(&window);
    mApplication->Execute();
    // Pass 1: the window joins. Passes 2-4: its updates; done in pass 4, whose pass over the
    // children then removes it, so the loop ends after that pass.
    EXPECT_EQ(window.frameTimes.size(), 3u);
    EXPECT_EQ(mApplication->updates, 4);
    EXPECT_TRUE(mApplication->HasNoChildren());
    for (float dt : window.frameTimes)
        EXPECT_FLOAT_EQ(dt, 0.01f);
}

TEST_F(ApplicationTest, FinishingTheApplicationClosesTheWindowFirst)
{
    FakeWindow window(1000);
    mApplication->AddChild(&window);
    mApplication->Tick(0.0f);
    mApplication->Tick(0.0f);
    mApplication->Finish(); // the game quits
    mApplication->Execute();
    EXPECT_EQ(window.frameTimes.size(), 2u);
    EXPECT_TRUE(mApplication->HasNoChildren());
}

TEST_F(ApplicationTest, RegisteredThreadsKeepTheApplicationUntilTheyAreDoneAndChildless)
{
    for (const bool quitWhenNoThreads : {false, true})
    {
        SCOPED_TRACE(quitWhenNoThreads);
        auto* application = new app::Application(true, quitWhenNoThreads); // deleted by the registry
        int deletions = 0;
        FakeThread kept(false, nullptr);
        FakeThread keptChild(false, nullptr);
        auto* deleted = new FakeThread(true, &deletions);
        application->RegisterThread(&kept);
        application->RegisterThread(deleted);
        kept.AddChild(&keptChild);
        kept.Tick(0.0f); // the child joins

        deleted->SetDone(true);
        kept.SetDone(true);
        EXPECT_EQ(application->Update(0.0f), 0);
        EXPECT_EQ(deletions, 1) << "a done thread with deleteWhenDone is deleted as it is removed";
        EXPECT_FALSE(application->IsDone()) << "a done thread with a child stays registered";

        keptChild.SetDone(true);
        kept.Tick(0.0f); // the child leaves
        EXPECT_EQ(application->Update(0.0f), 0);
        EXPECT_TRUE(application->IsDone());
        EXPECT_EQ(application->IsFinishing(), quitWhenNoThreads);
    }
}

TEST_F(ApplicationTest, FinishingTheApplicationFinishesItsThreadsButLeavesItsOwnDoneFlag)
{
    FakeThread thread(false, nullptr);
    mApplication->RegisterThread(&thread);
    mApplication->Finish();
    EXPECT_TRUE(thread.IsFinishing());
    EXPECT_TRUE(thread.IsDone());
    EXPECT_TRUE(mApplication->IsFinishing());
    EXPECT_FALSE(mApplication->IsDone());
}

TEST_F(ApplicationTest, TicksWithinOneCounterValueHaveZeroFrameTime)
{
    mStep = 0;
    FakeWindow window(2);
    mApplication->AddChild(&window);
    mApplication->Execute();
    ASSERT_EQ(window.frameTimes.size(), 2u);
    EXPECT_EQ(window.frameTimes[0], 0.0f);
    EXPECT_EQ(window.frameTimes[1], 0.0f);
}

TEST_F(ApplicationTest, PreInitialisationFindsTheFolders)
{
    ScopedEnv xdg("XDG_DATA_HOME", "/tmp/xdg-data//");
    ::testing::internal::CaptureStderr();
    ASSERT_EQ(mApplication->InitPlatform(), 0);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "log initialized\n") << "the debugger output joins the log";
    EXPECT_EQ(base::MainLog::Instance()->GetTextOutputs().size(), 1u);
    EXPECT_EQ(mApplication->GetAppDataFolder(), L"/tmp/xdg-data/");
    const std::wstring& folder = mApplication->GetExecutableFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.back(), L'/');
    EXPECT_NE(mApplication->GetModuleHandle(), nullptr);
}

TEST_F(ApplicationTest, PreInitialisationUsesTheHomeDataFolderWithoutXdg)
{
    ScopedEnv xdg("XDG_DATA_HOME", nullptr);
    ScopedEnv home("HOME", "/tmp/somebody");
    ASSERT_EQ(mApplication->InitPlatform(), 0);
    EXPECT_EQ(mApplication->GetAppDataFolder(), L"/tmp/somebody/.local/share/");
}

TEST_F(ApplicationTest, PreInitialisationFallsBackToDocumentsOnlyWhenApplicationDataFailsWithEFail)
{
    struct Case
    {
        const char* name;
        win32::HRESULT appData;
        win32::HRESULT documents;
        int result;
        std::wstring folder;
    };
    const Case cases[] = {
        {"application data", win32::S_OK, win32::S_OK, 0, L"/tmp/somebody/.local/share/"},
        {"E_FAIL: documents", win32::E_FAIL, win32::S_OK, 0, L"/tmp/somebody/"},
        {"other failure: documents not tried", win32::E_INVALIDARG, win32::S_OK, 1, L""},
        {"S_FALSE is a failure", win32::S_FALSE, win32::S_OK, 1, L""},
        {"documents fail too", win32::E_FAIL, win32::E_FAIL, 1, L""},
        {"documents S_FALSE", win32::E_FAIL, win32::S_FALSE, 1, L""},
    };
    ScopedEnv xdg("XDG_DATA_HOME", nullptr);
    ScopedEnv home("HOME", "/tmp/somebody");
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Renew();
        win32::test::SetFolderPathResult(win32::CSIDL_APPDATA, c.appData);
        win32::test::SetFolderPathResult(win32::CSIDL_PERSONAL, c.documents);
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(mApplication->InitPlatform(), c.result);
        const std::string stderrText = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(mApplication->GetAppDataFolder(), c.folder);
        EXPECT_EQ(stderrText.find("Start-up failed") != std::string::npos, c.result != 0) << stderrText;
    }
}

TEST_F(ApplicationTest, PreInitialisationFailsWithAReasonOnStderr)
{
    struct Case
    {
        const char* home;
        bool modulePathUnavailable;
        const char* reason;
    };
    for (const Case& c : {Case{nullptr, false, "application-data folder"}, Case{"/tmp", true, "executable"}})
    {
        ScopedEnv xdg("XDG_DATA_HOME", nullptr);
        ScopedEnv home("HOME", c.home);
        win32::test::SetModulePathUnavailable(c.modulePathUnavailable);
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(mApplication->InitPlatform(), 1);
        EXPECT_NE(::testing::internal::GetCapturedStderr().find(c.reason), std::string::npos) << c.reason;
    }
}

TEST_F(ApplicationTest, EntryPassesTheArgumentsWithoutTheProgramName)
{
    struct Case
    {
        std::vector<const char*> argv;
        std::vector<std::wstring> arguments;
    };
    const Case cases[] = {
        {{"tamberlit"}, {}},
        {{"tamberlit", "--data_path", "a folder", "x\"y"}, {L"--data_path", L"a folder", L"x\"y"}},
    };
    ScopedEnv xdg("XDG_DATA_HOME", "/tmp");
    for (const Case& c : cases)
    {
        Renew();
        win32::SetProcessArguments(static_cast<int>(c.argv.size()), c.argv.data());
        EXPECT_EQ(win32::WinMain(nullptr, nullptr, nullptr, 1), 0);
        EXPECT_EQ(mApplication->GetArguments(), c.arguments);
        EXPECT_EQ(mApplication->updates, 1);
    }
}

TEST_F(ApplicationTest, EntryEndsWithOneWhenTheFactoryGivesNoApplication)
{
    test::SetApplicationFactory([] { return nullptr; });
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(win32::WinMain(nullptr, nullptr, nullptr, 1), 1);
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("Start-up failed"), std::string::npos);
}

TEST(EntryTest, ProgramEndsWithZeroOrWithOneWhenPreInitialisationFails)
{
    const char* argv[] = {"tamberlit"};
    win32::SetProcessArguments(1, argv);
    EXPECT_EXIT(std::exit(win32::WinMain(nullptr, nullptr, nullptr, 1)), ::testing::ExitedWithCode(0), "");
    EXPECT_EXIT(
        {
            unsetenv("XDG_DATA_HOME");
            unsetenv("HOME");
            std::exit(win32::WinMain(nullptr, nullptr, nullptr, 1));
        },
        ::testing::ExitedWithCode(1), "Start-up failed");
}

} // namespace
