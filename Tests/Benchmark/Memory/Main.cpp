// The game's memory against its floor. The game runs in a process of its own on a copy of the
// generated data set, played by the headless player: ten levels one after the other, then back
// through every screen (the main menu, the options, the players, the level select, a level start,
// the upgrade shop, a level's in-game menu; the tutorials and the summaries come with the
// levels). It notes the resident memory after the first level and after the tenth (with its
// anonymous part and its part of files, the libraries' pages, as at the end), and its peak
// (VmHWM) over the run, and where it came: the peak of each phase (the start, each level's
// loading, play, summary and way back to the menu, each step of the tour), read exactly by
// resetting the kernel's high-water mark after every tick (PhasePeaks). The floor is the bare
// window program (ob_bare_window --frames N: the game's SDL and OpenGL set-up and nothing
// else), run in turns with the game in the same run.
//
// The game is measured in this process, not as the real program driven by events, because only
// the headless player can play its levels. What the process adds to the game is small and shown
// apart: its resident memory before the game is made ("the benchmark's own": this program's code
// with the test support and the libraries loaded at its start); the data set is copied on disk,
// not into memory, and no Google Benchmark runs in it. Run by scripts/bench, not by the tests.
//
// ob_memory_benchmark [--rounds N]   the table: rounds of the bare window and the game in turns
// ob_memory_benchmark --game         one game: prints "name value" lines (MiB)

#include "Game/Match3/Field/GameField.h"
#include "Game/Match3/Field/GameScreen.h"
#include "Game/Shell/App/Game.h"
#include "Game/Shell/Dialogs/BrannicDialog.h"
#include "Game/Shell/Dialogs/IngameDialog.h"
#include "Game/Shell/Dialogs/Level/LevelStartDialog.h"
#include "Game/Shell/Dialogs/Level/LevelSummaryDialog.h"
#include "Game/Shell/Dialogs/LevelSelect/LevelButton.h"
#include "Game/Shell/Dialogs/LevelSelect/LevelSelectDialog.h"
#include "Game/Shell/Dialogs/Options/OptionsDialog.h"
#include "Game/Shell/Dialogs/Profiles/ProfilesDialog.h"
#include "Game/Shell/Dialogs/Upgrade/UpgradeDialog.h"
#include "Game/Shell/Menu/MainMenu.h"
#include "Tests/Benchmark/Memory/PhasePeaks.h"
#include "Tests/Benchmark/ProcessStatus.h"
#include "Tests/Game/Shell/Support/FindShown.h"
#include "Tests/Game/Shell/Support/HeadlessPlayer.h"
#include "Tests/Game/Support/GeneratedData.h"
#include "Tests/Support/CurrentDirectoryGuard.h"
#include "Tests/Support/TempFolder.h"
#include "Tests/Support/TestApplication.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{

/// Game time of a frame: every frame is drawn, so a coarse one keeps the run short.
constexpr float kFrameTime = 1.0f / 15.0f;
constexpr int kLevelsPlayed = 10;
/// The players' file, relative to the game's folder.
constexpr const char* kProfilesFile = "Vostrel Works/Tamberlit/profiles.xml";
/// Frames the bare window presents: about as many as it takes to reach its steady state.
constexpr int kBareFrames = 120;
/// The targets: the game's peak above the floor's, and the growth from the first level to the
/// tenth.
constexpr double kAboveFloorTarget = 50.0;
constexpr double kGrowthTarget = 2.0;

/// The game with a window caption of its own (a window of the same caption would be taken for a
/// running game).
class BenchGame : public Game
{
public:
    int LoadSettings() override
    {
        const int result = Game::LoadSettings();
        SetCaption(L"Tamberlit memory benchmark " + std::to_wstring(::getpid()));
        return result;
    }
};

/// Something the tour waits for, by what it is.
using Awaited = std::function<bool(Game&)>;

template <typename Shown>
Awaited Shows()
{
    return [](Game& game) { return test::FindShown<Shown>(*game.GetFrameManager()) != nullptr; };
}

/// The main menu with its buttons and no dialog over it.
bool MenuStands(Game& game)
{
    const auto* menu = dynamic_cast<MainMenu*>(game.GetBoard());
    return menu != nullptr && menu->AreButtonsShown() &&
           test::FindShown<BrannicDialog>(*game.GetFrameManager()) == nullptr;
}

/// A level's board in play.
bool LevelInPlay(Game& game)
{
    const auto* screen = dynamic_cast<GameScreen*>(game.GetBoard());
    return screen != nullptr && screen->GetField()->GetState() == GameField::STATE_PLAY;
}

