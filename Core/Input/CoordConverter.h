#pragma once

#include "Core/Math/Vector2.h"

namespace input
{

/// Maps window coordinates to game coordinates.
class CoordConverter
{
public:
    virtual ~CoordConverter() = default;

    /// The game point at a point of the window's client area.
    virtual math::Vector2 WindowToGame(const math::Vector2& window) = 0;

    /// The point turned for a screen orientation mode.
    virtual math::Vector2 ApplyOrientation(const math::Vector2& point, int mode) = 0;
};

} // namespace input
