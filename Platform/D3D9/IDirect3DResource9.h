#pragma once

#include "Platform/D3D9/DeviceChild.h"

namespace d3d9
{

/// Base of textures and buffers: an object of a memory pool. The device counts the living objects
/// of the default pool, which must all be released before the device can be reset.
class IDirect3DResource9 : public DeviceChild
{
public:
    /// The pool the resource lives in.
    D3DPOOL Pool() const { return mPool; }

protected:
    /// Counts the resource with its device when it is in the default pool.
    IDirect3DResource9(IDirect3DDevice9& device, D3DPOOL pool);
    /// Removes the resource from the count.
    ~IDirect3DResource9() override;

private:
    D3DPOOL mPool;
};

} // namespace d3d9
