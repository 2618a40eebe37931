#pragma once

#include "Core/Math/Matrix4.h"

#include <cstdint>

namespace render
{

/// What the render is started (or switched) with: the back buffer's size and mode, the
/// projection and the mapping of the virtual screen to device pixels.
struct RenderInitParam
{
    std::uint32_t width = 0;      ///< back-buffer width in device pixels
    std::uint32_t height = 0;     ///< back-buffer height in device pixels
    bool windowed = false;        ///< a window rather than the full screen
    bool pixelProjection = false; ///< project pixels of width × height rather than use projection
    math::Matrix4 projection;     ///< the projection when pixelProjection is false
    float viewportScaleX = 1.0f;  ///< device x = virtual x × scale x + offset x
    float viewportScaleY = 1.0f;  ///< device y = virtual y × scale y + offset y
    float viewportOffsetX = 0.0f; ///< see viewportScaleX
    float viewportOffsetY = 0.0f; ///< see viewportScaleY
};

} // namespace render
