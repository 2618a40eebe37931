#include "Core/Render/DX9/TextureDX9.h"

#include "Core/Render/DX9/ReleaseObject.h"
#include "Core/Render/ImageData.h"
#include "Platform/D3D9/IDirect3DDevice9.h"
#include "Platform/D3D9/IDirect3DSurface9.h"
#include "Platform/D3D9/IDirect3DTexture9.h"

namespace render
{

namespace
{

d3d9::D3DFORMAT FormatOf(int pixelFormat)
{
    switch (pixelFormat)
    {
    case IMAGE_FORMAT_DXT1:
        return d3d9::D3DFMT_DXT1;
    case IMAGE_FORMAT_DXT3:
        return d3d9::D3DFMT_DXT3;
    case IMAGE_FORMAT_DXT5:
        return d3d9::D3DFMT_DXT5;
    default:
        return d3d9::D3DFMT_A8R8G8B8;
    }
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction and destruction

TextureDX9::TextureDX9(Render* render, d3d9::IDirect3DDevice9* device) : Texture(render), mDevice(device)
{
}

TextureDX9::~TextureDX9()
{
    ReleaseDeviceTexture();
}

// ---------------------------------------------------------------------------------------------
// Public operations

OBResultEnum TextureDX9::InitFromImageData(ImageData* data)
{
    ReleaseDeviceTexture();
    mMask.Resize(0, false);
    mRenderTarget = false;
    mDynamic = false;
    if (data == nullptr || data->GetWidth() < 1 || data->GetHeight() < 1 || data->GetLevelCount() < 1)
        return OB_FAIL;
    const auto width = static_cast<unsigned>(data->GetWidth());
    const auto height = static_cast<unsigned>(data->GetHeight());
    SetSize(width, height);
    const auto levels = static_cast<unsigned>(data->GetLevelCount());
    if (mDevice->CreateTexture(width, height, levels, 0, FormatOf(data->GetPixelFormat()), d3d9::D3DPOOL_MANAGED,
                               &mTexture, nullptr) != d3d9::D3D_OK)
    {
        mTexture = nullptr;
        return OB_FAIL;
    }
    mMask.Resize(width * height, false);
    for (unsigned level = 0; level < levels; ++level)
    {
        if (WriteLevel(*data, level) != OB_OK)
        {
            ReleaseDeviceTexture();
            mMask.Resize(0, false);
            return OB_FAIL;
        }
    }
    return OB_OK;
}

OBResultEnum TextureDX9::InitRenderTarget(unsigned width, unsigned height)
{
    mRenderTarget = true;
    mDynamic = false;
    return CreateInDefaultPool(width, height, d3d9::D3DUSAGE_RENDERTARGET);
}

OBResultEnum TextureDX9::InitDynamic(unsigned width, unsigned height)
{
    mRenderTarget = false;
    mDynamic = true;
    return CreateInDefaultPool(width, height, d3d9::D3DUSAGE_DYNAMIC);
}

bool TextureDX9::GetMaskValue(int x, int y) const
{
    return mMask.GetPixel(x, y, GetWidth(), GetHeight());
}

OBResultEnum TextureDX9::OnResetDevice()
{
    if (mRenderTarget)
        return InitRenderTarget(GetWidth(), GetHeight());
    if (mDynamic)
        return InitDynamic(GetWidth(), GetHeight());
    return OB_OK;
}

OBResultEnum TextureDX9::OnLostDevice()
{
    if (mRenderTarget || mDynamic)
        ReleaseDeviceTexture();
    return OB_OK;
}

OBResultEnum TextureDX9::Lock(unsigned& count, int& pitch, void*& pixels)
{
    d3d9::D3DLOCKED_RECT locked{};
    if (!mDynamic || mTexture == nullptr ||
        mTexture->LockRect(0, &locked, nullptr, d3d9::D3DLOCK_DISCARD) != d3d9::D3D_OK)
        return OB_FAIL;
    pixels = locked.pBits;
    pitch = locked.Pitch;
    count = static_cast<unsigned>(static_cast<unsigned long long>(GetHeight()) * static_cast<unsigned>(pitch) / 4);
    return OB_OK;
}

OBResultEnum TextureDX9::Unlock()
{
    if (!mDynamic || mTexture == nullptr || mTexture->UnlockRect(0) != d3d9::D3D_OK)
        return OB_FAIL;
    return OB_OK;
}

d3d9::IDirect3DTexture9* TextureDX9::DeviceTextureOf(Texture* texture)
{
    return texture != nullptr ? static_cast<TextureDX9*>(texture)->GetDeviceTexture() : nullptr;
}

d3d9::IDirect3DSurface9* TextureDX9::GetSurface()
{
    if (mSurface == nullptr && mTexture != nullptr && mTexture->GetSurfaceLevel(0, &mSurface) != d3d9::D3D_OK)
        mSurface = nullptr;
    return mSurface;
}

// ---------------------------------------------------------------------------------------------
// Private helpers

OBResultEnum TextureDX9::CreateInDefaultPool(unsigned width, unsigned height, d3d9::DWORD usage)
{
    ReleaseDeviceTexture();
    mMask.Resize(0, false);
    SetSize(width, height);
    if (mDevice->CreateTexture(width, height, 1, usage, d3d9::D3DFMT_A8R8G8B8, d3d9::D3DPOOL_DEFAULT, &mTexture,
                               nullptr) != d3d9::D3D_OK)
    {
        mTexture = nullptr;
        return OB_FAIL;
    }
    return OB_OK;
}

OBResultEnum TextureDX9::WriteLevel(ImageData& data, unsigned level)
{
    d3d9::D3DLOCKED_RECT locked{};
    if (mTexture->LockRect(level, &locked, nullptr, 0) != d3d9::D3D_OK)
        return OB_FAIL;
    const OBResultEnum written = level == 0 ? data.Decode(locked.Pitch, locked.pBits, &mMask)
                                            : data.DecodeLevel(static_cast<int>(level), locked.Pitch, locked.pBits);
    if (mTexture->UnlockRect(level) != d3d9::D3D_OK)
        return OB_FAIL;
    return written;
}

void TextureDX9::ReleaseDeviceTexture()
{
    ReleaseObject(mSurface);
    ReleaseObject(mTexture);
}

} // namespace render