/// One step of the tour: an action (false: it could not be done), then what must stand after it.
struct TourStep
{
    std::function<bool(test::HeadlessPlayer&, Game&)> act;
    Awaited awaited;
    const char* what;
};

/// A click on an element of a layout, after any tutorial shown has been read.
std::function<bool(test::HeadlessPlayer&, Game&)> Click(const wchar_t* layout, const wchar_t* element)
{
    return [layout, element](test::HeadlessPlayer& player, Game&)
    {
        player.ReadTutorial();
        return player.ClickElement(layout, element);
    };
}

/// Back by the level start's and the level select's back buttons until the main menu stands.
bool BackToMenu(test::HeadlessPlayer& player, Game& game)
{
    for (int step = 0; step < 4 && !MenuStands(game); ++step)
    {
        player.Wait(1.5f);
        const widget::FrameManager& frames = *game.GetFrameManager();
        if (test::FindShown<LevelStartDialog>(frames) != nullptr)
            player.ClickElement(L"data/gui/start_end", L"start/menu/sh");
        else if (test::FindShown<LevelSelectDialog>(frames) != nullptr)
            player.ClickElement(L"data/gui/level_select", L"menu/sh");
    }
    return true;
}

/// The level select's button of the level after the ten played, when the select stands.
bool ClickNextLevel(test::HeadlessPlayer& player, Game& game)
{
    const auto* select = test::FindShown<LevelSelectDialog>(*game.GetFrameManager());
    if (select == nullptr)
        return true;
    const math::Vector3& pivot = select->GetButton(kLevelsPlayed)->GetPosition();
    player.Click({pivot.x, pivot.y});
    return true;
}

/// From wherever the levels left the game through every screen and back to the main menu.
std::vector<TourStep> Tour()
{
    const Awaited levelStartOrSelect = [](Game& game)
    { return Shows<LevelStartDialog>()(game) || Shows<LevelSelectDialog>()(game); };
    const Awaited inMenu = [](Game& game) { return dynamic_cast<MainMenu*>(game.GetBoard()) != nullptr; };
    return {
        {BackToMenu, MenuStands, "the menu after the levels"},
        {Click(L"data/gui/main_menu", L"buttons/options/sh"), Shows<OptionsDialog>(), "the options"},
        {Click(L"data/gui/options", L"buttons/menu/sh"), MenuStands, "the menu after the options"},
        {Click(L"data/gui/main_menu", L"buttons/profile/sh"), Shows<ProfilesDialog>(), "the players"},
        {Click(L"data/gui/profile", L"buttons/menu/sh"), MenuStands, "the menu after the players"},
        {Click(L"data/gui/main_menu", L"buttons/play/sh"), levelStartOrSelect, "the level select"},
        {ClickNextLevel, Shows<LevelStartDialog>(), "a level start"},
        {Click(L"data/gui/start_end", L"start/upgrades/sh"), Shows<UpgradeDialog>(), "the upgrade shop"},
        {Click(L"data/gui/upgrade", L"done/sh"), Shows<LevelStartDialog>(), "the level start after the shop"},
        {Click(L"data/gui/start_end", L"start/done/sh"), LevelInPlay, "a level in play"},
        {Click(L"data/gui/interface", L"menu/sh"), Shows<IngameDialog>(), "the in-game menu"},
        {Click(L"data/gui/ingame_menu", L"ingame_menu/main_menu/sh"), inMenu, "the menu from the level"},
        {BackToMenu, MenuStands, "the menu at the end"},
    };
}

/// The name of a phase of a level: "at.level.03.play" (the level counted from 1).
std::string LevelPhase(int level, const char* part)
{
    char name[48];
    std::snprintf(name, sizeof(name), "at.level.%02d.%s", level + 1, part);
    return name;
}

/// The name of the tour's step (counted from 0).
std::string TourPhase(std::size_t step)
{
    char name[32];
    std::snprintf(name, sizeof(name), "at.tour.%02zu", step);
    return name;
}

/// The phase of level that stands after a tick: its loading and start text, its play, its
/// summary, or the way back to the menu.
std::string LevelPhaseOf(Game& game, int level)
{
    if (test::FindShown<LevelSummaryDialog>(*game.GetFrameManager()) != nullptr)
        return LevelPhase(level, "summary");
    const auto* screen = dynamic_cast<GameScreen*>(game.GetBoard());
    if (screen == nullptr || screen->GetField() == nullptr)
        return LevelPhase(level, "menu");
    return LevelPhase(level, screen->GetField()->GetState() <= GameField::STATE_START_TEXT ? "loading" : "play");
}

