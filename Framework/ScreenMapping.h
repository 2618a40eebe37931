#pragma once

#include "Framework/ScreenRect.h"

namespace framework
{

/// How the virtual screen meets the window for one screen mode: the part of the virtual
/// screen that is visible, the black bars around it, the mapping of window points back to game
/// points and the placement of the off-screen target's picture.
struct ScreenMapping
{
    float virtualWidth = 0.0f;  ///< visible width in game units (VW)
    float virtualHeight = 0.0f; ///< visible height in game units (VH)
    float offsetX = 0.0f;       ///< game x at the visible area's left edge (OX; negative when wider than the design)
    float offsetY = 0.0f;       ///< game y at the visible area's top edge (always 0)
    float inputScaleX = 1.0f;   ///< game x = scale x × (window x + offset x)
    float inputScaleY = 1.0f;   ///< game y = scale y × (window y + offset y)
    float inputOffsetX = 0.0f;  ///< see inputScaleX
    float inputOffsetY = 0.0f;  ///< see inputScaleY
    bool barsPresent = false;   ///< black bars fill what the picture leaves of the window
    ScreenRect bars[2];         ///< top and bottom, or left and right bar, in the units they are drawn in
    float targetScaleX = 1.0f;  ///< the off-screen target's picture is drawn scaled by this
    float targetScaleY = 1.0f;  ///< see targetScaleX
    float targetCentreX = 0.0f; ///< ... centred on this window point
    float targetCentreY = 0.0f; ///< see targetCentreX
};

} // namespace framework
