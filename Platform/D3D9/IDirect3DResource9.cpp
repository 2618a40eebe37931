#include "Platform/D3D9/IDirect3DResource9.h"

#include "Platform/D3D9/IDirect3DDevice9.h"

namespace d3d9
{

// ---------------------------------------------------------------------------------------------
// Construction and destruction

IDirect3DResource9::IDirect3DResource9(IDirect3DDevice9& device, D3DPOOL pool) : DeviceChild(device), mPool(pool)
{
    if (mPool == D3DPOOL_DEFAULT)
        Device().CountDefaultPoolResource(+1);
}

IDirect3DResource9::~IDirect3DResource9()
{
    if (mPool == D3DPOOL_DEFAULT)
        Device().CountDefaultPoolResource(-1);
}

} // namespace d3d9
