#include "Platform/D3D9/FvfLayout.h"

namespace d3d9
{

namespace
{

constexpr DWORD kMaxTexCoordSets = 8;

/// Number of floats of texture-coordinate set i from its two size bits.
UINT TexCoordComponents(DWORD fvf, DWORD set)
{
    switch ((fvf >> (16 + 2 * set)) & 3u)
    {
    case 0:
        return 2;
    case 1:
        return 3;
    case 2:
        return 4;
    default:
        return 1;
    }
}

/// Appends an element at the end of the layout.
void Append(FvfLayout& layout, VertexInput input, UINT index, UINT components, bool isColor)
{
    layout.elements.push_back({static_cast<UINT>(input) + index, components, isColor, layout.stride});
    layout.stride += isColor ? 4 : components * 4;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Public operations

bool DecodeFvf(DWORD fvf, FvfLayout& layout)
{
    layout = FvfLayout{};
    const DWORD position = fvf & D3DFVF_POSITION_MASK;
    const DWORD sets = (fvf & D3DFVF_TEXCOUNT_MASK) >> D3DFVF_TEXCOUNT_SHIFT;
    const DWORD sizeBits = sets == 0 ? 0 : (0xFFFFu >> (16 - 2 * sets)) << 16;
    const DWORD known =
        D3DFVF_POSITION_MASK | D3DFVF_NORMAL | D3DFVF_DIFFUSE | D3DFVF_SPECULAR | D3DFVF_TEXCOUNT_MASK | sizeBits;
    if ((position != D3DFVF_XYZ && position != D3DFVF_XYZW) || sets > kMaxTexCoordSets || (fvf & ~known) != 0)
        return false;

    Append(layout, VertexInput::Position, 0, position == D3DFVF_XYZW ? 4 : 3, false);
    if (fvf & D3DFVF_NORMAL)
        Append(layout, VertexInput::Normal, 0, 3, false);
    if (fvf & D3DFVF_DIFFUSE)
        Append(layout, VertexInput::Diffuse, 0, 4, true);
    if (fvf & D3DFVF_SPECULAR)
        Append(layout, VertexInput::Specular, 0, 4, true);
    for (DWORD set = 0; set < sets; ++set)
        Append(layout, VertexInput::TexCoord0, set, TexCoordComponents(fvf, set), false);
    return true;
}

} // namespace d3d9
