#include "Platform/D3D9/IDirect3DSurface9.h"

namespace d3d9
{

// ---------------------------------------------------------------------------------------------
// Construction

IDirect3DSurface9::IDirect3DSurface9(IUnknown& container, unsigned texture, int level, UINT width, UINT height,
                                     bool renderTarget, int layer)
    : mContainer(container), mTexture(texture), mLevel(level), mLayer(layer), mWidth(width), mHeight(height),
      mRenderTarget(renderTarget)
{
}

// ---------------------------------------------------------------------------------------------
// Public operations

UINT IDirect3DSurface9::AddRef()
{
    mContainer.AddRef();
    return ++mHeld;
}

UINT IDirect3DSurface9::Release()
{
    if (mHeld == 0)
        return 0;
    const UINT held = --mHeld;
    mContainer.Release(); // may destroy this surface: nothing is touched afterwards
    return held;
}

void IDirect3DSurface9::Rebind(unsigned texture, UINT width, UINT height, int layer)
{
    mTexture = texture;
    mLayer = layer;
    mWidth = width;
    mHeight = height;
}

} // namespace d3d9
