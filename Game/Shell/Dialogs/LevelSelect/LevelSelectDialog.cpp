#include "Game/Shell/Dialogs/LevelSelect/LevelSelectDialog.h"

#include "Core/Base/ImageInfo.h"
#include "Core/Base/LogSite.h"
#include "Core/Base/WFormat.h"
#include "Core/File/ImageContainer.h"
#include "Core/Layer/ImageLayer.h"
#include "Core/Layer/TextLayer.h"
#include "Core/Math/StepTowards.h"
#include "Core/Render/Align.h"
#include "Core/Render/Image.h"
#include "Core/Render/Render.h"
#include "Framework/GuiDefaults.h"
#include "Framework/LayoutLayers.h"
#include "Game/Match3/Common/Easing.h"
#include "Game/Match3/Config/GameConfig.h"
#include "Game/Match3/Config/GameProfile.h"
#include "Game/Shell/Dialogs/DialogNames.h"
#include "Game/Shell/Dialogs/DialogNavigator.h"
#include "Game/Shell/Dialogs/LevelSelect/ClusterLock.h"
#include "Game/Shell/Dialogs/LevelSelect/LevelButton.h"
#include "Game/Shell/Kit/ButtonWithHide.h"
#include "Game/Shell/Kit/ShellFont.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <vector>

