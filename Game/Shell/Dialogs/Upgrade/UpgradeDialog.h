#pragma once

#include "Core/Widget/ButtonListener.h"
#include "Game/Shell/Dialogs/BrannicDialog.h"
#include "Game/Shell/Dialogs/Upgrade/UpgradeWidgetListener.h"

#include <array>
#include <memory>
#include <string>

namespace base
{
class Rect;
}

namespace layer
{
class ImageLayer;
class TextLayer;
} // namespace layer

class BrannicButton;
class UpgradePageDots;
class UpgradeWidget;

/// The upgrade shop ("data/gui/upgrade"), where the player spends crystals on the seven
/// upgrades, each with levels 0 to 5. The upgrade in the carousel's middle is the selected one:
/// the shop shows its title, its description at the player's level, its level marks, the price
/// of its next level (with the crystal icon, or "fully upgraded" at level 5) and, when the
/// player can pay it, the plus button that buys it. The level and the crystals come from the
/// published progress and the prices from the published configuration; the player's crystals
/// are shown all the time. Once shown, the shop opens the upgrades' tutorial unless the player
/// has seen it. The done button leaves for the level start it came from, or for the level
/// select.
///
/// Every layer lies on the plate "tale", whose space the layout's positions are given in.
class UpgradeDialog : public BrannicDialog, public widget::ButtonListener, public UpgradeWidgetListener
{
public:
    /// The kind selected while no upgrade stands in the carousel's middle.
    static constexpr int kNoKind = 7;
    /// The highest upgrade level.
    static constexpr int kTopLevel = 5;
    /// The number of level marks.
    static constexpr int kMarks = 5;

    /// A shop named "UpgradeDialog", nothing selected, leaving for the level select.
    UpgradeDialog();
    /// The marks, the dots and the widgets go, then the layers with the layout.
    ~UpgradeDialog() override;

    /// The done button leaves for the level start of level (0-based) instead.
    void SetReturnLevel(int level);

    /// Opens the layout and builds the plate, the price icon, the page dots, the texts, the
    /// carousel, the done and plus buttons and the level marks. A missing layout or plate is
    /// returned (logged); any other missing part is logged and left out.
    OBResultEnum Build() override;
    /// The mouse reaches the shop; the upgrades' tutorial opens unless it was seen.
    OBResultEnum OnShown() override;
    /// The player's crystals.
    OBResultEnum OnUpdate(float dt) override;
    /// Plus buys the next level; done leaves (the navigator's failure is returned).
    OBResultEnum OnClick(widget::Button* button) override;
    /// Shows kind (0..6) as the selected upgrade, or nothing but the crystals for kNoKind.
    void SelectKind(int kind) override;

    /// The level marks and the plus button of the selected upgrade.
    void UpdateView();
    /// Writes the player's crystals.
    void UpdateCrystals();
    /// Plays "upgrade_increase"; then buys the next level of the selected upgrade when the
    /// player can pay it (the level and the crystals saved together). OB_FAIL (logged) when a
    /// purchase that was made could not be saved or was refused.
    OBResultEnum BuyUpgrade();

    /// The selected kind, or kNoKind.
    int GetSelectedKind() const { return mSelected; }
    /// True when done leaves for a level start.
    bool HasReturnLevel() const { return mReturnToLevel; }
    /// The level start done leaves for (0-based).
    int GetReturnLevel() const { return mReturnLevel; }
    /// The carousel, or null before Build made it.
    UpgradeWidget* GetCarousel() const { return mCarousel; }
    /// The done button, or null before Build made it.
    BrannicButton* GetDoneButton() const { return mDone; }
    /// The plus button, or null before Build made it.
    BrannicButton* GetPlusButton() const { return mPlus; }
    /// The page dots, or null before Build made them.
    const UpgradePageDots* GetPageDots() const { return mDots.get(); }
    /// The number of level marks shown.
    int CountShownMarks() const;
    /// True while the plus button is shown.
    bool IsPlusShown() const;
    /// True while the price's crystal icon is shown.
    bool IsPriceIconShown() const;
    /// The selected upgrade's title.
    std::wstring GetBonusTitle() const;
    /// The selected upgrade's description.
    std::wstring GetBonusText() const;
    /// The price of the selected upgrade's next level.
    std::wstring GetPrice() const;
    /// The label beside the price.
    std::wstring GetPriceLabel() const;
    /// The player's crystals as written.
    std::wstring GetCrystalsText() const;

private:
    /// How a text stands on its layout element.
    enum class Placement
    {
        kCentred, ///< centred on the element
        kWrapped, ///< centred on the element, its lines centred and wrapped to its width
        kLeft,    ///< from the element's left edge, vertically centred
    };

    /// A picture of element name on parent, never hit; null (logged) without one. rect gets
    /// the element's rectangle.
    layer::ImageLayer* AddPicture(const std::wstring& name, layer::Layer* parent, base::Rect& rect);
    /// A text of font size on the plate placed on element name; null (logged) without one.
    layer::TextLayer* AddPlacedText(const std::wstring& name, const std::wstring& text, int size, Placement placement);
    /// The seven texts.
    void BuildTexts();
    /// The five level marks on their background.
    void BuildLevelMarks();
    /// The level of the selected upgrade (0 without a progress).
    int SelectedLevel() const;
    /// The price of level of the selected upgrade; -1 without a configuration.
    int PriceOf(int level) const;

    layer::ImageLayer* mTale = nullptr;
    layer::ImageLayer* mPriceIcon = nullptr;
    layer::TextLayer* mTitle = nullptr;
    layer::TextLayer* mBonusTitle = nullptr;
    layer::TextLayer* mBonusText = nullptr;
    layer::TextLayer* mCoinsLabel = nullptr;
    layer::TextLayer* mCoins = nullptr;
    layer::TextLayer* mPrice = nullptr;
    layer::TextLayer* mPriceLabel = nullptr;
    UpgradeWidget* mCarousel = nullptr;
    BrannicButton* mDone = nullptr;
    BrannicButton* mPlus = nullptr;
    std::array<layer::ImageLayer*, kMarks> mMarks{};
    std::unique_ptr<UpgradePageDots> mDots;
    int mSelected = kNoKind;
    bool mReturnToLevel = false;
    int mReturnLevel = 0;
};
