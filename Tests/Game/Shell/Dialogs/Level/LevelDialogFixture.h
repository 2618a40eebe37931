#pragma once

#include "Game/Match3/Config/GameConfig.h"
#include "Game/Match3/Config/GameProfile.h"
#include "Game/Shell/Dialogs/DialogNavigator.h"
#include "Game/Shell/Dialogs/GameFlow.h"
#include "Tests/Game/Shell/Support/ShellFixture.h"

#include <cstddef>
#include <string>
#include <vector>

namespace base
{
class Rect;
}

class LevelDialog;

namespace test
{

/// The game's screen flow as the dialogs and the main menu see it: notes what they ask of it
/// ("main menu", "level 4", "play", "player changed") and answers whether the main menu is the
/// current screen.
class FlowProbe : public GameFlow
{
public:
    int ShowMainMenu(bool fadeIn, bool showButtons) override;
    int StartLevel(int level) override;
    bool IsInMenu() const override { return inMenu; }
    OBResultEnum Play() override;
    void OnPlayerChanged() override;

    bool inMenu = true;             ///< the answer to IsInMenu
    std::vector<std::string> asked; ///< what was asked, in order
};

/// A test of the level start and summary dialogs: the shell's test application (ShellFixture)
/// with the generated layouts of the two dialogs and of the quest icons, the tween curves and
/// the levels, the data set's configuration and an empty progress of the player "Tester"
/// published (saved in the test's "user/profiles.xml"), a FlowProbe as the game, and the game's
/// dialog effects (in 0.35 s, out 0.25 s).
class LevelDialogFixture : public ShellFixture
{
protected:
    /// Seconds a dialog takes to show, with a frame to spare.
    static constexpr float kShowTime = 0.4f;
    /// The layout of the dialogs.
    static constexpr const wchar_t* kLayout = L"data/gui/start_end";

    void SetUp() override;
    void TearDown() override;

    /// The first level (0-based) of the configuration with count quests; -1 (a test failure)
    /// when there is none.
    int LevelWithQuests(std::size_t count) const;
    /// The top-most dialog of kind Shown once it has been shown: frames until its show effect
    /// has ended (at most a second); null (a test failure) when none shows.
    template <typename Shown>
    Shown* WaitShown()
    {
        Frame(0.0f);
        for (int frame = 0; frame < 100; ++frame)
        {
            Shown* shown = FindShown<Shown>();
            if (shown != nullptr && !shown->IsDisabled())
                return shown;
            Frame(0.01f);
        }
        ADD_FAILURE() << "no dialog shows";
        return nullptr;
    }
    /// The rectangle of the dialogs' layout element name (empty, with a test failure, without one).
    static base::Rect Element(const std::wstring& name);
    /// Clicks the middle of the dialogs' layout element name with the mouse; the test fails when
    /// the frame manager reports an error.
    void Click(const std::wstring& name) { ClickOn(kLayout, name); }
    /// Clicks as Click does and returns what the release gave: a click that opens a dialog not
    /// yet in the game fails.
    OBResultEnum ClickForResult(const std::wstring& name);
    /// The names of the dialogs on the frame manager's stack, bottom first, blank-separated.
    std::string Dialogs() const;
    /// What each quest cell of dialog is scheduled to do, as "x start>centre 0, centre>third
    /// 0.8 | fade 0 | count 0.3" (the places of the quest area "start/quests" with cells of
    /// element cell; the delays): the x moves, the fade's delay and the count's. The test fails
    /// when a tween's length, curve or values are not those of every cell: 0.3 s moves, a 0.3 s
    /// fade from 0 to 1, a 0.5 s count from 0 to the quest's progress (of quests), the first move
    /// along "phase_1" and every other tween along "phase_2".
    static std::vector<std::string> DescribeCells(const LevelDialog& dialog, const std::wstring& cell,
                                                  const std::vector<unsigned>& counts);

    GameConfig mConfig;
    GameProfile mProfile;
    FlowProbe mFlow;
};

} // namespace test
