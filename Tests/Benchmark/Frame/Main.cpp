// The game frame as a player meets it: the real game on the generated data set, started in this
// process, plays a level of each chapter with the headless player at 60 frames a second of game
// time, every frame drawn (in the offscreen driver), seed 1. For every frame from the level's
// start to its summary it measures the processor time of this thread in the update (input, the
// game, the frames) and the recording (the frames drawn into the command buffer), and prints per
// chapter and over all the median and 99th percentile of update and recording together, and the
// largest frame of the start text, of the bonus sweep and of the summary; the replay and present
// (whose work is mostly the GL driver's threads) stand beside them for the record. Run by
// scripts/bench, not by the tests.
//
// ob_frame_benchmark [--runs N] [--levels I,J,...] [--heavy MS]
//   --runs    runs, each in a game of its own (3): the figure is given with the runs' spread, and
//             the largest heavy frame also as each frame's best run measured it
//   --levels  level indices from 0, 20 a chapter
//   --heavy   also lists every frame whose update and recording took more than MS, with the
//             monotonic clock's time of its start and end (to find it in `perf record -k
//             CLOCK_MONOTONIC`)

#include "Tests/Benchmark/Frame/FrameGame.h"
#include "Tests/Benchmark/Frame/LevelFrames.h"
#include "Tests/Benchmark/ProcessStatus.h"
#include "Tests/Game/Shell/Support/HeadlessPlayer.h"
#include "Tests/Game/Support/GeneratedData.h"
#include "Tests/Support/CurrentDirectoryGuard.h"
#include "Tests/Support/TempFolder.h"
#include "Tests/Support/TestApplication.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace
{

using bench::FrameKind;
using bench::LevelFrames;

/// Game time of a frame: 60 frames a second.
constexpr float kFrameTime = 1.0f / 60.0f;
constexpr int kLevelsPerChapter = 20;
/// The targets: median and 99th percentile of a frame, and the largest start-text, bonus-sweep
/// or summary frame (ms).
constexpr double kMedianTarget = 1.6;
constexpr double kP99Target = 4.0;
constexpr double kHeavyTarget = 8.0;
/// The level of each chapter that is played: won with moves left, so that a bonus sweep ends it,
/// with figures and bonuses on the way.
constexpr int kLevels[] = {13, 33, 48, 68, 83, 108, 133, 148};

/// What the command line asks for.
struct Options
{
    int runs = 3;
    double heavy = 0.0; ///< list the frames above this many ms (0: none)
    std::vector<int> levels{std::begin(kLevels), std::end(kLevels)};
};

/// Reads the options; false, with the usage on stderr, for anything else.
bool ReadOptions(int argc, char** argv, Options& options)
{
    for (int i = 1; i < argc; ++i)
    {
        const std::string name = argv[i];
        const bool hasValue = i + 1 < argc;
        if (name == "--runs" && hasValue && (options.runs = std::atoi(argv[++i])) > 0)
            continue;
        if (name == "--heavy" && hasValue && (options.heavy = std::atof(argv[++i])) > 0.0)
            continue;
        if (name == "--levels" && hasValue)
        {
            options.levels.clear();
            std::istringstream list(argv[++i]);
            std::string item;
            while (std::getline(list, item, ','))
                options.levels.push_back(std::atoi(item.c_str()));
            if (!options.levels.empty() &&
                std::all_of(options.levels.begin(), options.levels.end(), [](int level) { return level >= 0; }))
                continue;
        }
        std::cerr << "usage: " << argv[0] << " [--runs N] [--levels I,J,...] [--heavy MS]\n";
        return false;
    }
    return true;
}

/// The game started on a copy of the generated data set in a folder of its own (the current
/// folder meanwhile), its splash passed, and the player.
class GameRun
{
public:
    GameRun() : mGuard(mFolder.Path()) { test::ResetEngine(); }
    ~GameRun()
    {
        mPlayer.reset();
        test::ResetEngine();
        test::SetApplicationFactory(nullptr);
    }
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    /// Starts the game; false when it cannot start.
    bool Start()
    {
        if (!test::CopyGeneratedData(mFolder, {"data", "logo"}))
            return false;
        test::SetApplicationFactory([] { return new bench::FrameGame; });
        mGame = dynamic_cast<bench::FrameGame*>(app::Application::Instance());
        if (mGame == nullptr)
            return false;
        mGame->SetArguments({L"--data_path", mFolder.Path().wstring()});
        if (mGame->Init() != 0)
            return false;
        mPlayer = std::make_unique<test::HeadlessPlayer>(*mGame, kFrameTime);
        return mPlayer->PassSplash();
    }

    /// Plays level from the main menu's place to its summary, keeping its frames from its start
    /// until the summary has shown (its stars and score counted) in frames; false when the level
    /// did not reach its summary.
    bool Play(int level, LevelFrames& frames)
    {
        test::HeadlessPlayer::Seed(1);
        mPlayer->SetCamera(
            [this](const std::string& moment)
            {
                if (moment == "summary")
                    mGame->KeepFrames(nullptr);
            });
        mGame->KeepFrames(&frames);
        const bool finished = mPlayer->PlayLevel(level).finished;
        mGame->KeepFrames(nullptr);
        frames.AddLoad(mGame->GetLevelLoad());
        return finished;
    }

private:
    const test::TempFolder mFolder;
    const test::CurrentDirectoryGuard mGuard;
    bench::FrameGame* mGame = nullptr;
    std::unique_ptr<test::HeadlessPlayer> mPlayer;
};

void PrintHeader()
{
    std::printf("%-8s %-11s %6s %7s %7s  %-20s %10s %11s %8s  | %6s %6s %6s %7s\n", "chapter", "level", "frames",
                "median", "p99", "largest (kind)", "start text", "bonus sweep", "summary", "update", "record", "replay",
                "load");
}

/// One line of the table: a level's frames (or all of them).
void PrintLine(const std::string& chapter, const std::string& level, const LevelFrames& frames)
{
    FrameKind kind = FrameKind::Play;
    const bench::FrameParts* largest = frames.Largest(&kind);
    char largestText[40] = "-";
    if (largest != nullptr)
        std::snprintf(largestText, sizeof largestText, "%.2f %s", largest->Work(), bench::KindName(kind));
    std::printf("%-8s %-11s %6zu %7.2f %7.2f  %-20s %10.2f %11.2f %8.2f  | %6.2f %6.2f %6.2f %7.1f\n", chapter.c_str(),
                level.c_str(), frames.Count(), frames.WorkPercentile(50.0), frames.WorkPercentile(99.0), largestText,
                frames.LargestOf(FrameKind::StartText), frames.LargestOf(FrameKind::Sweep),
                frames.LargestOf(FrameKind::Summary), frames.PartMedian(&bench::FrameParts::update),
                frames.PartMedian(&bench::FrameParts::record), frames.PartMedian(&bench::FrameParts::replay),
                frames.LargestLoad());
}

/// Lists the frames of frames whose update and recording took more than ms.
void PrintHeavyFrames(const LevelFrames& frames, double ms)
{
    const std::vector<LevelFrames::Frame>& all = frames.GetFrames();
    for (std::size_t i = 0; i < all.size(); ++i)
    {
        const bench::FrameParts& parts = all[i].parts;
        if (ms <= 0.0 || parts.Work() <= ms)
            continue;
        std::printf("  frame %zu (%s): %.2f ms (update %.2f, record %.2f; replay %.2f), monotonic %.3f to %.3f ms\n", i,
                    bench::KindName(all[i].kind), parts.Work(), parts.update, parts.record, parts.replay, parts.began,
                    parts.ended);
    }
}

/// The largest start-text, bonus-sweep or summary frame of frames.
double LargestHeavy(const LevelFrames& frames)
{
    return std::max({frames.LargestOf(FrameKind::StartText), frames.LargestOf(FrameKind::Sweep),
                     frames.LargestOf(FrameKind::Summary)});
}

/// Plays every level of options once in a game of its own and prints their table; out gets every
/// frame. False when the game does not start or a level does not reach its summary.
bool Run(const Options& options, int run, LevelFrames& out)
{
    std::printf("\nrun %d, load average %s\n", run, test::LoadAverages().c_str());
    GameRun game;
    if (!game.Start())
    {
        std::fprintf(stderr, "the game did not start\n");
        return false;
    }
    PrintHeader();
    LevelFrames runFrames;
    for (const int level : options.levels)
    {
        LevelFrames frames;
        if (!game.Play(level, frames))
        {
            std::fprintf(stderr, "level index %d did not reach its summary\n", level);
            return false;
        }
        const std::string chapter = std::to_string(level / kLevelsPerChapter + 1);
        PrintLine(chapter,
                  chapter + "-" + std::to_string(level % kLevelsPerChapter + 1) + " (" + std::to_string(level) + ")",
                  frames);
        PrintHeavyFrames(frames, options.heavy);
        std::fflush(stdout);
        runFrames.Append(frames);
    }
    PrintLine("all", "", runFrames);
    std::printf("load average after run %d: %s\n", run, test::LoadAverages().c_str());
    out.Append(runFrames);
    return true;
}

/// The figure over every run against its targets, with the spread of the runs' figures; with
/// several runs also the largest start-text, bonus-sweep or summary frame as each frame's best run
/// measured it.
void PrintFigure(const std::vector<LevelFrames>& runs)
{
    LevelFrames all;
    std::vector<double> medians;
    std::vector<double> p99s;
    std::vector<double> heavies;
    for (const LevelFrames& run : runs)
    {
        all.Append(run);
        medians.push_back(run.WorkPercentile(50.0));
        p99s.push_back(run.WorkPercentile(99.0));
        heavies.push_back(LargestHeavy(run));
    }
    const auto spread = [](const std::vector<double>& values)
    {
        const auto [low, high] = std::minmax_element(values.begin(), values.end());
        char text[64];
        std::snprintf(text, sizeof text, "%.2f-%.2f", *low, *high);
        return std::string(text);
    };
    const auto verdict = [](double value, double target) { return value <= target ? "ok" : "OVER"; };
    const double median = all.WorkPercentile(50.0);
    const double p99 = all.WorkPercentile(99.0);
    const double heavy = LargestHeavy(all);
    std::printf("\nGame frame, update+recording CPU ms a frame over %zu run(s): value (runs' spread), target:\n",
                runs.size());
    std::printf("  median                               %6.2f  (%s)  <= %.1f  %s\n", median, spread(medians).c_str(),
                kMedianTarget, verdict(median, kMedianTarget));
    std::printf("  99th percentile                      %6.2f  (%s)  <= %.1f  %s\n", p99, spread(p99s).c_str(),
                kP99Target, verdict(p99, kP99Target));
    std::printf("  largest start/sweep/summary frame    %6.2f  (%s)  <= %.1f  %s\n", heavy, spread(heavies).c_str(),
                kHeavyTarget, verdict(heavy, kHeavyTarget));
    LevelFrames best;
    if (runs.size() > 1 && LevelFrames::BestOf(runs, best))
    {
        const double bestHeavy = LargestHeavy(best);
        std::printf("  the same, each frame's best run      %6.2f                <= %.1f  %s\n", bestHeavy,
                    kHeavyTarget, verdict(bestHeavy, kHeavyTarget));
    }
    std::printf("  beside it: replay+present median %.2f ms (this thread; the GL driver's threads not counted)\n",
                all.PartMedian(&bench::FrameParts::replay));
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    if (!ReadOptions(argc, argv, options))
        return 2;
    std::printf("Game frame: processor time of the main thread a frame (ms), from each level's start to its\n"
                "summary, 60 frames a second of game time, every frame drawn, seed 1. median and p99: update\n"
                "and recording together; start text, bonus sweep, summary: the largest such frame; update,\n"
                "record and replay (the replay and present): medians of each part; load: the level's build before\n"
                "its first frame, as the level start's play button makes it (the largest, for all)\n");
    std::vector<LevelFrames> runs;
    for (int run = 1; run <= options.runs; ++run)
    {
        runs.emplace_back();
        if (!Run(options, run, runs.back()))
            return 1;
    }
    PrintFigure(runs);
    return 0;
}
