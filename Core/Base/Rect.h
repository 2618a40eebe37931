#pragma once

namespace base
{

/// An integer rectangle: left x, top y, width w, height h.
class Rect
{
public:
    /// The empty rectangle at (0, 0).
    Rect() = default;
    /// A rectangle with the given left, top, width and height.
    Rect(int x, int y, int w, int h) : x(x), y(y), w(w), h(h) {}

    /// out := the smallest rectangle holding a and b; out may be a or b.
    static void Union(const Rect& a, const Rect& b, Rect& out);

    int x = 0; ///< left
    int y = 0; ///< top
    int w = 0; ///< width
    int h = 0; ///< height
};

} // namespace base
