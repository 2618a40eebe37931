#pragma once

#include "Core/App/WindowSize.h"
#include "Framework/ScreenLayout.h"
#include "Framework/ScreenMapping.h"

namespace app
{
class MonitorList;
}

namespace render
{
class Render;
}

namespace framework
{

/// What the screen layout is computed from.
struct ScreenLayoutInput
{
    int designWidth = 0;                        ///< width of the central area every screen shows (DW)
    int designHeight = 0;                       ///< height of the virtual screen (DH)
    int maxWidth = 0;                           ///< the widest the virtual screen may be shown (MW)
    bool windowed = true;                       ///< a window rather than the full screen is asked for
    app::WindowSize windowedOuterSize;          ///< outer size of a window whose client area is MW × DH
    const app::MonitorList* monitors = nullptr; ///< the monitors; null or empty: a default one of MW × DH
};

/// Decides the screen layout for the monitor at hand: the window's place and size, the visible
/// part of the virtual screen, the bars, whether the frame is drawn directly (through a view
/// matrix) or into an off-screen target that is then scaled, and how window points map back to
/// game points. The monitor is the first primary one, else the first. A window that is higher
/// than the work area falls back to the full screen (layout.windowedDidNotFit); a window wider
/// than the work area starts at its left edge. Aspect tests compare the ratios exactly. render
/// only makes the pixel projections. 0 on success; 1, logged, for a design or monitor without
/// a positive size or a failing projection.
int ComputeScreenLayout(const ScreenLayoutInput& input, render::Render& render, ScreenLayout& layout,
                        ScreenMapping& mapping);

} // namespace framework
