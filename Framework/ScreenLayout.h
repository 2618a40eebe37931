#pragma once

#include "Core/App/WindowPoint.h"
#include "Core/App/WindowSize.h"
#include "Core/Math/Matrix4.h"
#include "Core/Render/RenderInitParam.h"

namespace framework
{

/// Where the window goes and how the renderer and the off-screen target are set up for one
/// screen mode, as ComputeScreenLayout decides it.
struct ScreenLayout
{
    /// A windowed layout drawn with the renderer's own pixel projection, without a target.
    ScreenLayout()
    {
        render.windowed = true;
        render.pixelProjection = true;
    }

    app::WindowPoint position;          ///< the window's top-left corner on the desktop
    app::WindowSize windowSize;         ///< the window's outer size
    render::RenderInitParam render;     ///< what the renderer starts or switches with (client size, mode, view)
    bool windowedDidNotFit = false;     ///< a window was asked for but is higher than the work area
    bool targetNeeded = false;          ///< the frame is drawn into an off-screen target, then scaled
    int targetWidth = 0;                ///< the target's width in pixels
    int targetHeight = 0;               ///< the target's height in pixels
    math::Matrix4 targetMatrix;         ///< the projection of drawing into the target
    float targetViewportScaleX = 1.0f;  ///< target x = game x × scale x + offset x
    float targetViewportScaleY = 1.0f;  ///< target y = game y × scale y + offset y
    float targetViewportOffsetX = 0.0f; ///< see targetViewportScaleX
    float targetViewportOffsetY = 0.0f; ///< see targetViewportScaleY
};

} // namespace framework
