#pragma once

namespace render
{

/// How a font lays a text out into lines; a plain record copied into every text draw.
struct TextLayout
{
    float letterSpacing = 0.0f;    ///< added to every character's advance
    float maxWidth = 0.0f;         ///< wrap width; 0 or less: no wrapping
    int lineAlign = 0;             ///< 0 left (at the indent), 1 right, 2 centre, 3 justify
    unsigned short lineBreak = 10; ///< the character that ends a line
    unsigned short fallback = 0;   ///< the character drawn for one the font lacks; 0: none
    float lineSpacing = 0.0f;      ///< added to the line advance
    float firstLineIndent = 0.0f;  ///< starting x of the first line of every paragraph
    bool justifyLetters = true;    ///< justified lines without spaces spread their letters
    bool fitWidth = true;          ///< false with a wrap width: the width reported is the wrap width
};

} // namespace render
