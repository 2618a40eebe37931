#include "Platform/D3D9/IUnknown.h"

namespace d3d9
{

// ---------------------------------------------------------------------------------------------
// Public operations

UINT IUnknown::AddRef()
{
    return ++mRefCount;
}

UINT IUnknown::Release()
{
    if (mRefCount == 0)
        return 0; // an owned object (a back buffer) already let go by everyone
    const UINT count = --mRefCount;
    if (count == 0)
        OnFinalRelease();
    return count;
}

// ---------------------------------------------------------------------------------------------
// Private helpers

void IUnknown::OnFinalRelease()
{
    delete this;
}

} // namespace d3d9
