#pragma once

namespace render
{

/// How a draw's colour meets the target's.
enum BlendMode
{
    BLEND_OPAQUE = 0,   ///< the texture replaces the target
    BLEND_ALPHA = 1,    ///< blended by the source alpha
    BLEND_ADDITIVE = 2, ///< source times its alpha added to the target
};

} // namespace render