/// The game started in this process on a copy of the generated data set; its figures.
class GameRun
{
public:
    ~GameRun()
    {
        mPlayer.reset();
        test::ResetEngine();
        test::SetApplicationFactory(nullptr);
    }

    /// Starts the game and passes its splash; false (said on stderr) when it cannot.
    bool Start(const test::TempFolder& folder)
    {
        if (!test::CopyGeneratedData(folder, {"data", "logo"}))
            return Fail("the generated data set cannot be copied");
        // A player of the folder's own, as after a first start (else a click on the menu asks
        // for one first).
        folder.WriteFile(kProfilesFile, "<Profiles currentProfile=\"Ann\"><Profile name=\"Ann\"/></Profiles>");
        mFigures["before_game"] = test::StatusMiB("VmRSS:");
        mPeaks = std::make_unique<test::PhasePeaks>();
        test::SetApplicationFactory([] { return new BenchGame; });
        mGame = dynamic_cast<Game*>(app::Application::Instance());
        if (mGame == nullptr)
            return Fail("the game cannot be made");
        mGame->SetArguments({L"--data_path", folder.Path().wstring()});
        if (mGame->Init() != 0)
            return Fail("the game does not start");
        mPeaks->Close(mPhase);
        mPlayer = std::make_unique<test::HeadlessPlayer>(*mGame, kFrameTime);
        // A tick that changes the screen counts to the screen it brings.
        mPlayer->SetTickWatcher([this] { mPeaks->Close(mPhaseOf ? mPhaseOf() : mPhase); });
        return mPlayer->PassSplash() || Fail("the splash does not pass");
    }

    /// Plays the ten levels (seed 1) to their summaries and back to the menu.
    bool PlayLevels()
    {
        for (int level = 0; level < kLevelsPlayed; ++level)
        {
            test::HeadlessPlayer::Seed(1);
            mPhaseOf = [this, level] { return LevelPhaseOf(*mGame, level); };
            if (!mPlayer->PlayLevel(level).finished)
                return Fail("a level did not reach its summary");
            if (level == 0)
                NoteResident("first_level");
        }
        NoteResident("tenth_level");
        mPhaseOf = nullptr;
        mPhase = LevelPhase(kLevelsPlayed - 1, "menu");
        return true;
    }

    /// Notes the resident memory as name, and its anonymous part and its part of files (the
    /// libraries' pages) as name_anon and name_file.
    void NoteResident(const std::string& name)
    {
        mFigures[name] = test::StatusMiB("VmRSS:");
        mFigures[name + "_anon"] = test::StatusMiB("RssAnon:");
        mFigures[name + "_file"] = test::StatusMiB("RssFile:");
    }

    /// Goes through every screen from the main menu and back to it.
    bool TourScreens()
    {
        const std::vector<TourStep> tour = Tour();
        for (std::size_t index = 0; index < tour.size(); ++index)
        {
            const TourStep& step = tour[index];
            // What opened last has settled (a dialog's buttons take clicks once it has come in).
            mPlayer->Wait(1.5f);
            mPhase = TourPhase(index);
            if (!step.act(*mPlayer, *mGame))
                return Fail("the tour cannot go on to", step.what);
            if (!mPlayer->WaitFor([this, &step] { return step.awaited(*mGame); }, 10.0f))
                return Fail("the tour does not reach", step.what);
        }
        mPeaks->Close(mPhase);
        // The kernel's mark was reset after every tick: the peak is the highest of the phases'.
        mFigures["peak"] = mPeaks->Highest();
        mFigures["phases_exact"] = mPeaks->Resets() ? 1.0 : 0.0;
        for (const auto& [phase, peak] : mPeaks->Peaks())
            mFigures[phase] = peak;
        mFigures["end"] = test::StatusMiB("VmRSS:");
        mFigures["end_anon"] = test::StatusMiB("RssAnon:");
        mFigures["end_file"] = test::StatusMiB("RssFile:");
        return true;
    }

    const std::map<std::string, double>& Figures() const { return mFigures; }

private:
    static bool Fail(const char* what, const char* step = nullptr)
    {
        std::fprintf(stderr, "ob_memory_benchmark: %s%s%s\n", what, step != nullptr ? " " : "",
                     step != nullptr ? step : "");
        return false;
    }

