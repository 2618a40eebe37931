// The start-up comparison: the game program started as a player starts it (from the pack
// "data.dat" and from the loose folder "data/", each on a fresh user folder and home and on a
// kept one, which a start before has written its players and settings, and the OpenGL driver
// its shader cache, into) and the bare window program
// (the floor: the game's SDL and OpenGL set-up and nothing else), in interleaved rounds. Each
// start is timed from the exec to the first frame that shows something: the bare window's
// first present, and the game's first present that drew something, the splash's (the renderer
// presents a cleared window when it starts, which is printed beside it). Presents are noted by
// a helper preloaded into the program (Tests/Helpers/FirstPresent.cpp); each start is killed
// once it has shown its frame. Run by scripts/bench, not by the tests.
//
// ob_startup_benchmark [--rounds N] [--other PROGRAM]
//
// --other adds the same four starts of another build of the game (an earlier one, say), as
// "other". The video driver is the environment's SDL_VIDEODRIVER (scripts/bench: offscreen).

#include "Core/File/PackWriter.h"
#include "Tests/Benchmark/ProcessStatus.h"
#include "Tests/Game/Support/GeneratedData.h"
#include "Tests/Support/TempFolder.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

extern char** environ;

namespace
{

namespace fs = std::filesystem;

constexpr double kTargetMilliseconds = 100.0;

/// The monotonic clock, nanoseconds (the clock the preloaded helper notes).
long long MonotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

double Median(std::vector<double> values)
{
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 != 0 ? values[middle] : (values[middle - 1] + values[middle]) * 0.5;
}

/// What one start showed, in milliseconds from the exec.
struct StartTimes
{
    double firstPresent = 0.0; ///< the first present, whatever it showed
    double shown = 0.0;        ///< the figure: the first frame that shows something
    double shownCpu = 0.0;     ///< the main thread's processor time by then
};

/// One program start in its own environment; killed when the object goes.
class Start
{
public:
    ~Start() { Kill(); }

