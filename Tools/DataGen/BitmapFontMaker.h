#pragma once

#include "Tools/DataGen/Canvas.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <string>
#include <vector>

namespace datagen
{

class DataSet;
class FaceText;

/// How one bitmap font of the game looks.
struct FontSpec
{
    std::string name;      ///< file stem under "data/font/" ("24")
    int size = 0;          ///< nominal size: the line height the game lays text out with
    double em = 0.0;       ///< em of the rasterised face, pixels
    double embolden = 0.0; ///< pixels added to the face's strokes
    double outline = 0.0;  ///< half width of the plum outline stroke, pixels
    double shadow = 0.0;   ///< drop of the plum shadow below the glyph, pixels
    int air = 0;           ///< pixels added to every advance, so that outlines of neighbours meet
};

/// Rasterises one bitmap font from a FreeType face: every glyph drawn with cairo from its outline
/// (cream fill shaded downwards, plum outline, plum drop shadow), packed on one page picture, and
/// the ".fnt" descriptor (XML) with the glyph rectangles, offsets, advances and the face's
/// kerning pairs. The glyph shape is in the page's alpha channel, its colours in the others.
class BitmapFontMaker
{
public:
    /// A maker of spec from face (not owned).
    BitmapFontMaker(const FaceText& face, FontSpec spec);

    /// Writes "data/font/<name>.fnt" and its page "data/font/<name>_0.png" with the glyphs of
    /// codes. False (reported) when a code has no glyph in the face or the page overflows.
    bool Make(const std::vector<char32_t>& codes, DataSet& set);

private:
    struct Glyph;

    bool Measure(char32_t code, Glyph& glyph, DataSet& set);
    bool Pack(std::vector<Glyph>& glyphs, int& pageHeight, DataSet& set) const;
    void Draw(Canvas& page, const Glyph& glyph) const;
    void Path(cairo_t* cr, double x, double y) const;
    std::string Descriptor(const std::vector<Glyph>& glyphs, int pageHeight) const;

    const FaceText& mText;
    FT_Face mFace;
    FontSpec mSpec;
    int mBase = 0;
};

} // namespace datagen