    Game* mGame = nullptr;
    std::unique_ptr<test::HeadlessPlayer> mPlayer;
    std::unique_ptr<test::PhasePeaks> mPeaks;
    /// The phase the ticks belong to, or what tells it from the game after each tick.
    std::string mPhase = "at.start";
    std::function<std::string()> mPhaseOf;
    std::map<std::string, double> mFigures;
};

/// One game: its figures on stdout; 1 when it failed.
int RunGame()
{
    const test::TempFolder folder;
    const test::CurrentDirectoryGuard guard(folder.Path());
    test::ResetEngine();
    std::map<std::string, double> figures;
    {
        GameRun run;
        if (!run.Start(folder) || !run.PlayLevels() || !run.TourScreens())
            return 1;
        figures = run.Figures();
    }
    for (const auto& [name, value] : figures)
        std::printf("%s %.1f\n", name.c_str(), value);
    return 0;
}

/// The "name value" lines a command printed; empty when it failed.
std::map<std::string, double> RunForFigures(const std::string& command)
{
    std::map<std::string, double> figures;
    FILE* output = ::popen(command.c_str(), "r");
    if (output == nullptr)
        return figures;
    char name[64];
    double value = 0.0;
    while (std::fscanf(output, "%63s %lf", name, &value) == 2)
        figures[name] = value;
    if (::pclose(output) != 0)
        figures.clear();
    return figures;
}

/// The median of values (not empty).
double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

/// A figure over the rounds: its median and its spread.
struct Series
{
    std::vector<double> values;

    std::string Describe() const
    {
        const auto [low, high] = std::minmax_element(values.begin(), values.end());
        char text[96];
        std::snprintf(text, sizeof(text), "%7.1f  (%.1f-%.1f)", Median(values), *low, *high);
        return text;
    }
};

/// What a phase's name says, for the table ("at.level.03.play": "level 3 play").
std::string DescribePhase(const std::string& phase)
{
    int number = 0;
    char part[16] = {};
    if (std::sscanf(phase.c_str(), "at.level.%d.%15s", &number, part) == 2)
        return "level " + std::to_string(number) + " " + part;
    const std::vector<TourStep> tour = Tour();
    if (std::sscanf(phase.c_str(), "at.tour.%d", &number) == 1 && number >= 0 &&
        static_cast<std::size_t>(number) < tour.size())
        return std::string("tour: ") + tour[static_cast<std::size_t>(number)].what;
    return phase == "at.start" ? "start and splash" : phase;
}

/// The phase of a game's highest peak.
std::string HighestPhase(const std::map<std::string, double>& figures)
{
    std::string highest;
    double peak = -1.0;
    for (const auto& [name, value] : figures)
    {
        if (name.rfind("at.", 0) == 0 && value > peak)
        {
            highest = name;
            peak = value;
        }
    }
    return DescribePhase(highest);
}

/// Prints a row of a figure's medians: one per level for a level's part, else one.
void PrintPhaseRow(const std::string& label, const std::vector<const Series*>& values)
{
    std::string row;
    for (const Series* series : values)
    {
        char value[16];
        std::snprintf(value, sizeof(value), " %6.1f", series != nullptr ? Median(series->values) : 0.0);
        row += value;
    }
    std::printf("    %-44s%s\n", label.c_str(), row.c_str());
}

/// The peak of each phase of the game (the median over the rounds) under the table, and the
/// phase of the game's peak in each round.
void PrintPhases(const std::map<std::string, Series>& series, const std::vector<std::string>& highest)
{
    const auto find = [&series](const std::string& name)
    {
        const auto found = series.find(name);
        return found != series.end() ? &found->second : nullptr;
    };
    std::printf("  where the peak comes: the game's highest resident memory in each phase (MiB, median;\n"
                "  a tick that changes the screen counts to the screen it brings)%s\n",
                find("phases_exact") != nullptr && Median(find("phases_exact")->values) < 1.0
                    ? " [the kernel's mark cannot be reset here: each phase shows the peak so far]"
                    : "");
    PrintPhaseRow(DescribePhase("at.start"), {find("at.start")});
    std::printf("    %-44s", "levels 1 to 10:");
    for (int level = 1; level <= kLevelsPlayed; ++level)
        std::printf(" %6d", level);
    std::printf("\n");
    for (const char* part : {"loading", "play", "summary", "menu"})
    {
        std::vector<const Series*> levels;
        for (int level = 0; level < kLevelsPlayed; ++level)
            levels.push_back(find(LevelPhase(level, part)));
        PrintPhaseRow(std::string("  ") + part, levels);
    }
    for (std::size_t step = 0; step < Tour().size(); ++step)
        PrintPhaseRow(DescribePhase(TourPhase(step)), {find(TourPhase(step))});
    std::string rounds;
    for (const std::string& phase : highest)
        rounds += (rounds.empty() ? "" : "; ") + phase;
    std::printf("  the game's peak came in, round by round: %s\n", rounds.c_str());
}

