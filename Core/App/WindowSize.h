#pragma once

namespace app
{

/// A size in pixels.
struct WindowSize
{
    int width = 0;  ///< horizontal extent
    int height = 0; ///< vertical extent
};

} // namespace app
