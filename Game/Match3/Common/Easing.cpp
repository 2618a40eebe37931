#include "Game/Match3/Common/Easing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{

/// t held within 0..1.
float Clamp01(float t)
{
    return std::clamp(t, 0.0f, 1.0f);
}

constexpr float kPi = std::numbers::pi_v<float>;

} // namespace

float EaseOutSine(float t)
{
    return std::sin(Clamp01(t) * kPi / 2.0f);
}

float EaseInOutSine(float t)
{
    return 0.5f - 0.5f * std::cos(Clamp01(t) * kPi);
}

float EaseInSine(float t)
{
    return 1.0f - std::cos(Clamp01(t) * kPi / 2.0f);
}
