#pragma once

#include "Game/Shell/Dialogs/Level/LevelDialog.h"

#include <memory>
#include <vector>

namespace gui
{
class LayoutPictures;
}

class BrannicButton;
class LevelSummaryDialogListener;
class NumberTextTrack;
class SummaryStar;

/// Ends a level ("data/gui/start_end"): a winner's or loser's title, the quests flying in as
/// summary cells whose counts run up to what the player reached, three stars that fill as the
/// counts run (seven units each, in proportion to the counted share of the rating), the crystals
/// earned and the score counting up (from 2 s to 3 s after the show). It offers the main menu,
/// a replay and, after a won level whose next step exists, next.
///
/// The level's stars and the crystals they earn are kept as the dialog is made, together in one
/// save, whether or not a button is ever pressed (so also when the dialog cannot be shown).
/// Next after the first level opens the upgrade shop (which then opens the second level's
/// start); after the last level of a chapter it keeps the next chapter as the player's last and
/// goes back to the main menu; otherwise it opens the next level's start in its place. A level
/// without a configuration record is never offered.
class LevelSummaryDialog : public LevelDialog
{
public:
    /// What the player chose.
    enum Result
    {
        RESULT_NONE = 0,      ///< nothing yet (or next, which opens the following dialog)
        RESULT_RESTART = 1,   ///< play the level again
        RESULT_MAIN_MENU = 2, ///< back to the main menu
    };

    /// Units of one star's fill.
    static constexpr unsigned kStarUnits = 7;
    /// Seconds from the show before the score counts, and the seconds it counts.
    static constexpr float kScoreDelay = 2.0f;
    /// See kScoreDelay.
    static constexpr float kScoreTime = 1.0f;

    /// The summary of level (0-based) with result. Keeps the level's stars and adds the crystals
    /// they earn in the published configuration's profile, saved once (nothing, logged, without
    /// them).
    LevelSummaryDialog(int level, const LevelResult& result);
    /// Deletes the stars, the score track and the cells.
    ~LevelSummaryDialog() override;

    /// Sets who hears of a replay (not owned; null: nobody).
    void SetListener(LevelSummaryDialogListener* listener) { mListener = listener; }

    /// Builds the pictures, texts, buttons, cells, the score count and the stars. A missing
    /// layout or a button that cannot be made is returned (logged).
    OBResultEnum Build() override;
    /// The cells, counts and score start once the show effect has ended.
    OBResultEnum OnShown() override;
    /// Advances the stars' effects, the cells, the counts and the score, and fills the stars.
    OBResultEnum OnUpdate(float dt) override;
    /// Acts on the button clicked; a failure of what it opens is returned.
    OBResultEnum OnClick(widget::Button* button) override;
    /// Closes the dialog; then a replay goes to the listener, the main menu to the game.
    OBResultEnum OnClosed() override;

    /// Loads into pictures and holds there the pictures of the layout that a summary shows (its
    /// back, title, stars, panels and buttons), so that the frame that opens the summary while
    /// they are held decodes none of them; failures are logged.
    static OBResultEnum HoldPictures(gui::LayoutPictures& pictures);

    /// The units that total units of stars show for a counted rating (0..3): all of them from 3
    /// on, else total × rating / 3 cut to a whole number.
    static unsigned StarUnits(unsigned total, float rating);

    /// The level (0-based).
    int GetLevel() const { return mLevel; }
    /// The crystals the level earned.
    int GetCrystalsEarned() const { return mCrystalsEarned; }
    /// What the player chose (a Result).
    int GetResult() const { return mResult; }
    /// The menu button, or null before Build.
    BrannicButton* GetMenuButton() const { return mMenuButton; }
    /// The restart button, or null before Build.
    BrannicButton* GetRestartButton() const { return mRestartButton; }
    /// The next button, or null when next is not offered (or before Build).
    BrannicButton* GetNextButton() const { return mNextButton; }
    /// The stars, in order, or none before Build.
    const std::vector<std::unique_ptr<SummaryStar>>& GetStars() const { return mStars; }
    /// The title, or null.
    layer::TextLayer* GetTitle() const { return mTitle; }
    /// The crystals earned, or null.
    layer::TextLayer* GetCrystalsText() const { return mCrystals; }
    /// The score count, or null.
    layer::TextLayer* GetScoreText() const { return mScore; }
    /// True when next is offered: the level was won and what next opens exists.
    bool OffersNext() const;

private:
    /// Keeps the level's stars and the crystals they earn; the crystals earned.
    int AwardStars() const;
    /// The title, the labels, the crystals earned and the score's text.
    void BuildTexts();
    /// A label of text in font size at element name, anchored by horizontal on its left edge,
    /// right edge or middle, vertically centred, wrapped at its width when wrapped; null when
    /// the element is missing.
    layer::TextLayer* AddElementLabel(const std::wstring& name, const std::wstring& text, int size, int horizontal,
                                      bool wrapped);
    /// Menu, restart and (when offered) next; the first failure.
    OBResultEnum BuildButtons();
    /// Next: the upgrade shop, the next level's start or, after a chapter's last level, the
    /// next chapter kept and back to the main menu.
    OBResultEnum Next();

    int mLevel;
    LevelResult mLevelResult;
    LevelSummaryDialogListener* mListener = nullptr;
    int mCrystalsEarned;
    int mResult = RESULT_NONE;
    BrannicButton* mMenuButton = nullptr;
    BrannicButton* mRestartButton = nullptr;
    BrannicButton* mNextButton = nullptr;
    layer::TextLayer* mTitle = nullptr;
    layer::TextLayer* mCrystals = nullptr;
    layer::TextLayer* mScore = nullptr;
    std::unique_ptr<NumberTextTrack> mScoreTrack;
    std::vector<std::unique_ptr<SummaryStar>> mStars;
};
