#pragma once

#include "Core/Base/Result.h"
#include "Core/Render/SVertex2D.h"
#include "Core/Resource/ResourcePtr.h"
#include "Tests/Support/DiskFixture.h"
#include "Tests/Support/RecordingRender.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace render
{
class BMFont;
class Graphics;
} // namespace render

namespace test
{

/// One "char" row of a made descriptor.
struct FntGlyph
{
    int id;                           ///< the character code
    float x, y, width, height;        ///< the rectangle on the page
    float xOffset, yOffset, xAdvance; ///< placement against the pen
    int page = 0;                     ///< the page id
};

/// One "kerning" row of a made descriptor: second after first moves by amount.
struct FntKerning
{
    int first, second; ///< the character codes
    float amount;      ///< how far second moves
};

/// A valid ".fnt" descriptor: size 20, base 16, line height 24, one "page" per file of pages (ids
/// in order), the glyphs and the kerning pairs; every other value one that loads.
std::string MakeFnt(const std::vector<std::string>& pages, const std::vector<FntGlyph>& glyphs,
                    const std::vector<FntKerning>& kernings = {});

/// A glyph drawn as rows of text, top row first, all of one length: "X" is an opaque white
/// texel, any other letter a transparent one. No rows: a glyph without texels (a space).
struct GlyphShape
{
    int id;                           ///< the character code
    std::vector<std::string> rows;    ///< the texels
    float xOffset, yOffset, xAdvance; ///< placement against the pen
};

/// A bitmap font made from glyph shapes: its descriptor and the pixels of its one page.
struct ShapedFont
{
    std::string descriptor;          ///< a ".fnt" of MakeFnt
    unsigned pageWidth = 0;          ///< the page's width in pixels
    unsigned pageHeight = 0;         ///< the page's height in pixels
    std::vector<std::uint32_t> page; ///< 0xAARRGGBB, top row first
};

/// A font of the glyphs laid side by side on the page pageFile (a transparent column after
/// each), with the kerning pairs; its values are MakeFnt's (size 20, base 16).
ShapedFont MakeShapedFont(const std::string& pageFile, const std::vector<GlyphShape>& glyphs,
                          const std::vector<FntKerning>& kernings = {});

/// Bitmap fonts of the test's folder, loaded through the resource manager with a started
/// recording render (800 × 600): the pages "fonts/page0.png" (picture.png, 8 × 8) and
/// "fonts/page1.png" (alpha_ramp.png, 8 × 1) are there for them.
class FontFixture : public DiskFixture
{
protected:
    /// Fresh services in the test's folder, the page pictures, the render started.
    void SetUp() override;
    /// Lets go of the fonts, then of the services.
    void TearDown() override;

    /// Writes "fonts/" + name + ".fnt" with descriptor and loads the font "fonts/" + name with
    /// the render; the load's result in *result (when given). The font stays until the test
    /// ends; null when it did not load.
    render::BMFont* LoadFont(const std::string& name, const std::string& descriptor, OBResultEnum* result = nullptr);
    /// Runs one frame with a back-buffer context around body, replays it and returns the hooks.
    std::vector<std::string> Frame(const std::function<void(render::Graphics&)>& body);
    /// The 2D vertices written this frame, from first on.
    std::vector<render::SVertex2D> Vertices(unsigned first, unsigned count) const;

    RecordingRender mRender;

private:
    std::vector<resource::ResourcePtr> mFonts;
};

} // namespace test
