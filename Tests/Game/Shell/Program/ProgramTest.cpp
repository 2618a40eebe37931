// The game program itself, run headless as a user would run it: a copy of the executable in a
// folder of its own with the data beside it, a user-data folder of its own, windows closed
// through the stand-in's close request.
#include "Core/File/PackWriter.h"
#include "Platform/Win32/TestHooks.h"
#include "Platform/Win32/Window.h"
#include "Tests/Game/Support/GeneratedData.h"
#include "Tests/Support/TempFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace
{

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

/// How long a start or an end may take (sanitizer builds start slowly).
constexpr std::chrono::seconds kPatience{60};
constexpr wchar_t kWindowClass[] = L"ApplicationWindow";

/// A language table whose window caption is caption.
std::string LanguageTable(const std::wstring& caption)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Lang><Window><T id=\"Caption\">" +
           std::string(caption.begin(), caption.end()) + "</T></Window></Lang>\n";
}

/// A running copy of the program.
class Program
{
public:
    Program() = default;
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    /// Kills the program when it still runs.
    ~Program()
    {
        if (mPid <= 0)
            return;
        ::kill(mPid, SIGKILL);
        ::waitpid(mPid, nullptr, 0);
    }

    /// Starts executable with the arguments and this process's environment changed by changes
    /// ("NAME=value" sets, a bare "NAME" removes), stderr into errors.
    bool Start(const fs::path& executable, const std::vector<std::string>& arguments,
               const std::vector<std::string>& changes, const fs::path& errors)
    {
        std::vector<std::string> argv{executable.string()};
        argv.insert(argv.end(), arguments.begin(), arguments.end());
        std::vector<std::string> envp;
        for (const std::string& change : changes)
        {
            if (change.find('=') != std::string::npos)
                envp.push_back(change);
        }
        for (char** entry = environ; *entry != nullptr; ++entry)
        {
            const std::string variable = *entry;
            const std::string name = variable.substr(0, variable.find('='));
            bool changed = false;
            for (const std::string& change : changes)
                changed = changed || change.substr(0, change.find('=')) == name;
            if (!changed)
                envp.push_back(variable);
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        const int spawned =
            posix_spawn(&mPid, argv[0].c_str(), &actions, nullptr, Pointers(argv).data(), Pointers(envp).data());
        posix_spawn_file_actions_destroy(&actions);
        if (spawned != 0)
            mPid = 0;
        return spawned == 0;
    }

    /// True while the program runs.
    bool IsRunning()
    {
        if (mPid <= 0)
            return false;
        int status = 0;
        if (::waitpid(mPid, &status, WNOHANG) == 0)
            return true;
        Finished(status);
        return false;
    }

    /// Sends the program a signal.
    void Signal(int signal) const { ::kill(mPid, signal); }

    /// Waits for the end; the exit code (-1 for a signal, a timeout kills it).
    int Wait()
    {
        const Clock::time_point end = Clock::now() + kPatience;
        while (IsRunning())
        {
            if (Clock::now() > end)
            {
                ADD_FAILURE() << "the program did not end";
                return -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return mExitCode;
    }

private:
    static std::vector<char*> Pointers(std::vector<std::string>& strings)
    {
        std::vector<char*> pointers;
        for (std::string& s : strings)
            pointers.push_back(s.data());
        pointers.push_back(nullptr);
        return pointers;
    }

    void Finished(int status)
    {
        mExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        mPid = 0;
    }

    pid_t mPid = 0;
    int mExitCode = -1;
};

/// A folder with a copy of the program in "bin/", its data in "bin/data/" and the user's folders.
class ProgramTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fs::create_directories(Bin());
        fs::copy_file(OB_PROGRAM, Executable());
        mCaption = L"Tamberlit test " + std::to_wstring(::getpid()) + L" " + Name();
    }

    fs::path Bin() const { return mFolder.Path() / "bin"; }
    fs::path Executable() const { return Bin() / "tamberlit"; }
    fs::path Errors(int run) const { return mFolder.Path() / ("stderr" + std::to_string(run) + ".txt"); }
    fs::path UserData() const { return mFolder.Path() / "userdata" / "Vostrel Works" / "Tamberlit"; }
    std::wstring Name() const
    {
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        return std::wstring(name.begin(), name.end());
    }

    /// Writes a data file below "bin/".
    void WriteData(const std::string& relative, const std::string& bytes) const
    {
        mFolder.WriteFile("bin/" + relative, bytes);
    }

    /// The generated data set ("data/" and "logo/") copied into folder, without the files in
    /// without; false when the build generates none. The test then writes the language table
    /// with a caption of its own.
    static bool CopyDataSet(const fs::path& folder, const std::vector<std::string>& without = {})
    {
        if (!test::CopyGeneratedData(folder, {"data", "logo"}))
            return false;
        for (const std::string& file : without)
            fs::remove_all(folder / file);
        return true;
    }

    /// Waits until the user's log holds text; true when it does.
    bool WaitForLog(Program& program, const std::string& text) const
    {
        const Clock::time_point end = Clock::now() + kPatience;
        while (program.IsRunning() && Clock::now() < end)
        {
            if (fs::exists(UserData() / "log.html") &&
                mFolder.ReadFile("userdata/Vostrel Works/Tamberlit/log.html").find(text) != std::string::npos)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }

    /// The environment of a user with a home and data folder of the test's own.
    std::vector<std::string> Environment() const
    {
        return {"HOME=" + (mFolder.Path() / "home").string(), "XDG_DATA_HOME=" + (mFolder.Path() / "userdata").string(),
                "SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"};
    }

    /// Starts the program as run number run.
    void Start(Program& program, const std::vector<std::string>& arguments, int run = 0)
    {
        ASSERT_TRUE(program.Start(Executable(), arguments, Environment(), Errors(run)));
    }

    /// Waits until the program's window with the caption exists and asks it to close.
    static bool CloseWindow(Program& program, const std::wstring& caption)
    {
        const Clock::time_point end = Clock::now() + kPatience;
        while (program.IsRunning() && Clock::now() < end)
        {
            if (win32::RequestClose(kWindowClass, caption.c_str()))
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }

    /// Waits until the program's window with the caption exists; true when it does.
    static bool WaitForWindow(Program& program, const std::wstring& caption)
    {
        const Clock::time_point end = Clock::now() + kPatience;
        while (program.IsRunning() && Clock::now() < end)
        {
            if (win32::FindWindowW(kWindowClass, caption.c_str()) != nullptr)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }

    /// What run number run wrote on stderr.
    std::string ErrorsOf(int run = 0) const { return mFolder.ReadFile("stderr" + std::to_string(run) + ".txt"); }

    test::TempFolder mFolder;
    std::wstring mCaption;
};

TEST_F(ProgramTest, ANormalStartShowsTheSplashThenTheMainMenuAndSavesTheProgressWhenClosed)
{
    if (!CopyDataSet(Bin()))
        GTEST_SKIP() << "this build generates no data set";
    WriteData("data/en_lang.xml", LanguageTable(mCaption));
    Program program;
    Start(program, {});
    ASSERT_TRUE(WaitForWindow(program, mCaption)) << ErrorsOf();
    ASSERT_TRUE(WaitForLog(program, "The main menu opens (fade-in off, buttons shown)")) << ErrorsOf();
    EXPECT_TRUE(program.IsRunning()) << "the menu stays until the window is closed";
    ASSERT_TRUE(win32::RequestClose(kWindowClass, mCaption.c_str()));
    EXPECT_EQ(program.Wait(), 0) << ErrorsOf();
    EXPECT_EQ(ErrorsOf().find("failed"), std::string::npos) << ErrorsOf();
    const std::string profiles = mFolder.ReadFile("userdata/Vostrel Works/Tamberlit/profiles.xml");
    EXPECT_NE(profiles.find("<GameProfile crystals=\"0\""), std::string::npos) << "saved at the end: " << profiles;
    EXPECT_NE(profiles.find("music_volume=\"0.500000\""), std::string::npos) << profiles;
}

TEST_F(ProgramTest, AnEndSignalClosesTheGameAsClosingItsWindowDoes)
{
    if (!CopyDataSet(Bin()))
        GTEST_SKIP() << "this build generates no data set";
    for (const int signal : {SIGTERM, SIGINT})
    {
        SCOPED_TRACE(signal);
        fs::remove(UserData() / "profiles.xml");
        fs::remove(UserData() / "log.html");
        Program program;
        Start(program, {});
        ASSERT_TRUE(WaitForLog(program, "The main menu opens (fade-in off, buttons shown)")) << ErrorsOf();
        program.Signal(signal);
        EXPECT_EQ(program.Wait(), 0) << ErrorsOf();
        EXPECT_TRUE(fs::exists(UserData() / "profiles.xml")) << "saved on the way out";
    }
}

TEST_F(ProgramTest, AStartWithoutTheDataItCannotDoWithoutEndsWithOneAndSaysWhy)
{
    struct Case
    {
        std::vector<std::string> without; // empty: no data set at all
        const char* message;
    };
    const Case cases[] = {
        {{}, "Start-up failed: the font data/font/24 cannot be loaded"},
        {{"data/font/32.fnt"}, "Start-up failed: the font data/font/32 cannot be loaded"},
        {{"data/font/42_0.png"}, "Start-up failed: the font data/font/42 cannot be loaded"},
        {{"data/levels.xml"}, "The game's configuration needs data/levels.xml"},
        {{"data/game.xml"}, "data/game.xml has no \"Brannic\" element"},
        {{"data/gui/cursor.png"}, "Start-up failed: the cursor data/gui/cursor cannot be made"},
    };
    int run = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.message);
        const fs::path root = mFolder.Path() / ("run" + std::to_string(run));
        if (!c.without.empty() && !CopyDataSet(root, c.without))
            continue;
        mFolder.WriteFile("run" + std::to_string(run) + "/data/en_lang.xml", LanguageTable(mCaption));
        Program program;
        Start(program, {"--data_path", root.string()}, run);
        EXPECT_EQ(program.Wait(), 1) << "never an empty window for ever";
        EXPECT_NE(ErrorsOf(run).find(c.message), std::string::npos) << ErrorsOf(run);
        ++run;
    }
}

TEST_F(ProgramTest, ThePackToolWritesWhatThePackWriterWritesAndTheGameThenReadsThePack)
{
    if (!CopyDataSet(Bin()))
        GTEST_SKIP() << "this build generates no data set";
    WriteData("data/en_lang.xml", LanguageTable(mCaption));
    WriteData("data/b.txt", "abc");
    WriteData("data/sub/a.txt", "de");
    WriteData("data/sub/big.bin", std::string(3000, 'f'));
    {
        Program pack;
        Start(pack, {"--pack", "data"});
        ASSERT_TRUE(CloseWindow(pack, mCaption)) << ErrorsOf();
        EXPECT_EQ(pack.Wait(), 0) << ErrorsOf();
        EXPECT_EQ(ErrorsOf().find("game.xml"), std::string::npos) << "the pack tool starts no game";
    }
    file::PackWriter writer((Bin() / "data").wstring(), (mFolder.Path() / "expected.dat").wstring());
    ASSERT_EQ(writer.Write(), OB_OK);
    const std::string built = mFolder.ReadFile("bin/data.dat");
    EXPECT_FALSE(built.empty());
    EXPECT_EQ(built, mFolder.ReadFile("expected.dat")) << "byte-identical to the pack writer's";

    // The loose folder now says otherwise; the game reads the pack.
    WriteData("data/en_lang.xml", LanguageTable(mCaption + L" loose"));
    Program game;
    Start(game, {}, 1);
    ASSERT_TRUE(CloseWindow(game, mCaption)) << "the caption comes from the pack: " << ErrorsOf(1);
    EXPECT_EQ(game.Wait(), 0) << ErrorsOf(1);
}

TEST_F(ProgramTest, AFailedPackBuildKeepsTheOldPackAndEndsWithOne)
{
    WriteData("data/en_lang.xml", LanguageTable(mCaption));
    WriteData("data.dat", "an old pack");
    // The new pack cannot be written beside the old one.
    fs::create_directories(Bin() / "data.dat.tmp");
    Program pack;
    Start(pack, {"--pack", "data"});
    EXPECT_EQ(pack.Wait(), 1);
    EXPECT_NE(ErrorsOf().find("Start-up failed: the pack files could not be built"), std::string::npos) << ErrorsOf();
    EXPECT_EQ(mFolder.ReadFile("bin/data.dat"), "an old pack");
}

TEST_F(ProgramTest, BadArgumentsEndWithOneAndSayWhy)
{
    struct Case
    {
        std::vector<std::string> arguments;
        const char* message;
    };
    const Case cases[] = {
        {{"--data_path"}, "--data_path needs exactly one folder"},
        {{"--pack"}, "--pack needs exactly one folder"},
        {{"--pack", "data", "more"}, "--pack needs exactly one folder"},
        {{"--fullscreen"}, "unknown argument \"--fullscreen\""},
        {{"--data_path", (mFolder.Path() / "missing").string()}, "cannot be entered"},
    };
    int run = 0;
    for (const Case& c : cases)
    {
        Program program;
        Start(program, c.arguments, run);
        EXPECT_EQ(program.Wait(), 1) << c.message;
        EXPECT_NE(ErrorsOf(run).find(c.message), std::string::npos) << ErrorsOf(run);
        ++run;
    }
    EXPECT_FALSE(fs::exists(UserData() / "log.html")) << "arguments are read before the log is opened";
}

TEST_F(ProgramTest, AStructuralErrorInTheDialogEffectsEndsTheStartWithOne)
{
    WriteData("data/en_lang.xml", LanguageTable(mCaption));
    WriteData("data/game.xml", "<Game><DialogEffects><Data><Spin name=\"x\"/></Data></DialogEffects></Game>");
    Program program;
    Start(program, {});
    EXPECT_EQ(program.Wait(), 1);
    EXPECT_NE(ErrorsOf().find("Start-up failed: the dialog effects of data/game.xml cannot be read"), std::string::npos)
        << ErrorsOf();
}

TEST_F(ProgramTest, ADataPathRunsTheGameFromThatFolder)
{
    if (!CopyDataSet(mFolder.Path() / "elsewhere"))
        GTEST_SKIP() << "this build generates no data set";
    mFolder.WriteFile("elsewhere/data/en_lang.xml", LanguageTable(mCaption));
    Program program;
    Start(program, {"--data_path", (mFolder.Path() / "elsewhere").string()});
    ASSERT_TRUE(CloseWindow(program, mCaption)) << ErrorsOf();
    EXPECT_EQ(program.Wait(), 0) << ErrorsOf();
}

TEST_F(ProgramTest, ASecondStartHandsOverToTheRunningOneAndEndsWithZero)
{
    if (!CopyDataSet(Bin()))
        GTEST_SKIP() << "this build generates no data set";
    WriteData("data/en_lang.xml", LanguageTable(mCaption));
    Program first;
    Start(first, {});
    ASSERT_TRUE(WaitForWindow(first, mCaption)) << ErrorsOf();

    Program second;
    Start(second, {}, 1);
    EXPECT_EQ(second.Wait(), 0) << ErrorsOf(1);
    EXPECT_NE(ErrorsOf(1).find("running already"), std::string::npos) << ErrorsOf(1);
    EXPECT_TRUE(first.IsRunning());

    ASSERT_TRUE(win32::RequestClose(kWindowClass, mCaption.c_str()));
    EXPECT_EQ(first.Wait(), 0) << ErrorsOf();
}

TEST_F(ProgramTest, WithoutAnApplicationDataFolderTheStartEndsWithOne)
{
    Program program;
    ASSERT_TRUE(program.Start(Executable(), {}, {"HOME", "XDG_DATA_HOME", "SDL_VIDEODRIVER=offscreen"}, Errors(0)));
    EXPECT_EQ(program.Wait(), 1);
    EXPECT_NE(ErrorsOf().find("Start-up failed"), std::string::npos) << ErrorsOf();
}

} // namespace
