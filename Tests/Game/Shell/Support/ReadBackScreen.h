#pragma once

#include "Core/Base/Result.h"
#include "Tests/Support/WindowRender.h"

#include <string>

namespace math
{
class Color;
}

namespace render
{
class Render;
}

namespace widget
{
class FrameManager;
}

namespace test
{

/// The game's screen (1024 × 768) drawn through the whole road, the Direct3D stand-in in an
/// offscreen window, and read back: what the shell's pictures for a person to look at are
/// taken with.
class ReadBackScreen
{
public:
    /// The screen's width in pixels.
    static constexpr unsigned kWidth = 1024;
    /// The screen's height in pixels.
    static constexpr unsigned kHeight = 768;

    /// Opens the window and starts its render; OB_FAIL when either fails.
    OBResultEnum Start() { return mWindow.Start(kWidth, kHeight); }
    /// The window's render, which the pictures and fonts drawn on it must be made with.
    render::Render* GetRender() const;

    /// Draws frames over background and reads the picture back; writes it into the tests'
    /// build folder as name unless name is empty. The test fails when a step fails.
    SurfacePixels Draw(widget::FrameManager& frames, const math::Color& background, const std::string& name);

private:
    WindowRender mWindow;
};

} // namespace test
