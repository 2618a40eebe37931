#pragma once

#include "Core/Resource/ResourceManager.h"
#include "Tests/Tools/DataGen/DataFixture.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace math
{
class Color;
}

namespace render
{
class BMFont;
class Graphics;
} // namespace render

namespace test
{

/// The colour 0xRRGGBB, opaque.
math::Color Hex(std::uint32_t rgb);

/// A DataRenderFixture with the game's three fonts loaded, drawing contact sheets: frames drawn
/// through the engine in the offscreen window and written as PNG files under the build folder
/// for a person to look at.
class SheetFixture : public DataRenderFixture
{
public:
    /// Where the contact sheet name goes.
    static std::filesystem::path SheetPath(const std::string& name);

protected:
    void SetUp() override;
    void TearDown() override;

    /// The font of index 0 (24), 1 (32) or 2 (42).
    render::BMFont* Font(int index) const;

    /// Text in font at (x, y) scaled by scale, with the letter spacing the game gives the font
    /// plus the labels' 2 pixels, wrapped at width (0: none), lines aligned as lineAlign, the
    /// whole text aligned against (x, y) as horizontal and vertical (render::HorizontalAlign,
    /// render::VerticalAlign).
    /// A letterSpacing given replaces the labels' spacing.
    void Text(render::Graphics& graphics, int font, const std::wstring& text, float x, float y, float scale = 1.0f,
              float width = 0.0f, int lineAlign = 0, int horizontal = 0, int vertical = 0,
              std::optional<float> letterSpacing = std::nullopt);

    /// The width Text gives text in font at scale 1, on one line, with the labels' spacing or the
    /// letterSpacing given.
    float TextWidth(int font, const std::wstring& text, std::optional<float> letterSpacing = std::nullopt) const;

    /// Draws one frame of body and writes it to the contact sheet name.
    void Sheet(const std::string& name, const std::function<void(render::Graphics&)>& body);

private:
    std::vector<resource::ResourcePtr> mFonts;
};

} // namespace test
