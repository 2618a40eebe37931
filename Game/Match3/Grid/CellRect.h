#pragma once

namespace match3
{

/// A rectangle of board-layer space: left and top edges with width and height. A point lies
/// inside when left <= x < left + width and top <= y < top + height.
struct CellRect
{
    float left = 0.0f;   ///< left edge
    float top = 0.0f;    ///< top edge
    float width = 0.0f;  ///< extent to the right
    float height = 0.0f; ///< extent downwards

    /// True when (x, y) lies inside (right and bottom edges excluded).
    bool Contains(float x, float y) const { return left <= x && x < left + width && top <= y && y < top + height; }
};

} // namespace match3
