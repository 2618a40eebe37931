#pragma once

#include <map>

namespace render
{

/// One glyph of a bitmap font: where it lies on its page and how it sits on the pen, every
/// length already multiplied by the content scale.
struct BMFontGlyph
{
    float x = 0.0f;                          ///< left edge on the page
    float y = 0.0f;                          ///< top edge on the page
    float width = 0.0f;                      ///< width on the page and on screen
    float height = 0.0f;                     ///< height on the page and on screen
    float xOffset = 0.0f;                    ///< from the pen to the quad's left edge
    float yOffset = 0.0f;                    ///< from the line's top to the quad's top edge
    float xAdvance = 0.0f;                   ///< how far the pen moves after the glyph
    int page = 0;                            ///< the page image the glyph lies on
    int channel = 0;                         ///< the descriptor's channel value, kept
    std::map<unsigned short, float> kerning; ///< amount by the code of the character before
};

} // namespace render