    /// Starts program with the variables in front of the environment's; presents are noted in
    /// marker, stderr goes to errors. False when it cannot be started.
    bool Spawn(const std::string& program, std::vector<std::string> variables, const fs::path& marker,
               const fs::path& errors)
    {
        fs::remove(marker);
        mMarker = marker;
        variables.push_back("OB_FIRST_PRESENT_FILE=" + marker.string());
        for (char** entry = environ; *entry != nullptr; ++entry)
        {
            const std::string variable = *entry;
            const std::string name = variable.substr(0, variable.find('=') + 1);
            const bool replaced = std::any_of(variables.begin(), variables.end(),
                                              [&name](const std::string& own) { return own.rfind(name, 0) == 0; });
            if (!replaced)
                variables.push_back(variable);
        }
        std::string path = program;
        std::vector<char*> argv{path.data(), nullptr};
        std::vector<char*> envp;
        for (std::string& variable : variables)
            envp.push_back(variable.data());
        envp.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        mStart = MonotonicNanoseconds();
        const int spawned = posix_spawn(&mPid, path.c_str(), &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        if (spawned != 0)
            mPid = 0;
        return spawned == 0;
    }

    /// Waits (a minute at most) for the first present, or with drawn for the first present that
    /// drew something; empty when it never came.
    std::optional<StartTimes> WaitForFrame(bool drawn)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (std::chrono::steady_clock::now() < end)
        {
            if (std::optional<StartTimes> times = ReadMarker(drawn))
                return times;
            if (::waitpid(mPid, nullptr, WNOHANG) == mPid)
            {
                mPid = 0;
                return ReadMarker(drawn);
            }
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        return std::nullopt;
    }

    /// Asks the program to end as a player closing it would (SIGTERM) and waits for it; false
    /// when it had to be killed or ended with an error.
    bool End()
    {
        if (mPid == 0)
            return false;
        ::kill(mPid, SIGTERM);
        for (int waited = 0; waited < 2000; ++waited)
        {
            int status = 0;
            if (::waitpid(mPid, &status, WNOHANG) == mPid)
            {
                mPid = 0;
                return WIFEXITED(status) && WEXITSTATUS(status) == 0;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        Kill();
        return false;
    }

    void Kill()
    {
        if (mPid == 0)
            return;
        ::kill(mPid, SIGKILL);
        ::waitpid(mPid, nullptr, 0);
        mPid = 0;
    }

private:
    std::optional<StartTimes> ReadMarker(bool drawn) const
    {
        std::ifstream file(mMarker);
        long long moment = 0;
        int drew = 0;
        long long used = 0;
        std::optional<StartTimes> times;
        while (file >> moment >> drew >> used)
        {
            const double milliseconds = static_cast<double>(moment - mStart) * 1e-6;
            if (!times)
                times = StartTimes{milliseconds, milliseconds, 0.0};
            if (!drawn || drew != 0)
            {
                times->shown = milliseconds;
                times->shownCpu = static_cast<double>(used) * 1e-6;
                return times;
            }
        }
        return std::nullopt;
    }

    pid_t mPid = 0;
    long long mStart = 0;
    fs::path mMarker;
};

/// A copy of the game program in "bin/" of a folder of its own with its data beside it (in the
/// pack or loose), the window caption its own, and its user folders.
class ProgramCopy
{
public:
    /// False when the build generates no data set or the pack cannot be written.
    bool Make(const std::string& program, bool pack)
    {
        const fs::path bin = Bin();
        fs::create_directories(bin);
        fs::copy_file(program, bin / "tamberlit");
        if (!test::CopyGeneratedData(bin, {"data", "logo"}))
            return false;
        // A caption of its own: a window of the same caption would be taken for a running game.
        const fs::path lang = bin / "data/en_lang.xml";
        std::stringstream text;
        text << std::ifstream(lang).rdbuf();
        std::string xml = text.str();
        const std::string key = "<T id=\"Caption\">";
        const std::size_t at = xml.find(key);
        if (at != std::string::npos)
            xml.insert(at + key.size(), "Start-up benchmark " + std::to_string(::getpid()) + " ");
        std::ofstream(lang) << xml;
        if (!pack)
            return true;
        file::PackWriter writer((bin / "data").wstring(), (bin / "data.dat").wstring());
        if (writer.Write() != OB_OK)
            return false;
        fs::remove_all(bin / "data");
        return true;
    }

    /// Has the game write its players and settings into the kept user folder: a start, its
    /// splash, and an end as a player closing the window. False (told on stderr) when it fails.
    bool PrepareKeptFolder()
    {
        fs::remove_all(Kept());
        fs::remove_all(KeptHome());
        fs::create_directories(KeptHome());
        Start start;
        const bool ended = start.Spawn(Bin() / "tamberlit", Variables(Kept(), KeptHome()), mFolder.Path() / "presents",
                                       mFolder.Path() / "stderr.txt") &&
                           start.WaitForFrame(true) && start.End();
        if (!ended || !HoldsPlayers(Kept()))
        {
            std::cerr << "The game did not start and end cleanly on " << Kept() << "\n";
            return false;
        }
        fs::copy(Kept(), Pristine(), fs::copy_options::recursive);
        return true;
    }

    /// Starts the game on a fresh or on the kept user folder (as the preparation left it) and
    /// times its first frames.
    std::optional<StartTimes> TimeStart(bool fresh)
    {
        const fs::path userData = fresh ? mFolder.Path() / "fresh" : Kept();
        const fs::path home = fresh ? mFolder.Path() / "fresh-home" : KeptHome();
        fs::remove_all(userData);
        if (fresh)
        {
            fs::remove_all(home);
            fs::create_directories(home);
        }
        else
            fs::copy(Pristine(), userData, fs::copy_options::recursive);
        Start start;
        if (!start.Spawn(Bin() / "tamberlit", Variables(userData, home), mFolder.Path() / "presents",
                         mFolder.Path() / "stderr.txt"))
            return std::nullopt;
        return start.WaitForFrame(true);
    }

    fs::path Errors() const { return mFolder.Path() / "stderr.txt"; }

private:
    fs::path Bin() const { return mFolder.Path() / "bin"; }
    fs::path Kept() const { return mFolder.Path() / "kept"; }
    fs::path Pristine() const { return mFolder.Path() / "kept-as-prepared"; }

    /// True when the players' list lies somewhere in folder.
    static bool HoldsPlayers(const fs::path& folder)
    {
        if (!fs::is_directory(folder))
            return false;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        {
            if (entry.path().filename() == "profiles.xml")
                return true;
        }
        return false;
    }

    /// The home of the kept starts: what the system keeps there between a player's starts (the
    /// OpenGL driver's shader cache) stays from the preparation on; a fresh start has an empty one.
    fs::path KeptHome() const { return mFolder.Path() / "kept-home"; }

    static std::vector<std::string> Variables(const fs::path& userData, const fs::path& home)
    {
        return {"HOME=" + home.string(), "XDG_CACHE_HOME=" + (home / ".cache").string(),
                "XDG_DATA_HOME=" + userData.string(), "SDL_AUDIODRIVER=dummy",
                std::string("LD_PRELOAD=") + OB_FIRST_PRESENT};
    }

    test::TempFolder mFolder;
};

/// The bare window program, timed as the game is.
std::optional<StartTimes> TimeBareWindow(const test::TempFolder& folder)
{
    Start start;
    if (!start.Spawn(OB_BARE_WINDOW, {std::string("LD_PRELOAD=") + OB_FIRST_PRESENT}, folder.Path() / "presents",
                     folder.Path() / "stderr.txt"))
        return std::nullopt;
    return start.WaitForFrame(false);
}

/// One kind of start with what it measured.
struct Kind
{
    explicit Kind(std::string kindName, ProgramCopy* program = nullptr, bool freshFolder = false)
        : name(std::move(kindName)), copy(program), fresh(freshFolder)
    {
    }

    std::string name;
    ProgramCopy* copy; ///< null for the bare window
    bool fresh;
    std::vector<double> shown;
    std::vector<double> firstPresents;
    std::vector<double> overFloor; ///< shown minus the bare window's of the same round
    std::vector<double> cpu;       ///< the main thread's processor time to the frame shown
};

/// What the command line asks for.
struct Options
{
    int rounds = 5;
    std::string other; ///< another build of the game, started beside this one's
};

bool ReadOptions(int argc, char** argv, Options& options)
{
    for (int i = 1; i < argc; ++i)
    {
        const std::string name = argv[i];
        if (name == "--rounds" && i + 1 < argc && std::atoi(argv[i + 1]) > 0)
            options.rounds = std::atoi(argv[++i]);
        else if (name == "--other" && i + 1 < argc)
            options.other = argv[++i];
        else
        {
            std::cerr << "usage: " << argv[0] << " [--rounds N] [--other PROGRAM]\n";
            return false;
        }
    }
    return true;
}

/// The four kinds of game start of program, its copies made into copies; false when one fails.
bool AddGameKinds(const std::string& program, const std::string& label,
                  std::vector<std::unique_ptr<ProgramCopy>>& copies, std::vector<Kind>& kinds)
{
    for (const bool pack : {true, false})
    {
        copies.push_back(std::make_unique<ProgramCopy>());
        ProgramCopy& copy = *copies.back();
        if (!copy.Make(program, pack))
        {
            std::cerr << "No generated data set, or its pack cannot be written\n";
            return false;
        }
        if (!copy.PrepareKeptFolder())
            return false;
        const std::string where = label + (pack ? ", pack" : ", loose");
        kinds.emplace_back(where + ", fresh user folder", &copy, true);
        kinds.emplace_back(where + ", kept user folder", &copy, false);
    }
    return true;
}

std::string Spread(const std::vector<double>& values)
{
    if (values.empty())
        return "-";
    char text[64];
    std::snprintf(text, sizeof(text), "%.0f..%.0f", *std::min_element(values.begin(), values.end()),
                  *std::max_element(values.begin(), values.end()));
    return text;
}

void PrintTable(const std::vector<Kind>& kinds)
{
    std::printf("%-31s %9s %11s %9s %12s %11s %7s %9s %11s\n", "start", "median", "spread", "clear", "- bare win.",
                "spread", "target", "main cpu", "- bare win.");
    const double floorCpu = Median(kinds.front().cpu);
    for (const Kind& kind : kinds)
    {
        if (kind.copy == nullptr)
        {
            std::printf("%-31s %9.1f %11s %9s %12s %11s %7s %9.1f %11s\n", kind.name.c_str(), Median(kind.shown),
                        Spread(kind.shown).c_str(), "-", "-", "-", "floor", floorCpu, "-");
            continue;
        }
        const double over = Median(kind.overFloor);
        std::printf("%-31s %9.1f %11s %9.1f %+12.1f %11s %7s %9.1f %+11.1f\n", kind.name.c_str(), Median(kind.shown),
                    Spread(kind.shown).c_str(), Median(kind.firstPresents), over, Spread(kind.overFloor).c_str(),
                    over <= kTargetMilliseconds ? "met" : "MISSED", Median(kind.cpu), Median(kind.cpu) - floorCpu);
    }
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    if (!ReadOptions(argc, argv, options))
        return 2;
    const int rounds = options.rounds;
    std::vector<std::unique_ptr<ProgramCopy>> copies;
    std::vector<Kind> kinds = {Kind("bare window")};
    if (!AddGameKinds(OB_PROGRAM, "game", copies, kinds))
        return 1;
    if (!options.other.empty() && !AddGameKinds(options.other, "other", copies, kinds))
        return 1;
    test::TempFolder bareFolder;
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    const std::string loadBefore = test::LoadAverages();
    for (int round = 0; round < rounds; ++round)
    {
        // The order turns a step every round, so that no kind always follows the same one.
        std::vector<std::optional<double>> shown(kinds.size());
        for (std::size_t step = 0; step < kinds.size(); ++step)
        {
            const std::size_t index = (step + static_cast<std::size_t>(round)) % kinds.size();
            Kind& kind = kinds[index];
            const std::optional<StartTimes> times =
                kind.copy == nullptr ? TimeBareWindow(bareFolder) : kind.copy->TimeStart(kind.fresh);
            if (!times)
            {
                std::cerr << kind.name << " showed no frame within a minute";
                if (kind.copy != nullptr)
                    std::cerr << " (its stderr: " << kind.copy->Errors() << ")";
                std::cerr << "\n";
                return 1;
            }
            kind.shown.push_back(times->shown);
            kind.cpu.push_back(times->shownCpu);
            kind.firstPresents.push_back(times->firstPresent);
            shown[index] = times->shown;
        }
        for (std::size_t index = 1; index < kinds.size(); ++index)
            kinds[index].overFloor.push_back(*shown[index] - *shown[0]);
    }
    std::printf("Start-up, exec to the first frame shown, ms (%s driver, %d interleaved rounds; load average %s "
                "before, %s after)\n",
                driver != nullptr ? driver : "default", rounds, loadBefore.c_str(), test::LoadAverages().c_str());
    std::printf("The game's frame is its splash's first; \"clear\" is the cleared window its renderer presents at "
                "start; target: the game's median at most %.0f ms over the bare window's of the same round; \"main "
                "cpu\": the main thread's processor time to the frame, ms (less moved by the machine's load)\n",
                kTargetMilliseconds);
    PrintTable(kinds);
    return 0;
}
