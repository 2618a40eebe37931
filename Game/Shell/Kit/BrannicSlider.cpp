#include "Game/Shell/Kit/BrannicSlider.h"

#include "Core/Base/ImageInfo.h"
#include "Core/Base/LogSite.h"
#include "Core/Layer/ImageLayer.h"
#include "Core/Layer/ParticlesLayer.h"
#include "Core/Math/StepTowards.h"
#include "Core/Render/Image.h"
#include "Core/Render/ParticleEmitter.h"
#include "Core/Render/ParticleSystem.h"
#include "Core/Render/Render.h"
#include "Core/Widget/MouseCapture.h"
#include "Core/Widget/TrapHitTestListener.h"
#include "Framework/GuiDefaults.h"
#include "Game/Match3/Common/Easing.h"
#include "Game/Shell/Kit/KitSound.h"
#include "Game/Shell/Kit/SliderLayer.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace
{

constexpr float kKnobInset = 2.0f;        ///< the knob's pivot lies this far left of its middle
constexpr float kKnobSqueezeRate = 10.0f; ///< the held knob shrinks at this rate a second
constexpr float kKnobSqueeze = 0.05f;     ///< a held knob is this much smaller
constexpr int kEffectLooping = 1;
constexpr int kKeepParticles = 1; ///< moving the effect leaves its particles behind

/// The effect layer over the knob: "scroll", looping, stopped until the slider is active; without
/// an emitter (logged) when the particle library lacks the effect.
layer::ParticlesLayer* MakeScrollEffect()
{
    auto* effect = new layer::ParticlesLayer();
    render::ParticleSystem* system = render::ParticleSystem::Instance();
    std::unique_ptr<render::ParticleEmitter> emitter =
        system->GetTemplate("scroll") != nullptr ? system->CreateEmitter("scroll") : nullptr;
    if (emitter == nullptr)
    {
        OB_LOG(L"The slider's effect 'scroll' is not in the particle library; the slider has none\n");
        return effect;
    }
    emitter->SetLoopMode(kEffectLooping);
    effect->SetEmitter(emitter.release(), true);
    return effect;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction and destruction

BrannicSlider::BrannicSlider() : widget::WidgetMediator(this)
{
    SetListener(this, true);
}

BrannicSlider::~BrannicSlider() = default;

OBResultEnum BrannicSlider::Build(file::ImageContainer* folder, const std::wstring& bar, const std::wstring& knob,
                                  const std::wstring& frame)
{
    SetLayer(this, false, false);
    widget::WidgetHitTestListener* listener = this;
    GameControlHelper::Init(folder, this, listener, nullptr, false);
    SetHitTestListener(listener);

    auto barLayer = std::make_unique<SliderLayer>();
    base::Rect barRect;
    if (OBResultEnum result = MakePicture(bar, *barLayer, barRect); result != OB_OK)
        return result;
    base::Rect frameRect;
    layer::ImageLayer* frameLayer = nullptr;
    if (OBResultEnum result = CreateImageLayer(frame, frameRect, frameLayer); result != OB_OK)
        return result;
    std::unique_ptr<layer::ImageLayer> frameOwner(frameLayer);
    auto knobLayer = std::make_unique<layer::ImageLayer>();
    base::Rect knobRect;
    if (OBResultEnum result = MakePicture(knob, *knobLayer, knobRect); result != OB_OK)
        return result;

    mBar = barLayer.release();
    mBar->SetSourceRect(0.0f, 0.0f, static_cast<float>(barRect.w), static_cast<float>(barRect.h));
    mFrame = frameOwner.release();
    mKnob = knobLayer.release();
    mKnob->SetPosition({kKnobInset - static_cast<float>(knobRect.w / 2), -static_cast<float>(knobRect.h / 2), 0.0f});
    mPivot = new layer::Layer();
    mPivot->SetPosition({static_cast<float>(knobRect.x + knobRect.w / 2) - kKnobInset,
                         static_cast<float>(knobRect.y + knobRect.h / 2), 0.0f});
    CentreOn(barRect, frameRect, knobRect);
    mFrame->SetHitTestListener(GetTrapListener());

    mKnobHalfWidth = static_cast<float>(knobRect.w / 2);
    mKnobMinX = mBar->GetPosition().x + mKnobHalfWidth;
    mKnobMaxX = mKnobMinX + static_cast<float>(barRect.w - knobRect.w) - kKnobInset;
    if (mKnobMaxX <= mKnobMinX)
    {
        OB_LOG(L"The slider bar '%s' is not wider than its knob plus 2 pixels; the slider keeps its value\n", bar);
        mKnobMaxX = mKnobMinX;
    }
    AddEffect();
    return ChangeValue(GetMax(), true);
}

// ---------------------------------------------------------------------------------------------
// Knob and value

float BrannicSlider::ClampKnobX(float x) const
{
    return std::clamp(x, mKnobMinX, mKnobMaxX);
}

void BrannicSlider::SetKnobX(float x)
{
    if (mPivot == nullptr)
        return;
    mPivot->SetX(x);
    mBar->SetSourceRect(0.0f, 0.0f, x - mBar->GetPosition().x, static_cast<float>(mBar->GetImage()->GetHeight()));
    if (render::ParticleEmitter* emitter = mParticles != nullptr ? mParticles->GetEmitter() : nullptr)
        emitter->SetPosition(x, mPivot->GetPosition().y, kKeepParticles);
}

float BrannicSlider::GetKnobX() const
{
    return mPivot != nullptr ? mPivot->GetPosition().x : 0.0f;
}

float BrannicSlider::ValueAt(float x) const
{
    if (mKnobMaxX <= mKnobMinX)
        return GetValue();
    return GetMin() + (GetMax() - GetMin()) * (x - mKnobMinX) / (mKnobMaxX - mKnobMinX);
}

OBResultEnum BrannicSlider::UpdateView()
{
    const float range = GetMax() - GetMin();
    const float fraction = range != 0.0f ? (GetValue() - GetMin()) / range : 0.0f;
    SetKnobX(ClampKnobX(mKnobMinX + (mKnobMaxX - mKnobMinX) * fraction));
    return OB_OK;
}

// ---------------------------------------------------------------------------------------------
// Pointer

void BrannicSlider::FillCapture(const math::Vector3& point, widget::MouseCapture& capture)
{
    const layer::Layer* pressed = GetHitLayer();
    if (pressed != nullptr && pressed == mBar)
    {
        mDragging = true;
        mGlideStart = GetKnobX();
        mGlideTarget = ClampKnobX(point.x);
        mGlideDuration = std::fabs(mGlideTarget - mGlideStart) / kGlideSpeed;
        mGlideElapsed = 0.0f;
        mGrabOffset = 0.0f;
    }
    else if (pressed != nullptr && pressed == mKnob)
    {
        mDragging = true;
        mGlideDuration = 0.0f;
        mGlideElapsed = 0.0f;
        mGrabOffset = point.x - GetKnobX();
    }
    // Points of the capture come in the control's own coordinates, those of the knob's pivot.
    capture.Set(this, this, point, false);
}

OBResultEnum BrannicSlider::OnCaptureMouseDrag(widget::MouseCapture& capture, const math::Vector3& point)
{
    if (OBResultEnum result = WidgetListener::OnCaptureMouseDrag(capture, point); result != OB_OK)
        return result;
    if (!mDragging)
        return OB_OK;
    const float x = ClampKnobX(point.x - mGrabOffset);
    if (IsGliding())
    {
        mGlideTarget = x;
        return OB_OK;
    }
    SetKnobX(x);
    return MoveValue(ValueAt(x), false);
}

OBResultEnum BrannicSlider::OnCaptureMouseUp(widget::MouseCapture& capture, const math::Vector3& point, int button)
{
    if (OBResultEnum result = WidgetListener::OnCaptureMouseUp(capture, point, button); result != OB_OK)
        return result;
    const bool commit = mDragging && !IsGliding();
    mDragging = false;
    if (!commit)
        return OB_OK; // a glide still running takes the value at its end
    const float x = ClampKnobX(point.x - mGrabOffset);
    SetKnobX(x);
    return Commit(ValueAt(x));
}

OBResultEnum BrannicSlider::OnUpdate(float dt)
{
    render::ParticleEmitter* emitter = mParticles != nullptr ? mParticles->GetEmitter() : nullptr;
    if (emitter != nullptr)
        emitter->Update(dt);
    const bool active = IsHovered() || IsCaptured() || IsGliding();
    if (active != mEmitting)
    {
        mEmitting = active;
        if (emitter != nullptr)
            emitter->SetState(active ? render::ParticleEmitter::STATE_PLAYING
                                     : render::ParticleEmitter::STATE_INTERRUPTED);
    }
    math::StepTowards(mKnobPress, kKnobSqueezeRate * dt, mDragging && !IsGliding() ? 1.0f : 0.0f);
    if (mKnob != nullptr)
    {
        const float s = 1.0f - kKnobSqueeze * mKnobPress;
        const math::Vector3 scale(s, s, mKnob->GetScale().z);
        if (scale != mKnob->GetScale())
            mKnob->SetScale(scale);
    }
    return IsGliding() ? StepGlide(dt) : OB_OK;
}

const widget::TypeId& BrannicSlider::GetTypeId() const
{
    return ClassTypeId();
}

widget::TypeId& BrannicSlider::ClassTypeId()
{
    static widget::TypeId sId(widget::Slider::ClassTypeId());
    return sId;
}

// ---------------------------------------------------------------------------------------------
// Private helpers

OBResultEnum BrannicSlider::MakePicture(const std::wstring& name, layer::ImageLayer& layer, base::Rect& rect)
{
    render::Render* render = gui::GuiDefaults::GetRender();
    std::unique_ptr<render::Image> image;
    base::ImageInfo info;
    if (render == nullptr || render->CreateImage(name, GetFolder(), image, &info) != OB_OK)
    {
        OB_LOG(L"The slider's picture '%s' cannot be made\n", name);
        return OB_FAIL;
    }
    layer.SetImage(image.release(), true);
    layer.SetXInt(info.rect.x);
    layer.SetYInt(info.rect.y);
    rect = info.rect;
    return OB_OK;
}

void BrannicSlider::CentreOn(const base::Rect& bar, const base::Rect& frame, const base::Rect& knob)
{
    base::Rect bounds;
    base::Rect::Union(bar, frame, bounds);
    base::Rect::Union(bounds, knob, bounds);
    const math::Vector3 centre(std::floor(static_cast<float>(bounds.x) + static_cast<float>(bounds.w) * 0.5f),
                               std::floor(static_cast<float>(bounds.y) + static_cast<float>(bounds.h) * 0.5f), 0.0f);
    SetPosition(centre);
    for (layer::Layer* part : {static_cast<layer::Layer*>(mBar), static_cast<layer::Layer*>(mFrame), mPivot})
    {
        part->SetPosition(part->GetPosition() - centre);
        AddLayer(part, MODE_PLAIN, this);
    }
    AddLayer(mKnob, MODE_PLAIN, mPivot);
}

void BrannicSlider::AddEffect()
{
    mParticles = MakeScrollEffect();
    AddLayer(mParticles, MODE_NOT_HIT, this);
}

OBResultEnum BrannicSlider::StepGlide(float dt)
{
    if (!math::StepTowards(mGlideElapsed, dt, mGlideDuration))
    {
        const float x = mGlideStart + (mGlideTarget - mGlideStart) * EaseInOutSine(mGlideElapsed / mGlideDuration);
        SetKnobX(x);
        return MoveValue(ValueAt(x), false);
    }
    mGlideElapsed = 0.0f;
    mGlideDuration = 0.0f;
    SetKnobX(mGlideTarget);
    if (mDragging)
        return MoveValue(ValueAt(mGlideTarget), false); // the release takes the value
    return Commit(ValueAt(mGlideTarget));
}

OBResultEnum BrannicSlider::Commit(float value)
{
    if (OBResultEnum result = ChangeValue(value, false); result != OB_OK)
        return result;
    PlayKitSound(L"button_click");
    return OB_OK;
}
