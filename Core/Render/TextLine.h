#pragma once

#include <cstddef>

namespace render
{

/// One line of a laid-out text: which characters it holds and how wide they are.
struct TextLine
{
    float width = 0.0f;    ///< from the line's start (its indent included) to its last glyph's advance
    std::size_t first = 0; ///< the index of its first character in the text
    std::size_t count = 0; ///< the number of characters, trailing spaces excluded
    int spaceCount = 0;    ///< the spaces inside a wrapped line (justification spreads over them)
    float indent = 0.0f;   ///< where the pen starts: the first-line indent at a paragraph's start
    bool wrapped = false;  ///< the line ended by wrapping, not by a break or the end of the text
};

} // namespace render
