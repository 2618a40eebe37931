#pragma once

#include "Game/Shell/Dialogs/DialogNavigator.h"
#include "Tests/Game/Shell/Support/PlayerProgress.h"
#include "Tests/Game/Shell/Support/ShellFixture.h"

#include <string>
#include <vector>

class LevelButton;
class LevelSelectDialog;

namespace test
{

/// A navigator that notes where the dialogs send the player on (the level start of a level, the
/// upgrade shop) and opens neither.
class RouteRecorder : public DialogNavigator
{
public:
    /// One way on that a dialog asked for.
    struct Route
    {
        std::string where;       ///< "level start" or "upgrades"
        int level;               ///< the level of a level start; -1 for the upgrade shop
        BrannicDialog* replaced; ///< the dialog to be replaced
    };

    /// Notes the level start of level in the place of replaced.
    OBResultEnum ShowLevelStart(int level, BrannicDialog* replaced) override;
    /// Notes the upgrade shop in the place of replaced.
    OBResultEnum ShowUpgrades(BrannicDialog* replaced) override;

    std::vector<Route> routes; ///< the ways asked for, in order
};

/// A test of the level select: the shell's test application with the generated layout
/// "data/gui/level_select", the game's dialog effects (in 0.35 s, out 0.25 s), the generated
/// levels as the configuration, the player Ann's progress on disk, and a navigator that notes
/// where the dialogs send the player.
class LevelSelectFixture : public ShellFixture
{
protected:
    void SetUp() override;

    /// Loads Ann's progress (stars by level, her last chapter), opens the level select through
    /// the navigator and lets its show effect end; the dialog, or null (test failure).
    LevelSelectDialog* Open(const std::vector<int>& stars, int lastCluster);
    /// A click in the middle of the layout element name of the level select.
    void Click(const std::wstring& name);
    /// A click at (x, y).
    void ClickAt(float x, float y);
    /// A click on the arrow "left" or "right", then the page's fade (0.6 s).
    void PageTo(const std::string& side);
    /// The button's look, locked or not, and its stars: "x" for a locked level, else the stars.
    static std::string Looks(const LevelSelectDialog& dialog);

    PlayerProgress mProgress;
    RouteRecorder* mRoutes = nullptr;
};

} // namespace test