namespace
{

constexpr int kTitleFont = 42;
constexpr int kStarsFont = 32;
constexpr int kButtonFont = 32;
constexpr int kLevelFont = 42;
constexpr float kArrowFadeTime = 0.5f;
constexpr float kLockFadeTime = 0.25f;
constexpr float kPageFadeRate = 4.0f;        ///< the page's alpha runs 1 → 0 → 1 at this rate a second
constexpr float kAppearSpread = 0.3f / 7.0f; ///< the delay between the columns' appearances
constexpr float kAppearDuration = 0.2f;
constexpr int kStarsOfChapter = 3 * GameConfig::kClusterSize;

/// The element name of the layout's picture, title or button.
const base::ImageInfo* Element(const file::ImageContainer* folder, const std::wstring& name)
{
    const base::ImageInfo* info = folder != nullptr ? folder->GetImageInfo(name) : nullptr;
    if (info == nullptr)
        OB_LOG(L"The level select's layout has no element '%s'\n", name);
    return info;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction and destruction

LevelSelectDialog::LevelSelectDialog()
{
    SetName(DialogNames::kLevelSelect);
}

LevelSelectDialog::~LevelSelectDialog()
{
    // The buttons show the template's pictures: they go first.
    RemoveAllChildren(true, true);
}

OBResultEnum LevelSelectDialog::Build()
{
    const GameProfile* profile = GameProfile::Current();
    if (profile == nullptr || GameConfig::Current() == nullptr)
    {
        OB_LOG(L"The level select needs the game's configuration and the player's progress; it is not built\n");
        return OB_FAIL;
    }
    if (OBResultEnum result =
            Open(L"data/gui/level_select", this, static_cast<widget::WidgetHitTestListener*>(this), nullptr);
        result != OB_OK)
        return result;
    if (OBResultEnum result = AddImageLayer(L"back", MODE_NOT_HIT, nullptr, nullptr); result != OB_OK)
        return result;
    mCurrent = mTarget = StartChapter(*profile);
    if (OBResultEnum result = BuildChapter(); result != OB_OK)
        return result;
    if (OBResultEnum result = BuildButtons(); result != OB_OK)
        return result;
    return BuildPageArea();
}

// ---------------------------------------------------------------------------------------------
// Public operations

OBResultEnum LevelSelectDialog::OnUpdate(float dt)
{
    if (mTarget != mCurrent)
    {
        if (math::StepTowards(mPageAlpha, kPageFadeRate * dt, 0.0f))
        {
            mCurrent = mTarget;
            if (OBResultEnum result = RefreshChapter(); result != OB_OK)
                return result;
            if (mLock != nullptr)
                mLock->Refresh(mCurrent);
            // A save that fails is logged by the progress; the page goes on.
            if (GameProfile* profile = GameProfile::Current())
                profile->SetLastCluster(mCurrent);
        }
        ShowPageAlpha(EaseInSine(mPageAlpha));
    }
    else if (mPageAlpha != 1.0f)
    {
        math::StepTowards(mPageAlpha, kPageFadeRate * dt, 1.0f);
        ShowPageAlpha(EaseOutSine(mPageAlpha));
    }
    if (mLock != nullptr)
        mLock->Update(dt);
    return DropReplacedButtons();
}

OBResultEnum LevelSelectDialog::OnClick(widget::Button* button)
{
    if (button == nullptr)
        return OB_OK;
    if (button == mMenuButton)
        return EndDialog(true);
    if (button == mRightArrow)
        return Page(1);
    if (button == mLeftArrow)
        return Page(-1);
    if (button != mUpgradesButton)
        return OB_OK;
    DialogNavigator* navigator = DialogNavigator::Current();
    if (navigator == nullptr)
    {
        OB_LOG(L"The level select cannot open the upgrade shop: there is no dialog navigator\n");
        return OB_FAIL;
    }
    return navigator->ShowUpgrades(this);
}

OBResultEnum LevelSelectDialog::OpenLevelStart(int level)
{
    DialogNavigator* navigator = DialogNavigator::Current();
    if (navigator == nullptr)
    {
        OB_LOG(L"The level select cannot open level index %d: there is no dialog navigator\n", level);
        return OB_FAIL;
    }
    return navigator->ShowLevelStart(level, this);
}

int LevelSelectDialog::StartChapter(const GameProfile& profile)
{
    int chapter = std::clamp(profile.GetLastCluster(), 0, GameConfig::kClusterCount - 1);
    while (chapter != 0 && profile.IsClusterLocked(chapter))
        --chapter;
    return chapter;
}

bool LevelSelectDialog::IsLevelLocked(const GameProfile& profile, const GameConfig* config, int level)
{
    if (level < 0 || profile.IsClusterLocked(level / GameConfig::kClusterSize))
        return true;
    // The first level without a record is the next one to play, and open.
    if (level > profile.GetStoredLevelCount())
        return true;
    return config == nullptr || config->GetLevel(level) == nullptr;
}

LevelButton* LevelSelectDialog::GetButton(int position) const
{
    return position >= 0 && position < kPageSize ? mSlots[static_cast<std::size_t>(position)] : nullptr;
}

// ---------------------------------------------------------------------------------------------
// Private helpers

OBResultEnum LevelSelectDialog::BuildChapter()
{
    auto picture = std::make_unique<layer::ImageLayer>();
    if (OBResultEnum result = AddLayer(picture.get(), MODE_NOT_HIT, nullptr); result != OB_OK)
        return result;
    mPicture = picture.release(); // the helper's now
    if (OBResultEnum result = AddPicture(L"title", mTitleImage); result != OB_OK)
        return result;
    const base::ImageInfo* title = Element(GetFolder(), L"chapter_title");
    if (title == nullptr)
        return OB_FAIL;
    // Centred on the area, standing on its bottom edge.
    mTitleAnchor = math::Vector3(static_cast<float>(title->rect.x + title->rect.w / 2),
                                 static_cast<float>(title->rect.y + title->rect.h), 0.0f);
    if (OBResultEnum result =
            AddLabel(kTitleFont, mTitleAnchor, render::ALIGN_HCENTER, render::ALIGN_BOTTOM, 3.0f, mChapterTitle);
        result != OB_OK)
        return result;
    if (OBResultEnum result = AddPicture(L"stars", mStarsImage); result != OB_OK)
        return result;
    const base::ImageInfo* stars = Element(GetFolder(), L"1_60");
    if (stars == nullptr)
        return OB_FAIL;
    mStarsAnchor =
        math::Vector3(static_cast<float>(stars->rect.x), static_cast<float>(stars->rect.y + stars->rect.h / 2), 0.0f);
    if (OBResultEnum result =
            AddLabel(kStarsFont, mStarsAnchor, render::ALIGN_LEFT, render::ALIGN_VCENTER, 2.0f, mStarsText);
        result != OB_OK)
        return result;
    return RefreshChapter();
}

OBResultEnum LevelSelectDialog::BuildButtons()
{
    if (OBResultEnum result = AddLabelledButton(L"menu", L"LevelSelectMainMenu", kButtonFont, this, mMenuButton);
        result != OB_OK)
        return result;
    if (OBResultEnum result =
            AddLabelledButton(L"upgrades", L"LevelSelectUpgrades", kButtonFont, this, mUpgradesButton);
        result != OB_OK)
        return result;
    BrannicButton* arrow = nullptr;
    if (OBResultEnum result = AdoptButton(std::make_unique<ButtonWithHide>(kArrowFadeTime, mCurrent == 0),
                                          L"arrow_left/in", L"arrow_left/ac", L"arrow_left/sh", this, arrow);
        result != OB_OK)
        return result;
    mLeftArrow = static_cast<ButtonWithHide*>(arrow);
    if (OBResultEnum result =
            AdoptButton(std::make_unique<ButtonWithHide>(kArrowFadeTime, mCurrent + 1 >= GameConfig::kClusterCount),
                        L"arrow_right/in", L"arrow_right/ac", L"arrow_right/sh", this, arrow);
        result != OB_OK)
        return result;
    mRightArrow = static_cast<ButtonWithHide*>(arrow);
    return OB_OK;
}

OBResultEnum LevelSelectDialog::BuildPageArea()
{
    // The veil marks the page's area; it is added last, so that it lies over the page.
    auto lock = std::make_unique<ClusterLock>(kLockFadeTime);
    if (OBResultEnum result =
            lock->Init(GetFolder(), this, static_cast<widget::WidgetHitTestListener*>(this), mCurrent);
        result != OB_OK)
        return result;
    if (OBResultEnum result = mTemplate.Load(GetFolder(), gui::GuiDefaults::GetRender()); result != OB_OK)
        return result;
    mGridStep = GridStep(mTemplate, *lock->GetVeil());
    auto buttons = std::make_unique<layer::Layer>();
    if (OBResultEnum result = AddLayer(buttons.get(), MODE_PLAIN, nullptr); result != OB_OK)
        return result;
    mButtons = buttons.release(); // the helper's now
    if (OBResultEnum result = BuildPage(mCurrent, false, false); result != OB_OK)
        return result;
    if (OBResultEnum result = AddLayer(lock.get(), MODE_NOT_HIT, nullptr); result != OB_OK)
        return result;
    mLock = lock.release(); // the helper's now
    return OB_OK;
}

math::Vector3 LevelSelectDialog::GridStep(const LevelButtonTemplate& look, const layer::ImageLayer& area)
{
    // Seven columns and three rows with equal margins inside the area: the first button's
    // margins, left and top, are kept on the right and at the bottom.
    const math::Vector3& corner = area.GetPosition();
    const float width = area.GetImage() != nullptr ? static_cast<float>(area.GetImage()->GetWidth()) : 0.0f;
    const float height = area.GetImage() != nullptr ? static_cast<float>(area.GetImage()->GetHeight()) : 0.0f;
    const math::Vector3& pivot = look.GetPivot();
    const float top = pivot.y + look.GetOffset(LevelButtonTemplate::PART_NORMAL).y;
    const float buttonHeight = look.GetOffset(LevelButtonTemplate::PART_STAR_BACK).y +
                               static_cast<float>(look.GetHeight(LevelButtonTemplate::PART_STAR_BACK)) -
                               look.GetOffset(LevelButtonTemplate::PART_NORMAL).y;
    const float column = (corner.x + width - (pivot.x - corner.x) - pivot.x) / static_cast<float>(kColumns - 1);
    const float row = ((corner.y + height - (top - corner.y) - buttonHeight) - top) * 0.5f;
    return math::Vector3(column, row, 0.0f);
}

OBResultEnum LevelSelectDialog::BuildPage(int chapter, bool animate, bool fromLeft)
{
    for (LevelButton*& button : mSlots)
    {
        if (button != nullptr)
            button->MarkReplaced();
        button = nullptr;
    }
    const GameProfile* profile = GameProfile::Current();
    if (profile == nullptr)
    {
        OB_LOG(L"The level select has no player's progress to show the levels of chapter index %d by\n", chapter);
        return OB_FAIL;
    }
    const GameConfig* config = GameConfig::Current();
    const resource::ResourcePtr font = GetShellFont(kLevelFont);
    math::Vector3 offset;
    for (int position = 0; position < kPageSize; ++position)
    {
        const int column = position % kColumns;
        const int level = chapter * GameConfig::kClusterSize + position;
        const bool locked = IsLevelLocked(*profile, config, level);
        const std::wstring label = gui::GetGuiText(base::WFormat(L"LevelSelectLevel%d").Arg(position + 1).GetResult());
        auto button = std::make_unique<LevelButton>(this);
        if (OBResultEnum result =
                button->Init(mTemplate, font, label, locked, locked ? 0 : profile->GetLevelStars(level), level);
            result != OB_OK)
            return result;
        button->SetPosition(button->GetPosition() + math::Vector3(std::ceil(offset.x), std::ceil(offset.y), 0.0f));
        if (OBResultEnum result = AttachChild(button.get(), mButtons); result != OB_OK)
            return result;
        LevelButton* added = button.release(); // the dialog's now
        mSlots[static_cast<std::size_t>(position)] = added;
        if (animate)
        {
            // The column nearest the side the page comes from appears first.
            const int order = fromLeft ? column : kColumns - 1 - column;
            if (OBResultEnum result =
                    added->Appear(static_cast<float>(order) * kAppearSpread, kAppearDuration, fromLeft);
                result != OB_OK)
                return result;
        }
        offset.x += mGridStep.x;
        if (column == kColumns - 1)
        {
            offset.x = 0.0f;
            offset.y += mGridStep.y;
        }
    }
    return OB_OK;
}

OBResultEnum LevelSelectDialog::RefreshChapter()
{
    const int number = mCurrent + 1;
    if (OBResultEnum result = LoadImage(*mPicture, base::WFormat(L"pictures/chapter_%d").Arg(number).GetResult());
        result != OB_OK)
        return result;
    SetLabelText(*mChapterTitle, mTitleAnchor,
                 gui::GetGuiText(base::WFormat(L"LevelSelectChapter%d").Arg(number).GetResult()));
    const GameProfile* profile = GameProfile::Current();
    const int stars = profile != nullptr ? profile->GetClusterStars(mCurrent) : 0;
    SetLabelText(*mStarsText, mStarsAnchor, base::WFormat(L"%d/%d").Arg(stars).Arg(kStarsOfChapter).GetResult());
    return OB_OK;
}

OBResultEnum LevelSelectDialog::LoadImage(layer::ImageLayer& image, const std::wstring& name)
{
    render::Render* render = gui::GuiDefaults::GetRender();
    std::unique_ptr<render::Image> picture;
    base::ImageInfo info;
    if (render == nullptr || render->CreateImage(name, GetFolder(), picture, &info) != OB_OK || picture == nullptr)
    {
        OB_LOG(L"The level select's picture '%s' cannot be made\n", name);
        return OB_FAIL;
    }
    image.SetImage(picture.release(), true);
    image.SetPosition({static_cast<float>(info.rect.x), static_cast<float>(info.rect.y), 0.0f});
    return OB_OK;
}

OBResultEnum LevelSelectDialog::AddPicture(const std::wstring& name, layer::ImageLayer*& out)
{
    auto image = std::make_unique<layer::ImageLayer>();
    if (OBResultEnum result = LoadImage(*image, name); result != OB_OK)
        return result;
    if (OBResultEnum result = AddLayer(image.get(), MODE_NOT_HIT, nullptr); result != OB_OK)
        return result;
    out = image.release(); // the helper's now
    return OB_OK;
}

OBResultEnum LevelSelectDialog::AddLabel(int size, const math::Vector3& position, int horizontal, int vertical,
                                         float spacing, layer::TextLayer*& out)
{
    auto text = std::make_unique<layer::TextLayer>(GetShellFont(size), std::wstring());
    render::TextLayout layout = text->GetLayout();
    layout.letterSpacing = spacing;
    text->SetLayout(layout);
    text->SetAlign(horizontal, vertical);
    text->SetPosition(position);
    if (OBResultEnum result = AddLayer(text.get(), MODE_NOT_HIT, nullptr); result != OB_OK)
        return result;
    out = text.release(); // the helper's now
    return OB_OK;
}

void LevelSelectDialog::SetLabelText(layer::TextLayer& label, const math::Vector3& anchor, const std::wstring& text)
{
    label.SetText(text);
    label.SetPosition(anchor);
    label.SnapToPixels();
}

void LevelSelectDialog::ShowPageAlpha(float alpha)
{
    for (layer::Layer* shown :
         std::initializer_list<layer::Layer*>{mPicture, mTitleImage, mChapterTitle, mStarsImage, mStarsText})
    {
        if (shown != nullptr)
            shown->SetAlpha(alpha);
    }
    if (mLock != nullptr)
        mLock->SetTextAlpha(alpha);
}

OBResultEnum LevelSelectDialog::Page(int step)
{
    const int target = mTarget + step;
    if (target < 0 || target >= GameConfig::kClusterCount)
        return OB_OK; // its arrow is hidden: there is no chapter to page to
    mTarget = target;
    if (mLock != nullptr)
        mLock->SetCluster(mTarget);
    const bool forward = step > 0;
    ButtonWithHide* ahead = forward ? mRightArrow : mLeftArrow;
    ButtonWithHide* behind = forward ? mLeftArrow : mRightArrow;
    const bool atEnd = forward ? mTarget + 1 >= GameConfig::kClusterCount : mTarget == 0;
    if (atEnd)
    {
        if (OBResultEnum result = ahead->Hide(); result != OB_OK)
            return result;
    }
    if (OBResultEnum result = behind->Show(); result != OB_OK)
        return result;
    return BuildPage(mTarget, true, forward);
}

OBResultEnum LevelSelectDialog::DropReplacedButtons()
{
    std::vector<LevelButton*> replaced;
    for (widget::Widget* child : GetChildren())
    {
        if (child->GetTypeId().IsKindOf(LevelButton::ClassTypeId()) && static_cast<LevelButton*>(child)->IsReplaced())
            replaced.push_back(static_cast<LevelButton*>(child));
    }
    for (LevelButton* button : replaced)
    {
        if (OBResultEnum result = RemoveChild(button); result != OB_OK)
            return result;
        std::unique_ptr<LevelButton> gone(button);
    }
    return OB_OK;
}
