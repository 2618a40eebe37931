#pragma once

#include "Core/Base/Result.h"

#include <memory>

namespace widget
{
class Dialog;
class FrameManager;
} // namespace widget

class BrannicDialog;
class CommonDialog;
class FadeFrame;
class IngameDialogListener;
class LevelResult;
class LevelSummaryDialogListener;
class MainMenuButtons;

/// The one object through which the game opens its dialogs. Each factory makes its dialog and
/// shows it, directly or in place of another dialog (replaced), which then ends first; the new
/// one is built and shown once the replaced one has fully closed. Every dialog tells the
/// navigator when it begins to end and when it has closed; from that the navigator keeps the
/// count of open dialogs. While at least one is open a FadeFrame dims everything behind the
/// dialogs and the main menu's buttons are hidden; when the last one ends the dim fades away
/// and the buttons come back. A chain of replacements keeps the count, the dim and the buttons
/// as they are throughout.
///
/// There is one navigator, a member of the game, reached through Current while it exists. A
/// dialog that cannot be built or shown is rolled back: deleted, the dim undone when nothing
/// else is open, the count as before, logged. A second replacement asked for while one is
/// pending is refused (logged), and so is one that replaces a dialog already ending.
///
/// The factories that dialogs route the player on through are virtual, so that a test can stand
/// in for the dialogs they open and see where a dialog sends the player.
class DialogNavigator
{
public:
    /// No dialog open, no dim, no menu; the navigator becomes Current.
    DialogNavigator();
    /// Deletes a dialog still waiting to be shown; Current becomes null.
    virtual ~DialogNavigator();
    DialogNavigator(const DialogNavigator&) = delete;
    DialogNavigator& operator=(const DialogNavigator&) = delete;

    /// The navigator, or null while none exists.
    static DialogNavigator* Current();

    /// Shows dialog (taken over): without replaced at once (dim on, built, shown modally at the
    /// frame manager's next update, counted); with replaced, replaced ends first and dialog
    /// waits for it to close. A failure is returned (logged) and changes nothing.
    OBResultEnum Show(std::unique_ptr<BrannicDialog> dialog, BrannicDialog* replaced);
    /// Puts the dim on (making the fade frame when there is none, or when the one there is
    /// leaving) and hides the main menu's buttons.
    OBResultEnum BeginModal();
    /// dialog began to end: unless it is being replaced, one dialog fewer is open; at none the
    /// dim fades out and the main menu's buttons come back.
    OBResultEnum OnDialogEnding(BrannicDialog* dialog);
    /// dialog has closed: when it was being replaced, the waiting dialog is built and shown (or,
    /// when that fails, rolled back and logged: the close itself went well).
    OBResultEnum OnDialogClosed(BrannicDialog* dialog);
    /// fade is going away: forgotten when it is the current one; the hover is refreshed now
    /// that nothing covers the screen.
    void OnFadeFrameGone(const FadeFrame* fade);

    /// Opens the options dialog.
    OBResultEnum ShowOptions(BrannicDialog* replaced);
    /// Opens the players' dialog of the first start: one box taking a name; once the player is
    /// made and the dialog closed, the game plays on.
    OBResultEnum ShowFirstProfile(BrannicDialog* replaced);
    /// Opens the players' dialog: choose, make and remove players. The game hears of every change
    /// of the current player (GameFlow::OnPlayerChanged).
    OBResultEnum ShowProfiles(BrannicDialog* replaced);
    /// Opens the level select on the player's last chapter.
    OBResultEnum ShowLevelSelect(BrannicDialog* replaced);
    /// Opens the upgrade shop, which leaves for the level select.
    virtual OBResultEnum ShowUpgrades(BrannicDialog* replaced);
    /// Opens the upgrade shop, which leaves for the level start of level (0-based).
    OBResultEnum ShowUpgradesForLevel(int level, BrannicDialog* replaced);
    /// Opens the upgrade shop after the first level: it leaves for the second level's start.
    OBResultEnum ShowUpgradesAfterFirstLevel(BrannicDialog* replaced);
    /// Opens the level start dialog of level (0-based). A level without a record in the published
    /// configuration is refused (logged, OB_FAIL).
    virtual OBResultEnum ShowLevelStart(int level, BrannicDialog* replaced);
    /// Opens the level summary of level with result, telling listener of a replay. The level's
    /// stars and the crystals they earn are kept as the summary is made, also when it cannot be
    /// shown.
    OBResultEnum ShowLevelSummary(int level, const LevelResult& result, LevelSummaryDialogListener* listener,
                                  BrannicDialog* replaced);
    /// Opens the pause menu, whose choice goes to listener.
    OBResultEnum ShowIngameDialog(IngameDialogListener* listener, BrannicDialog* replaced);
    /// Opens the tutorial of type (TutorialDialog) over whatever is shown, modally, without the
    /// dim and outside the count of open dialogs. A tutorial that cannot be built or shown is
    /// dropped (logged, OB_FAIL).
    virtual OBResultEnum ShowTutorial(int type);
    /// Opens the exit question: its next button quits the game, its menu button closes it.
    OBResultEnum ShowExitConfirmation(BrannicDialog* replaced);

    /// Ends the game: the application task finishes, which ends the main loop.
    static OBResultEnum QuitGame(CommonDialog* dialog);
    /// Ends dialog.
    static OBResultEnum CloseDialog(CommonDialog* dialog);

    /// Sets the main menu whose buttons the dialogs hide (not owned; null: none, as during a
    /// level).
    void SetMenu(MainMenuButtons* menu) { mMenu = menu; }
    /// The main menu whose buttons the dialogs hide, or null.
    MainMenuButtons* GetMenu() const { return mMenu; }

    /// The number of open dialogs (shown, not yet ending).
    int GetOpenCount() const { return mOpenCount; }
    /// The dim, or null while there is none.
    FadeFrame* GetFade() const { return mFade; }
    /// The dialog waiting for the replaced one to close, or null.
    BrannicDialog* GetPending() const { return mPending.get(); }
    /// The dialog being replaced, or null.
    BrannicDialog* GetReplaced() const { return mReplaced; }

private:
    /// Builds dialog and hands it to the frame manager to be shown modally; it stays with the
    /// caller on failure.
    static OBResultEnum BuildAndShow(widget::Dialog& dialog);
    /// Undoes the show of dialog that failed with result: deleted, the dim undone when nothing
    /// is open, logged. Returns result.
    OBResultEnum RollBack(std::unique_ptr<BrannicDialog> dialog, OBResultEnum result);
    /// The dim fades out and the main menu's buttons come back.
    void EndModal();
    /// The application's frame manager, or null.
    static widget::FrameManager* Frames();

    MainMenuButtons* mMenu = nullptr;
    FadeFrame* mFade = nullptr;
    int mOpenCount = 0;
    std::unique_ptr<BrannicDialog> mPending;
    BrannicDialog* mReplaced = nullptr;
    int mRollBacks = 0; ///< dialogs rolled back so far
};
