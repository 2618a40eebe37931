#pragma once

namespace app
{

/// A position on the screen in pixels.
struct WindowPoint
{
    int x = 0; ///< from the left
    int y = 0; ///< from the top
};

} // namespace app
