#pragma once

namespace input
{

/// One touch point in game coordinates.
struct Touch
{
    int id = 0;     ///< which finger
    float x = 0.0f; ///< horizontal position
    float y = 0.0f; ///< vertical position
};

} // namespace input
