#pragma once

namespace framework
{

/// A rectangle in floats: left, top, width, height.
struct ScreenRect
{
    float x = 0.0f; ///< left edge
    float y = 0.0f; ///< top edge
    float w = 0.0f; ///< width
    float h = 0.0f; ///< height
};

} // namespace framework
