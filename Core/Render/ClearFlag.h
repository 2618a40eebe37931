#pragma once

namespace render
{

/// What a clear resets; the flags combine.
enum ClearFlag
{
    CLEAR_TARGET = 1,  ///< the colour of the target
    CLEAR_DEPTH = 2,   ///< the depth buffer
    CLEAR_STENCIL = 4, ///< the stencil buffer
};

} // namespace render
