#pragma once

#include "Core/Base/Result.h"
#include "Tests/Support/WindowRender.h"

#include <cstdint>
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

/// The game's frames drawn through the whole road (the Direct3D stand-in in an offscreen window
/// of 1024 × 768) and read back, for the tests that look at the dialogs and leave their pictures
/// in the tests' build folder for a person to look at.
class ReadBackScreen
{
public:
    static constexpr unsigned kWidth = 1024;
    static constexpr unsigned kHeight = 768;

    /// Opens the window and starts its render; OB_FAIL when either fails.
    OBResultEnum Start() { return mScreen.Start(kWidth, kHeight); }
    /// The render, for the fonts and the effects; null before Start.
    render::Render* GetRender() const;
    /// Draws frames' frames over a sky blue, or over background, and reads the frame back (test
    /// failures when it cannot).
    SurfacePixels Draw(widget::FrameManager& frames);
    SurfacePixels Draw(widget::FrameManager& frames, const math::Color& background);
    /// Draws as Draw does and writes the frame as the PNG name (as "options_dialog.png") into the
    /// tests' output folder.
    SurfacePixels Shoot(widget::FrameManager& frames, const std::string& name);
    SurfacePixels Shoot(widget::FrameManager& frames, const std::string& name, const math::Color& background);

    /// The middle of the layout element name of the layout at path, as "x y"; empty without one.
    static std::string Middle(const std::wstring& path, const std::wstring& name);
    /// The brightness (sum of red, green and blue) of a pixel.
    static unsigned Brightness(std::uint32_t pixel);

private:
    WindowRender mScreen;
};

} // namespace test
