#pragma once

namespace render
{

/// Where a drawn image or text sits horizontally against its position.
enum HorizontalAlign
{
    ALIGN_LEFT = 0,    ///< the position is the left edge
    ALIGN_RIGHT = 1,   ///< the position is the right edge
    ALIGN_HCENTER = 2, ///< the position is the middle
};

/// Where a drawn image or text sits vertically against its position.
enum VerticalAlign
{
    ALIGN_TOP = 0,      ///< the position is the top edge
    ALIGN_BOTTOM = 1,   ///< the position is the bottom edge
    ALIGN_VCENTER = 2,  ///< the position is the middle
    ALIGN_BASELINE = 3, ///< the position is the first line's baseline (text only)
};

} // namespace render
