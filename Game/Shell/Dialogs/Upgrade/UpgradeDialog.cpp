#include "Game/Shell/Dialogs/Upgrade/UpgradeDialog.h"

#include "Core/Base/ImageInfo.h"
#include "Core/Base/LogSite.h"
#include "Core/Base/Rect.h"
#include "Core/File/ImageContainer.h"
#include "Core/Layer/ImageLayer.h"
#include "Core/Layer/TextLayer.h"
#include "Core/Render/Align.h"
#include "Core/Sound/SoundEffects.h"
#include "Framework/LayoutLayers.h"
#include "Game/Match3/Config/GameConfig.h"
#include "Game/Match3/Config/GameProfile.h"
#include "Game/Shell/Dialogs/DialogNames.h"
#include "Game/Shell/Dialogs/DialogNavigator.h"
#include "Game/Shell/Dialogs/TutorialTrigger.h"
#include "Game/Shell/Dialogs/Upgrade/UpgradePageDots.h"
#include "Game/Shell/Dialogs/Upgrade/UpgradeWidget.h"
#include "Game/Shell/Kit/BrannicButton.h"
#include "Game/Shell/Kit/ShellFont.h"

#include <string>

namespace
{

constexpr int kMarkStep = 29; ///< level marks stand this many pixels apart

/// Shows text on line (when there is one), leaving a line that shows it already untouched.
void ShowText(layer::TextLayer* line, const std::wstring& text)
{
    if (line != nullptr && line->GetText() != text)
        line->SetText(text);
}

/// The text of line; empty without one.
std::wstring TextOf(const layer::TextLayer* line)
{
    return line != nullptr ? line->GetText() : std::wstring();
}

/// The player's progress; null when none is published.
GameProfile* Progress()
{
    return GameProfile::Current();
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction and destruction

UpgradeDialog::UpgradeDialog()
{
    SetName(DialogNames::kUpgrade);
}

// The dots and then the widgets go before the plate they lie on, which goes with the layout's
// other layers.
UpgradeDialog::~UpgradeDialog() = default;

void UpgradeDialog::SetReturnLevel(int level)
{
    mReturnToLevel = true;
    mReturnLevel = level;
}

OBResultEnum UpgradeDialog::Build()
{
    if (OBResultEnum result =
            Open(L"data/gui/upgrade", this, static_cast<widget::WidgetHitTestListener*>(this), nullptr);
        result != OB_OK)
        return result;
    // The plate takes the presses that miss everything on it.
    base::Rect rect;
    layer::ImageLayer* tale = nullptr;
    if (OBResultEnum result = CreateImageLayer(L"tale", rect, tale); result != OB_OK)
        return result;
    std::unique_ptr<layer::ImageLayer> plate(tale);
    if (OBResultEnum result = AddLayer(plate.get(), MODE_PLAIN, nullptr); result != OB_OK)
        return result;
    mTale = plate.release(); // the helper's now
    if (GameConfig::Current() == nullptr || Progress() == nullptr)
        OB_LOG(L"The upgrade shop has no published configuration or progress: it shows no prices and sells "
               L"nothing\n");
    mPriceIcon = AddPicture(L"price_icon", mTale, rect);
    mDots = std::make_unique<UpgradePageDots>(*GetFolder(), *mTale);
    BuildTexts();
    UpdateCrystals();
    auto carousel = std::make_unique<UpgradeWidget>(*GetFolder(), this);
    if (AttachChild(carousel.get(), mTale) == OB_OK)
        mCarousel = carousel.release();
    // A button that cannot be made is logged where it fails and left incomplete.
    AddButton(L"done/in", L"done/ac", L"done/sh", this, mDone);
    AddButton(L"level/plus_in", L"level/plus_ac", L"level/plus_sh", this, mPlus);
    BuildLevelMarks();
    return OB_OK;
}

// ---------------------------------------------------------------------------------------------
// Showing, the frame and the buttons

OBResultEnum UpgradeDialog::OnShown()
{
    if (OBResultEnum result = BrannicDialog::OnShown(); result != OB_OK)
        return result;
    ShowFirstTutorial();
    return OB_OK;
}

OBResultEnum UpgradeDialog::OnUpdate(float /*dt*/)
{
    UpdateCrystals();
    return OB_OK;
}

OBResultEnum UpgradeDialog::OnClick(widget::Button* button)
{
    if (button == nullptr)
        return OB_OK;
    if (button == mPlus)
        return BuyUpgrade();
    if (button != mDone)
        return OB_OK;
    DialogNavigator* navigator = DialogNavigator::Current();
    if (navigator == nullptr)
    {
        OB_LOG(L"The upgrade shop cannot be left: there is no dialog navigator\n");
        return OB_FAIL;
    }
    return mReturnToLevel ? navigator->ShowLevelStart(mReturnLevel, this) : navigator->ShowLevelSelect(this);
}

// ---------------------------------------------------------------------------------------------
// The selected upgrade and the purchase

void UpgradeDialog::SelectKind(int kind)
{
    mSelected = kind;
    std::wstring title;
    std::wstring text;
    std::wstring price;
    if (kind >= 0 && kind < kNoKind)
    {
        const int level = SelectedLevel();
        const std::wstring id = std::to_wstring(kind);
        title = gui::GetGuiText(L"LevelSelectBonusTitle" + id);
        text = gui::GetGuiText(L"LevelSelectBonus" + id + L"_" + std::to_wstring(level));
        const int next = level < kTopLevel ? PriceOf(level + 1) : 0;
        if (next > 0)
            price = std::to_wstring(next);
        ShowText(mPriceLabel, gui::GetGuiText(level == kTopLevel ? L"FullBonusPriceText" : L"BonusPriceText"));
        if (mPriceIcon != nullptr)
            mPriceIcon->SetVisible(level < kTopLevel);
        UpdateView();
    }
    // Between two upgrades the label, the icon, the marks and the plus button keep their state.
    if (mDots != nullptr)
        mDots->Select(kind);
    ShowText(mBonusTitle, title);
    ShowText(mBonusText, text);
    ShowText(mPrice, price);
    UpdateCrystals();
}

void UpgradeDialog::UpdateView()
{
    if (mSelected < 0 || mSelected >= kNoKind)
        return;
    const int level = SelectedLevel();
    for (int i = 0; i < kMarks; ++i)
    {
        if (mMarks[static_cast<std::size_t>(i)] != nullptr)
            mMarks[static_cast<std::size_t>(i)]->SetVisible(i < level);
    }
    if (mPlus == nullptr)
        return;
    const GameProfile* progress = Progress();
    const int price = level < kTopLevel ? PriceOf(level + 1) : -1;
    const bool affordable = progress != nullptr && price >= 0 && progress->GetCrystals() >= price;
    mPlus->SetVisible(affordable);
    mPlus->SetDisabled(!affordable);
}

void UpgradeDialog::UpdateCrystals()
{
    const GameProfile* progress = Progress();
    ShowText(mCoins, std::to_wstring(progress != nullptr ? progress->GetCrystals() : 0));
}

OBResultEnum UpgradeDialog::BuyUpgrade()
{
    SoundEffects::Instance()->PlayAsIs(L"upgrade_increase");
    const int level = SelectedLevel();
    if (mSelected < 0 || mSelected >= kNoKind || level >= kTopLevel)
        return OB_OK;
    GameProfile* progress = Progress();
    const int price = PriceOf(level + 1);
    OBResultEnum result = OB_OK;
    if (progress == nullptr || price < 0)
    {
        OB_LOG(L"The upgrade shop sells nothing without a published configuration and progress\n");
        result = OB_FAIL;
    }
    else if (progress->GetCrystals() >= price)
    {
        result = progress->BuyUpgrade(mSelected, price);
    }
    UpdateView();
    return result;
}

// ---------------------------------------------------------------------------------------------
// What the shop shows

int UpgradeDialog::CountShownMarks() const
{
    int shown = 0;
    for (const layer::ImageLayer* mark : mMarks)
        shown += mark != nullptr && mark->IsVisible() ? 1 : 0;
    return shown;
}

bool UpgradeDialog::IsPlusShown() const
{
    return mPlus != nullptr && mPlus->IsVisible();
}

bool UpgradeDialog::IsPriceIconShown() const
{
    return mPriceIcon != nullptr && mPriceIcon->IsVisible();
}

std::wstring UpgradeDialog::GetBonusTitle() const
{
    return TextOf(mBonusTitle);
}

std::wstring UpgradeDialog::GetBonusText() const
{
    return TextOf(mBonusText);
}

std::wstring UpgradeDialog::GetPrice() const
{
    return TextOf(mPrice);
}

std::wstring UpgradeDialog::GetPriceLabel() const
{
    return TextOf(mPriceLabel);
}

std::wstring UpgradeDialog::GetCrystalsText() const
{
    return TextOf(mCoins);
}

// ---------------------------------------------------------------------------------------------
// Private helpers

layer::ImageLayer* UpgradeDialog::AddPicture(const std::wstring& name, layer::Layer* parent, base::Rect& rect)
{
    layer::ImageLayer* made = nullptr;
    if (CreateImageLayer(name, rect, made) != OB_OK)
        return nullptr;
    std::unique_ptr<layer::ImageLayer> picture(made);
    if (AddLayer(picture.get(), MODE_NOT_HIT, parent) != OB_OK)
        return nullptr;
    return picture.release(); // the helper's now
}

layer::TextLayer* UpgradeDialog::AddPlacedText(const std::wstring& name, const std::wstring& text, int size,
                                               Placement placement)
{
    const base::ImageInfo* element = GetFolder()->GetImageInfo(name);
    if (element == nullptr)
    {
        OB_LOG(L"The upgrade shop's layout has no element '%s'; its text is left out\n", name);
        return nullptr;
    }
    layer::TextLayer* line = nullptr;
    if (AddTextLayer(GetShellFont(size), text, MODE_NOT_HIT, mTale, &line) != OB_OK)
        return nullptr;
    const base::Rect& area = element->rect;
    const float middleY = static_cast<float>(area.y) + static_cast<float>(area.h) * 0.5f;
    render::TextLayout layout = line->GetLayout();
    if (placement == Placement::kLeft)
    {
        layout.lineAlign = 0;
        line->SetAlign(render::ALIGN_LEFT, render::ALIGN_VCENTER);
        line->SetPosition({static_cast<float>(area.x), middleY, 0.0f});
    }
    else
    {
        layout.lineAlign = 2;
        if (placement == Placement::kWrapped)
            layout.maxWidth = static_cast<float>(area.w);
        line->SetPosition({static_cast<float>(area.x) + static_cast<float>(area.w) * 0.5f, middleY, 0.0f});
    }
    line->SetLayout(layout);
    line->SnapToPixels();
    return line;
}

void UpgradeDialog::BuildTexts()
{
    mTitle = AddPlacedText(L"menu_title", gui::GetGuiText(L"LevelSelectUpgrades"), 42, Placement::kCentred);
    mBonusTitle = AddPlacedText(L"bonus_title_txt", std::wstring(), 32, Placement::kWrapped);
    mBonusText = AddPlacedText(L"bonus_txt", std::wstring(), 24, Placement::kWrapped);
    mCoinsLabel = AddPlacedText(L"player_coins_txt", gui::GetGuiText(L"PlayerCoinsText"), 32, Placement::kCentred);
    mCoins = AddPlacedText(L"player_coins", std::wstring(), 32, Placement::kCentred);
    mPrice = AddPlacedText(L"bonus_cost", std::wstring(), 32, Placement::kLeft);
    mPriceLabel = AddPlacedText(L"bonus_price_txt", gui::GetGuiText(L"BonusPriceText"), 24, Placement::kWrapped);
}

void UpgradeDialog::BuildLevelMarks()
{
    base::Rect back;
    layer::ImageLayer* background = AddPicture(L"level/level_back", mTale, back);
    if (background == nullptr)
        return;
    for (std::size_t i = 0; i < mMarks.size(); ++i)
    {
        base::Rect rect;
        layer::ImageLayer* mark = AddPicture(L"level/full", background, rect);
        if (mark == nullptr)
            return;
        mark->SetPosition({static_cast<float>(rect.x + kMarkStep * static_cast<int>(i) - back.x),
                           static_cast<float>(rect.y - back.y), 0.0f});
        mark->SetVisible(false);
        mMarks[i] = mark;
    }
}

int UpgradeDialog::SelectedLevel() const
{
    const GameProfile* progress = Progress();
    return progress != nullptr ? progress->GetUpgradeLevel(mSelected) : 0;
}

int UpgradeDialog::PriceOf(int level) const
{
    const GameConfig* config = GameConfig::Current();
    return config != nullptr ? config->GetUpgrades().GetCost(mSelected, level) : -1;
}
