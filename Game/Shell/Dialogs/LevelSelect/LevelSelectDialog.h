#pragma once

#include "Core/Widget/ButtonListener.h"
#include "Game/Shell/Dialogs/BrannicDialog.h"
#include "Game/Shell/Dialogs/LevelSelect/LevelButtonTemplate.h"

#include <array>

class ButtonWithHide;
class ClusterLock;
class GameConfig;
class GameProfile;
class LevelButton;

namespace layer
{
class ImageLayer;
class Layer;
class TextLayer;
} // namespace layer

/// The level select ("data/gui/level_select"): one chapter of 20 levels at a time as a page of
/// level buttons, with the chapter's picture, title and stars, a veil over a locked chapter, two
/// arrows to page between the eight chapters, and buttons back to the main menu and to the
/// upgrade shop. An open level's button replaces the dialog with that level's start.
///
/// It opens on the player's last chapter (clamped to the eight), or the nearest open one before
/// it. An arrow builds the next page at once (its buttons slide in) and fades the veil; the
/// picture, title and stars fade out in 0.25 s, switch, and fade in again, and the switch keeps
/// the chapter as the player's last. A level is open when its chapter is, when it is at most
/// the first level the player has not played, and when the configuration has its record.
///
/// It reads the published configuration and player's progress; without either it cannot be
/// built (logged).
class LevelSelectDialog : public BrannicDialog, public widget::ButtonListener
{
public:
    /// Buttons on a page.
    static constexpr int kPageSize = 20;
    /// Buttons in a row of the page.
    static constexpr int kColumns = 7;

    /// A dialog named "LevelSelect", not built.
    LevelSelectDialog();
    /// Deletes the buttons before the pictures they show.
    ~LevelSelectDialog() override;

    /// Opens the layout and builds the page of the start chapter (StartChapter). The first
    /// failure is returned (logged).
    OBResultEnum Build() override;
    /// The page's fade, the veil's, and the deletion of the buttons of pages left behind.
    OBResultEnum OnUpdate(float dt) override;
    /// Menu ends the dialog, upgrades replaces it with the upgrade shop, an arrow pages.
    OBResultEnum OnClick(widget::Button* button) override;
    /// Replaces the dialog with the level start of level (0-based), through the navigator.
    OBResultEnum OpenLevelStart(int level);

    /// The chapter the dialog opens on: the profile's last, clamped to 0..7, or the nearest
    /// chapter before it that is not locked.
    static int StartChapter(const GameProfile& profile);
    /// True when level (0-based) cannot be chosen: its chapter is locked, or levels before it
    /// are still to be played, or config (null: none) has no record of it.
    static bool IsLevelLocked(const GameProfile& profile, const GameConfig* config, int level);

    /// The chapter whose picture, title and stars are shown.
    int GetCurrentChapter() const { return mCurrent; }
    /// The chapter the arrows went to (the current one once the page has switched).
    int GetTargetChapter() const { return mTarget; }
    /// The alpha of the picture, title and stars: 1 at rest, down to 0 at a switch.
    float GetPageAlpha() const { return mPageAlpha; }
    /// The button of the page's position (0 to 19), or null.
    LevelButton* GetButton(int position) const;
    /// The look of the level buttons.
    const LevelButtonTemplate& GetTemplate() const { return mTemplate; }
    /// The arrow to the chapter before, or null before Build.
    ButtonWithHide* GetLeftArrow() const { return mLeftArrow; }
    /// The arrow to the chapter after, or null before Build.
    ButtonWithHide* GetRightArrow() const { return mRightArrow; }
    /// The button back to the main menu, or null before Build.
    BrannicButton* GetMenuButton() const { return mMenuButton; }
    /// The button to the upgrade shop, or null before Build.
    BrannicButton* GetUpgradesButton() const { return mUpgradesButton; }
    /// The veil over a locked chapter, or null before Build.
    ClusterLock* GetLock() const { return mLock; }
    /// The chapter's picture, or null before Build.
    layer::ImageLayer* GetPicture() const { return mPicture; }
    /// The chapter's title, or null before Build.
    layer::TextLayer* GetChapterTitle() const { return mChapterTitle; }
    /// The chapter's stars ("17/60"), or null before Build.
    layer::TextLayer* GetStarsText() const { return mStarsText; }

private:
    /// The chapter's picture, title and stars.
    OBResultEnum BuildChapter();
    /// The menu and upgrades buttons and the arrows, hidden where there is no chapter to page to.
    OBResultEnum BuildButtons();
    /// The veil over the page's area, the level buttons' look and the page of the current
    /// chapter, beneath the veil.
    OBResultEnum BuildPageArea();
    /// The steps between the page's columns (x) and rows (y): seven columns and three rows of
    /// look's buttons with equal margins inside area's picture.
    static math::Vector3 GridStep(const LevelButtonTemplate& look, const layer::ImageLayer& area);
    /// Replaces the page with the buttons of chapter, sliding in from the left (fromLeft) or
    /// the right when animate; the old buttons go at the next update.
    OBResultEnum BuildPage(int chapter, bool animate, bool fromLeft);
    /// The picture, title and stars of the current chapter.
    OBResultEnum RefreshChapter();
    /// Shows the picture of the layout's element name in image, at the element's place.
    OBResultEnum LoadImage(layer::ImageLayer& image, const std::wstring& name);
    /// A new image layer of the layout's element name, added on top, never hit; out gets it.
    OBResultEnum AddPicture(const std::wstring& name, layer::ImageLayer*& out);
    /// A new text layer in the game font of size at position, aligned horizontal and vertical
    /// against it, letters spaced by spacing, added on top, never hit; out gets it.
    OBResultEnum AddLabel(int size, const math::Vector3& position, int horizontal, int vertical, float spacing,
                          layer::TextLayer*& out);
    /// Shows text in label, placed afresh at anchor and snapped to whole pixels.
    static void SetLabelText(layer::TextLayer& label, const math::Vector3& anchor, const std::wstring& text);
    /// The chapter's picture, title and stars and the veil's text take alpha.
    void ShowPageAlpha(float alpha);
    /// Pages by step (-1 or 1) chapters.
    OBResultEnum Page(int step);
    /// Removes and deletes the buttons of pages left behind.
    OBResultEnum DropReplacedButtons();

    LevelButtonTemplate mTemplate;
    BrannicButton* mMenuButton = nullptr;
    BrannicButton* mUpgradesButton = nullptr;
    ButtonWithHide* mLeftArrow = nullptr;
    ButtonWithHide* mRightArrow = nullptr;
    layer::ImageLayer* mPicture = nullptr;
    layer::ImageLayer* mTitleImage = nullptr;
    layer::TextLayer* mChapterTitle = nullptr;
    layer::ImageLayer* mStarsImage = nullptr;
    layer::TextLayer* mStarsText = nullptr;
    math::Vector3 mTitleAnchor; ///< where the chapter's title stands before it is snapped
    math::Vector3 mStarsAnchor; ///< where the chapter's stars stand before they are snapped
    ClusterLock* mLock = nullptr;
    int mCurrent = 0;
    int mTarget = 0;
    float mPageAlpha = 1.0f;
    layer::Layer* mButtons = nullptr;
    math::Vector3 mGridStep; ///< the steps between the page's columns (x) and rows (y)
    std::array<LevelButton*, kPageSize> mSlots{};
};
