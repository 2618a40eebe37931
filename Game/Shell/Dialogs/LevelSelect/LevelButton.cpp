#include "Game/Shell/Dialogs/LevelSelect/LevelButton.h"

#include "Core/Base/LogSite.h"
#include "Core/Layer/ImageLayer.h"
#include "Core/Layer/TextLayer.h"
#include "Core/Math/StepTowards.h"
#include "Game/Shell/Dialogs/LevelSelect/LevelButtonTemplate.h"
#include "Game/Shell/Dialogs/LevelSelect/LevelSelectDialog.h"
#include "Game/Shell/Kit/KitSound.h"

#include <memory>

namespace
{

constexpr float kLetterSpacing = 2.0f;
constexpr float kAppearSlide = 50.0f;  ///< how far a button slides into its place, in pixels
constexpr float kAppearStretch = 0.2f; ///< how much wider than itself a button starts to appear

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction and destruction

LevelButton::LevelButton(LevelSelectDialog* owner) : mOwner(owner)
{
}

LevelButton::~LevelButton() = default;

OBResultEnum LevelButton::Init(const LevelButtonTemplate& look, const resource::ResourcePtr& font,
                               const std::wstring& label, bool locked, int stars, int level)
{
    mLocked = locked;
    mLevel = level;
    mStars = stars;
    Attach(this, false);
    SetLayer(this, false, false);
    GameControlHelper::Init(nullptr, this, static_cast<widget::WidgetHitTestListener*>(this), this, false);
    // The holder carries the looks and the label, and only it shrinks under a press.
    auto holder = std::make_unique<layer::Layer>();
    if (OBResultEnum result = InsertLayer(holder.get(), MODE_PLAIN, nullptr); result != OB_OK)
        return result;
    mHolder = holder.release(); // the helper's now
    if (locked)
    {
        // The locked look swallows the pointer: a locked level never clicks.
        if (OBResultEnum result = AddPart(look, LevelButtonTemplate::PART_LOCKED, MODE_TRAP, mHolder, &mLooks[0]);
            result != OB_OK)
            return result;
        if (OBResultEnum result = AddPart(look, LevelButtonTemplate::PART_LOCK, MODE_NOT_HIT, mHolder, nullptr);
            result != OB_OK)
            return result;
    }
    else
    {
        if (OBResultEnum result = AddPart(look, LevelButtonTemplate::PART_NORMAL, MODE_PLAIN, mHolder, &mLooks[0]);
            result != OB_OK)
            return result;
        if (OBResultEnum result = AddPart(look, LevelButtonTemplate::PART_HOVER, MODE_PLAIN, mHolder, &mLooks[1]);
            result != OB_OK)
            return result;
    }
    std::unique_ptr<layer::ImageLayer> shape = look.MakeLayer(LevelButtonTemplate::PART_SHAPE);
    if (OBResultEnum result = InsertLayer(shape.get(), MODE_NOT_HIT, mHolder); result != OB_OK)
        return result;
    shape.release(); // the helper's now
    if (OBResultEnum result = AddTextLayer(font, label, MODE_NOT_HIT, mHolder, &mLabel); result != OB_OK)
        return result;
    render::TextLayout layout = mLabel->GetLayout();
    layout.letterSpacing = kLetterSpacing;
    mLabel->SetLayout(layout);
    // The tray and its stars stand outside the holder, so a press leaves them as they are; they
    // swallow the pointer.
    if (OBResultEnum result = AddPart(look, LevelButtonTemplate::PART_STAR_BACK, MODE_TRAP, this, nullptr);
        result != OB_OK)
        return result;
    for (int star = 1; star <= stars && star <= 3; ++star)
    {
        if (OBResultEnum result = AddPart(look, LevelButtonTemplate::PART_STAR_1 + star - 1, MODE_TRAP, this, nullptr);
            result != OB_OK)
            return result;
    }
    SetPosition(look.GetPivot());
    mLabel->SnapToPixels();
    return OnStateChanged(widget::Button::STATE_NORMAL);
}

// ---------------------------------------------------------------------------------------------
// Public operations

OBResultEnum LevelButton::Appear(float delay, float duration, bool fromLeft)
{
    if (mAppearing)
    {
        OB_LOG(L"The button of level index %d is still appearing; it does not start again\n", mLevel);
        return OB_FAIL;
    }
    mSavedPosition = GetPosition();
    mAppearProgress = 0.0f;
    mAppearDelay = delay;
    mAppearDuration = duration;
    mFromLeft = fromLeft;
    mAppearing = true;
    SetAlpha(0.0f);
    return SetDisabled(true);
}

OBResultEnum LevelButton::OnUpdate(float dt)
{
    if (!mLocked && mHolder != nullptr)
    {
        mPulse.Step(GetState(), dt);
        mPulse.Show(mLooks[0], mLooks[1], *mHolder);
    }
    return mAppearing ? StepAppear(dt) : OB_OK;
}

OBResultEnum LevelButton::OnStateChanged(int state)
{
    if (!mLocked)
        ButtonPulse::FollowLook(state, mLooks[0], mLooks[1]);
    return OB_OK;
}

OBResultEnum LevelButton::Click()
{
    if (mLocked)
        return OB_OK;
    PlayKitSound(L"button_click");
    if (mOwner == nullptr)
    {
        OB_LOG(L"The button of level index %d belongs to no level select; it opens nothing\n", mLevel);
        return OB_FAIL;
    }
    return mOwner->OpenLevelStart(mLevel);
}

const widget::TypeId& LevelButton::GetTypeId() const
{
    return ClassTypeId();
}

widget::TypeId& LevelButton::ClassTypeId()
{
    static widget::TypeId sId(widget::Button::ClassTypeId());
    return sId;
}

// ---------------------------------------------------------------------------------------------
// Private helpers

OBResultEnum LevelButton::AddPart(const LevelButtonTemplate& look, int part, int mode, layer::Layer* parent,
                                  layer::ImageLayer** out)
{
    std::unique_ptr<layer::ImageLayer> made = look.MakeLayer(static_cast<LevelButtonTemplate::Part>(part));
    if (mode == MODE_PLAIN)
        made->SetHitTestListener(static_cast<widget::WidgetHitTestListener*>(this));
    if (OBResultEnum result = AddLayer(made.get(), mode, parent); result != OB_OK)
        return result;
    layer::ImageLayer* added = made.release(); // the helper's now
    if (out != nullptr)
        *out = added;
    return OB_OK;
}

OBResultEnum LevelButton::StepAppear(float dt)
{
    // The delay runs out first; then the button comes in.
    if (!math::StepTowards(mAppearDelay, dt, 0.0f))
        return OB_OK;
    const float step = mAppearDuration > 0.0f ? dt / mAppearDuration : 1.0f;
    const bool arrived = math::StepTowards(mAppearProgress, step, 1.0f);
    const float left = 1.0f - mAppearProgress;
    SetAlpha(mAppearProgress);
    SetScaleX(1.0f + kAppearStretch * left);
    SetX(mSavedPosition.x + left * (mFromLeft ? -kAppearSlide : kAppearSlide));
    if (!arrived)
        return OB_OK;
    mAppearing = false;
    return SetDisabled(false);
}
