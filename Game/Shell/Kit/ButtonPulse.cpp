#include "Game/Shell/Kit/ButtonPulse.h"

#include "Core/Layer/ImageLayer.h"
#include "Core/Math/StepTowards.h"
#include "Core/Widget/Button.h"
#include "Game/Match3/Common/Easing.h"
#include "Game/Shell/Kit/ButtonRates.h"

#include <algorithm>

namespace
{

constexpr float kPressedShrink = 0.05f; ///< a fully pressed button is this much smaller
constexpr float kGlowHandOver = 0.9f;   ///< the normal look starts to go at this glow

} // namespace

// ---------------------------------------------------------------------------------------------
// Public operations

void ButtonPulse::Step(int state, float dt)
{
    const bool lit = state == widget::Button::STATE_HOVER || state == widget::Button::STATE_PRESSED;
    const bool pressed = state == widget::Button::STATE_PRESSED;
    math::StepTowards(mGlow, ButtonGlowRate * dt, lit ? 1.0f : 0.0f);
    math::StepTowards(mPress, ButtonPressRate * dt, pressed ? 1.0f : 0.0f);
}

float ButtonPulse::NormalAlpha() const
{
    if (mGlow <= kGlowHandOver)
        return 1.0f;
    return std::max(0.0f, 1.0f - (mGlow - kGlowHandOver) * 10.0f);
}

float ButtonPulse::Scale() const
{
    return 1.0f - kPressedShrink * EaseInOutSine(mPress);
}

void ButtonPulse::ApplyScale(layer::Layer& layer) const
{
    const float s = Scale();
    const math::Vector3 scale(s, s, layer.GetScale().z);
    if (scale != layer.GetScale())
        layer.SetScale(scale);
}

void ButtonPulse::Show(layer::ImageLayer* normal, layer::ImageLayer* hover, layer::Layer& scaled) const
{
    if (hover != nullptr)
        hover->SetAlpha(mGlow);
    if (normal != nullptr)
        normal->SetAlpha(NormalAlpha());
    ApplyScale(scaled);
}

bool ButtonPulse::FollowLook(int state, layer::ImageLayer* normal, layer::ImageLayer* hover)
{
    if (state != widget::Button::STATE_NORMAL && state != widget::Button::STATE_HOVER &&
        state != widget::Button::STATE_PRESSED)
        return false;
    const bool hoverShown = state != widget::Button::STATE_NORMAL;
    if (normal != nullptr)
        normal->SetHitTestable(!hoverShown);
    if (hover != nullptr)
        hover->SetHitTestable(hoverShown);
    return true;
}
