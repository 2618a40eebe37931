#include "Platform/D3D9/OpaqueDraw.h"

namespace d3d9
{

namespace
{

/// Whether factor is 1 where the source's alpha is 1.
bool OneForOpaqueSource(D3DBLEND factor)
{
    return factor == D3DBLEND_ONE || factor == D3DBLEND_SRCALPHA;
}

/// Whether factor is 0 where the source's alpha is 1.
bool ZeroForOpaqueSource(D3DBLEND factor)
{
    return factor == D3DBLEND_ZERO || factor == D3DBLEND_INVSRCALPHA;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Public operations

bool OpaqueDraw::BlendGivesOpaqueSource(const RenderStates& states)
{
    if (!states.alphaBlendEnable || !OneForOpaqueSource(states.srcBlend) || !ZeroForOpaqueSource(states.destBlend))
        return false;
    // The alpha of an opaque source weighted 1 is 1 whatever the target's adds: the targets hold
    // 8-bit channels, which blending clamps at 1.
    return !states.separateAlphaBlendEnable || OneForOpaqueSource(states.srcBlendAlpha);
}

bool OpaqueDraw::ColoursOpaque(const Colours& colours, UINT first, UINT count)
{
    if (colours.bytes == nullptr || count == 0)
        return false;
    // The colour's bytes in memory are B, G, R, A.
    const std::uint64_t alphaAt = static_cast<std::uint64_t>(first) * colours.stride + colours.colourOffset + 3;
    const std::uint64_t lastAt = alphaAt + static_cast<std::uint64_t>(count - 1) * colours.stride;
    if (lastAt >= colours.size)
        return false;
    for (std::uint64_t at = alphaAt; at <= lastAt; at += colours.stride)
    {
        if (colours.bytes[at] != 0xFF)
            return false;
    }
    return true;
}

} // namespace d3d9
