// The game program started as a user starts it: a copy beside the generated data set, a
// user-data folder of its own, the offscreen and dummy drivers. Measures the wall time from the
// exec to the first frame the program presents, with the data in the pack "data.dat" and in the
// loose folder "data/"; the first present is noted by a helper preloaded into the program
// (Tests/Helpers/FirstPresent.cpp). Each start is killed once it has presented. Run by
// scripts/bench, not by the tests.

#include "Core/File/PackWriter.h"
#include "Tests/Game/Support/GeneratedData.h"
#include "Tests/Support/TempFolder.h"

#include <benchmark/benchmark.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace
{

namespace fs = std::filesystem;

/// The monotonic clock, nanoseconds (the clock the preloaded helper notes).
long long MonotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

/// A copy of the program in "bin/" of a folder of its own, its data beside it (in the pack or
/// loose), the window caption its own.
class ProgramCopy
{
public:
    /// False when the build generates no data set or the pack cannot be written.
    bool Make(bool pack)
    {
        const fs::path bin = Bin();
        fs::create_directories(bin);
        fs::copy_file(OB_PROGRAM, bin / "tamberlit");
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

    /// Starts the program, waits for its first present and kills it; the seconds from the exec
    /// to the present, or a negative number when it never presented within a minute.
    double TimeToFirstPresent()
    {
        const fs::path marker = mFolder.Path() / "first_present";
        fs::remove(marker);
        std::vector<std::string> variables = {"HOME=" + (mFolder.Path() / "home").string(),
                                              "XDG_DATA_HOME=" + (mFolder.Path() / "userdata").string(),
                                              "SDL_VIDEODRIVER=offscreen",
                                              "SDL_AUDIODRIVER=dummy",
                                              std::string("LD_PRELOAD=") + OB_FIRST_PRESENT,
                                              "OB_FIRST_PRESENT_FILE=" + marker.string()};
        for (char** entry = environ; *entry != nullptr; ++entry)
        {
            const std::string variable = *entry;
            const std::string name = variable.substr(0, variable.find('=') + 1);
            bool replaced = false;
            for (const std::string& own : variables)
                replaced = replaced || own.rfind(name, 0) == 0;
            if (!replaced)
                variables.push_back(variable);
        }
        std::string program = (Bin() / "tamberlit").string();
        std::vector<char*> argv{program.data(), nullptr};
        std::vector<char*> envp;
        for (std::string& variable : variables)
            envp.push_back(variable.data());
        envp.push_back(nullptr);

        pid_t pid = 0;
        const long long start = MonotonicNanoseconds();
        if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), envp.data()) != 0)
            return -1.0;
        long long presented = 0;
        const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (presented == 0 && std::chrono::steady_clock::now() < end)
        {
            std::ifstream(marker) >> presented;
            if (presented == 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        return presented == 0 ? -1.0 : static_cast<double>(presented - start) * 1e-9;
    }

private:
    fs::path Bin() const { return mFolder.Path() / "bin"; }

    test::TempFolder mFolder;
};

void RunStarts(benchmark::State& state, bool pack)
{
    ProgramCopy copy;
    if (!copy.Make(pack))
    {
        state.SkipWithError("no data set, or its pack cannot be written");
        return;
    }
    for (auto _ : state)
    {
        const double seconds = copy.TimeToFirstPresent();
        if (seconds < 0.0)
        {
            state.SkipWithError("the program did not present a frame");
            return;
        }
        state.SetIterationTime(seconds);
    }
}

void BM_StartUpFromPack(benchmark::State& state)
{
    RunStarts(state, true);
}

void BM_StartUpFromLooseFolder(benchmark::State& state)
{
    RunStarts(state, false);
}

BENCHMARK(BM_StartUpFromPack)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_StartUpFromLooseFolder)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
