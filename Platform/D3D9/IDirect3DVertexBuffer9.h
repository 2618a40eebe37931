#pragma once

#include "Platform/D3D9/BufferResource.h"

namespace d3d9
{

/// A vertex buffer: locked to be written, drawn from once unlocked. The layout of its vertices
/// is the device's FVF at the draw.
///
/// Where the device draws with screen-linear interpolation (IDirect3DDevice9::ScreenLinearDraws),
/// the buffer also keeps whether every position it has handed OpenGL for draws has a w of exactly
/// 1, reading its vertices as the FVF it was created with lays them out from its first byte. The
/// device then knows, without reading the vertices again, that the positions of a draw share
/// their w.
class IDirect3DVertexBuffer9 : public BufferResource
{
public:
    /// A zero-filled buffer of length bytes, for vertices of the FVF (0: none given).
    IDirect3DVertexBuffer9(IDirect3DDevice9& device, UINT length, DWORD fvf, bool dynamic, D3DPOOL pool);

    /// Where an XYZW position keeps its w in a vertex (the position comes first).
    static constexpr UINT kWOffset = 3 * sizeof(float);

    /// Whether every vertex written since the buffer was made or last discarded and handed to
    /// OpenGL for a draw since (see BufferResource::Upload) has a position w of 1, for vertices
    /// of stride bytes; a lock that cuts vertices makes it false until the next discard. Contents
    /// that no lock wrote count as undefined, and so as anything. False where the buffer does not
    /// watch.
    bool HoldsUnitW(UINT stride) const;

protected:
    void Written(UINT offset, UINT size, bool discarded) override;
    void Uploaded(UINT begin, UINT end) override;

private:
    UINT mStride = 0; ///< bytes a vertex of its FVF takes; 0 when its FVF has no position w
    bool mUnitW;      ///< every w written reads 1 (see HoldsUnitW)
};

} // namespace d3d9