/// The figures of rounds of the floor and the game in turns, as a table.
int RunRounds(const std::string& self, int rounds)
{
    const std::string directory = self.substr(0, self.rfind('/') + 1);
    const std::string bare = "SDL_AUDIODRIVER=dummy '" + directory + "ob_bare_window' --frames " +
                             std::to_string(kBareFrames) + " | sed 's/^peak_rss_mib/peak/'";
    const std::string game = "SDL_AUDIODRIVER=dummy '" + self + "' --game";
    std::map<std::string, Series> series;
    std::vector<std::string> highest;
    std::printf("memory: the game (ten levels, then every screen) against the bare window in turns, rounds: %d;"
                " load average before: %s\n",
                rounds, test::LoadAverages().c_str());
    for (int round = 0; round < rounds; ++round)
    {
        const std::map<std::string, double> floor = RunForFigures(bare);
        const std::map<std::string, double> played = RunForFigures(game);
        if (floor.count("peak") == 0 || played.count("peak") == 0)
        {
            std::fprintf(stderr, "ob_memory_benchmark: round %d failed\n", round + 1);
            return 1;
        }
        series["floor"].values.push_back(floor.at("peak"));
        for (const char* name : {"end_anon", "end_file"})
        {
            if (floor.count(name) != 0)
                series[std::string("floor_") + name].values.push_back(floor.at(name));
        }
        for (const auto& [name, value] : played)
            series[name].values.push_back(value);
        series["above"].values.push_back(played.at("peak") - floor.at("peak"));
        for (const char* part : {"", "_anon", "_file"})
        {
            const std::string first = std::string("first_level") + part;
            const std::string tenth = std::string("tenth_level") + part;
            if (played.count(first) != 0 && played.count(tenth) != 0)
                series[std::string("growth") + part].values.push_back(played.at(tenth) - played.at(first));
        }
        highest.push_back(HighestPhase(played));
    }
    std::printf("  %-52s %s\n", "figure (MiB)", "median  (spread)");
    const struct
    {
        const char* name;
        const char* label;
        double target;
    } rows[] = {
        {"peak", "game peak (VmHWM)", 0.0},
        {"floor", "floor: bare window peak", 0.0},
        {"above", "game peak above the floor", kAboveFloorTarget},
        {"first_level", "game resident after the first level", 0.0},
        {"tenth_level", "game resident after the tenth level", 0.0},
        {"growth", "growth, first level to tenth", kGrowthTarget},
        {"growth_anon", "of it anonymous", 0.0},
        {"growth_file", "of it files (the libraries' pages)", 0.0},
        {"before_game", "of it the benchmark's own, before the game starts", 0.0},
        {"end_anon", "game resident at the end: anonymous", 0.0},
        {"end_file", "game resident at the end: files", 0.0},
        {"floor_end_anon", "floor resident at the end: anonymous", 0.0},
        {"floor_end_file", "floor resident at the end: files", 0.0},
    };
    for (const auto& row : rows)
    {
        std::string target;
        if (row.target > 0.0)
            target = "  target <= " + std::to_string(static_cast<int>(row.target)) +
                     (Median(series[row.name].values) <= row.target ? "  met" : "  MISSED");
        std::printf("  %-52s %s%s\n", row.label, series[row.name].Describe().c_str(), target.c_str());
    }
    PrintPhases(series, highest);
    std::printf("  load average after: %s\n", test::LoadAverages().c_str());
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && std::strcmp(argv[1], "--game") == 0)
        return RunGame();
    int rounds = 3;
    if (argc == 3 && std::strcmp(argv[1], "--rounds") == 0)
        rounds = std::max(1, std::atoi(argv[2]));
    else if (argc != 1)
    {
        std::fprintf(stderr, "usage: %s [--rounds N] | --game\n", argv[0]);
        return 2;
    }
    char self[4096];
    const ssize_t length = ::readlink("/proc/self/exe", self, sizeof(self) - 1);
    if (length <= 0)
        return 1;
    self[length] = '\0';
    return RunRounds(self, rounds);
}
