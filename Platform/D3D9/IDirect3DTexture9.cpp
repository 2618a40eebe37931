#include "Platform/D3D9/IDirect3DTexture9.h"

#include "Platform/D3D9/Gl.h"
#include "Platform/D3D9/HeapUse.h"
#include "Platform/D3D9/IDirect3DDevice9.h"
#include "Platform/D3D9/S3tc.h"

#include <algorithm>
#include <array>

namespace d3d9
{

namespace
{

/// Levels of a full chain down to 1 × 1.
UINT FullChainLevels(UINT width, UINT height)
{
    UINT levels = 1;
    for (UINT size = std::max(width, height); size > 1; size /= 2)
        ++levels;
    return levels;
}

bool IsTextureFormat(D3DFORMAT format)
{
    return format == D3DFMT_A8R8G8B8 || S3tcBlockBytes(format) != 0;
}

/// Whether the creation arguments describe a texture this device can make.
bool IsValidTexture(const IDirect3DDevice9& device, UINT width, UINT height, UINT levels, DWORD usage, D3DFORMAT format,
                    D3DPOOL pool)
{
    const D3DCAPS9& caps = device.Caps();
    if (width == 0 || height == 0 || width > caps.MaxTextureWidth || height > caps.MaxTextureHeight)
        return false;
    if (!IsTextureFormat(format) || levels > FullChainLevels(width, height))
        return false;
    if ((usage & ~(D3DUSAGE_RENDERTARGET | D3DUSAGE_DYNAMIC)) != 0 ||
        usage == (D3DUSAGE_RENDERTARGET | D3DUSAGE_DYNAMIC))
        return false;
    if (pool != D3DPOOL_DEFAULT && pool != D3DPOOL_MANAGED)
        return false;
    if (usage != 0 && pool != D3DPOOL_DEFAULT)
        return false;
    return usage != D3DUSAGE_RENDERTARGET || (format == D3DFMT_A8R8G8B8 && levels <= 1);
}

GLenum CompressedGlFormat(D3DFORMAT format)
{
    switch (format)
    {
    case D3DFMT_DXT1:
        return GL_COMPRESSED_RGBA_S3TC_DXT1_EXT;
    case D3DFMT_DXT3:
        return GL_COMPRESSED_RGBA_S3TC_DXT3_EXT;
    default:
        return GL_COMPRESSED_RGBA_S3TC_DXT5_EXT;
    }
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction and destruction

HRESULT IDirect3DTexture9::Create(IDirect3DDevice9& device, UINT width, UINT height, UINT levels, DWORD usage,
                                  D3DFORMAT format, D3DPOOL pool, IDirect3DTexture9** texture)
{
    if (texture == nullptr || !IsValidTexture(device, width, height, levels, usage, format, pool))
        return D3DERR_INVALIDCALL;
    auto* made = new IDirect3DTexture9(device, width, height, levels, usage, format, pool);
    if (!made->Allocate())
    {
        made->Release();
        return D3DERR_OUTOFVIDEOMEMORY;
    }
    device.Heap().NoteTextureBytes(made->Bytes());
    *texture = made;
    return D3D_OK;
}

IDirect3DTexture9::IDirect3DTexture9(IDirect3DDevice9& device, UINT width, UINT height, UINT levels, DWORD usage,
                                     D3DFORMAT format, D3DPOOL pool)
    : IDirect3DResource9(device, pool), mFormat(format), mUsage(usage),
      mCompressed(S3tcBlockBytes(format) != 0 && device.UsesCompressedS3tc())
{
    if (levels == 0)
        levels = (usage & D3DUSAGE_RENDERTARGET) != 0 ? 1 : FullChainLevels(width, height);
    mLevels.resize(levels);
    for (UINT i = 0; i < levels; ++i)
    {
        mLevels[i].width = std::max(1u, width >> i);
        mLevels[i].height = std::max(1u, height >> i);
    }
    mSharesArrays = TextureArrays::Shares(width, height, levels, usage, format);
}

IDirect3DTexture9::~IDirect3DTexture9()
{
    Device().Heap().NoteTextureBytes(Bytes());
    Device().MakeCurrent();
    if (mPlace.Layered())
        Device().Arrays().Release(mPlace);
    else if (Recyclable() && Device().KeepSpareTexture(Shape(), mPlace.texture, Bytes()))
        return; // kept for the next texture of its shape, not deleted
    else
        glDeleteTextures(1, &mPlace.texture);
    Device().NoteTextureDeleted(Bytes());
}

// ---------------------------------------------------------------------------------------------
// Public operations

HRESULT IDirect3DTexture9::GetSurfaceLevel(UINT index, IDirect3DSurface9** surface)
{
    if (surface == nullptr || index >= mLevels.size())
        return D3DERR_INVALIDCALL;
    Level& level = mLevels[index];
    if (!level.surface)
    {
        const bool renderTarget = (mUsage & D3DUSAGE_RENDERTARGET) != 0;
        level.surface = std::make_unique<IDirect3DSurface9>(*this, mPlace.texture, static_cast<int>(index), level.width,
                                                            level.height, renderTarget, mPlace.layer);
    }
    level.surface->AddRef();
    *surface = level.surface.get();
    return D3D_OK;
}

HRESULT IDirect3DTexture9::LockRect(UINT index, D3DLOCKED_RECT* locked, const RECT* rect, DWORD flags)
{
    const bool lockable = (mUsage & D3DUSAGE_DYNAMIC) != 0 || Pool() == D3DPOOL_MANAGED;
    if (locked == nullptr || rect != nullptr || index >= mLevels.size() || !lockable || mLevels[index].locked)
        return D3DERR_INVALIDCALL;
    Level& level = mLevels[index];
    level.bytes.resize(LevelBytes(level));
    if ((flags & D3DLOCK_DISCARD) == 0 && level.written && !KeepsBytes())
        ReadBack(index, level);
    level.locked = true;
    locked->Pitch = static_cast<INT>(Pitch(level));
    locked->pBits = level.bytes.data();
    return D3D_OK;
}

HRESULT IDirect3DTexture9::UnlockRect(UINT index)
{
    if (index >= mLevels.size() || !mLevels[index].locked)
        return D3DERR_INVALIDCALL;
    Level& level = mLevels[index];
    Upload(index, level);
    const bool firstWrite = !level.written;
    level.locked = false;
    level.written = true;
    level.opaque = BytesOpaque(level);
    if (KeepsBytes())
        return D3D_OK;
    std::vector<std::uint8_t>().swap(level.bytes);
    // A picture of a screen's worth has just been handed over, and what decoded it (these bytes,
    // the decoder's own copy) freed: those pages go back now, not at the next present, or each
    // large picture of a screen change would touch pages of its own on top of them.
    if (firstWrite && Pool() == D3DPOOL_MANAGED && LevelBytes(level) >= HeapUse::kReturnAfterBytes)
        Device().Heap().ReturnFreePages();
    return D3D_OK;
}

bool IDirect3DTexture9::Opaque() const
{
    return std::all_of(mLevels.begin(), mLevels.end(),
                       [](const Level& level) { return level.written && level.opaque; });
}

bool IDirect3DTexture9::SharesArraysWith(const IDirect3DTexture9& texture) const
{
    const Level& mine = mLevels.front();
    const Level& theirs = texture.mLevels.front();
    return mSharesArrays && texture.mSharesArrays && mine.width == theirs.width && mine.height == theirs.height;
}

void IDirect3DTexture9::JoinArray()
{
    if (mSharesArrays && !mPlace.Layered())
        Device().Arrays().Join(*this, mLevels.front().width, mLevels.front().height);
}

void IDirect3DTexture9::MoveToLayer(const TexturePlace& place)
{
    Level& level = mLevels.front();
    std::vector<std::uint8_t> pixels;
    if (level.written)
    {
        pixels.resize(LevelBytes(level));
        ReadLevel(0, pixels.data());
    }
    glDeleteTextures(1, &mPlace.texture);
    Relocate(place);
    if (!pixels.empty()) // a lock in progress keeps its own bytes
        UploadLayer(level, pixels.data());
}

void IDirect3DTexture9::Relocate(const TexturePlace& place)
{
    mPlace = place;
    Level& level = mLevels.front();
    if (level.surface)
        level.surface->Rebind(mPlace.texture, level.width, level.height, mPlace.layer);
}

// ---------------------------------------------------------------------------------------------
// Private helpers

bool IDirect3DTexture9::Allocate()
{
    if (!Device().MakeCurrent())
        return false;
    while (glGetError() != GL_NO_ERROR)
    {
    }
    if (Recyclable())
        mPlace.texture = Device().TakeSpareTexture(Shape());
    if (mPlace.texture != 0)
    {
        ClearLevels();
        return glGetError() == GL_NO_ERROR;
    }
    glGenTextures(1, &mPlace.texture);
    Device().BindTextureForTransfer(mPlace.texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, static_cast<GLint>(mLevels.size()) - 1);
    for (UINT i = 0; i < mLevels.size(); ++i)
    {
        const Level& level = mLevels[i];
        const auto width = static_cast<GLsizei>(level.width), height = static_cast<GLsizei>(level.height);
        if (mCompressed)
        {
            const std::vector<std::uint8_t> zeros(LevelBytes(level), 0);
            glCompressedTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(i), CompressedGlFormat(mFormat), width, height, 0,
                                   static_cast<GLsizei>(zeros.size()), zeros.data());
        }
        else
        {
            glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(i), GL_RGBA8, width, height, 0, GL_BGRA,
                         GL_UNSIGNED_INT_8_8_8_8_REV, nullptr);
        }
    }
    return glGetError() == GL_NO_ERROR;
}

bool IDirect3DTexture9::Recyclable() const
{
    return Pool() == D3DPOOL_MANAGED && mUsage == 0 && !mCompressed && mLevels.front().width <= kZeroTexels;
}

SpareTextures::Shape IDirect3DTexture9::Shape() const
{
    return {mLevels.front().width, mLevels.front().height, LevelCount()};
}

void IDirect3DTexture9::ClearLevels()
{
    // Zero pages of the program's image: reading them takes no memory.
    static const std::array<std::uint32_t, kZeroTexels> zeros{};
    Device().BindTextureForTransfer(mPlace.texture);
    for (UINT i = 0; i < mLevels.size(); ++i)
    {
        const Level& level = mLevels[i];
        const UINT rows = kZeroTexels / level.width;
        for (UINT row = 0; row < level.height; row += rows)
        {
            glTexSubImage2D(GL_TEXTURE_2D, static_cast<GLint>(i), 0, static_cast<GLint>(row),
                            static_cast<GLsizei>(level.width), static_cast<GLsizei>(std::min(rows, level.height - row)),
                            GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, zeros.data());
        }
    }
}

UINT IDirect3DTexture9::Pitch(const Level& level) const
{
    const UINT blockBytes = S3tcBlockBytes(mFormat);
    if (blockBytes == 0)
        return level.width * 4;
    return (level.width + 3) / 4 * blockBytes;
}

UINT IDirect3DTexture9::LevelBytes(const Level& level) const
{
    const UINT rows = S3tcBlockBytes(mFormat) == 0 ? level.height : (level.height + 3) / 4;
    return Pitch(level) * rows;
}

std::size_t IDirect3DTexture9::Bytes() const
{
    std::size_t bytes = 0;
    for (const Level& level : mLevels)
        bytes += LevelBytes(level);
    return bytes;
}

bool IDirect3DTexture9::KeepsBytes() const
{
    return S3tcBlockBytes(mFormat) != 0 && !mCompressed;
}

bool IDirect3DTexture9::BytesOpaque(const Level& level) const
{
    if (mFormat != D3DFMT_A8R8G8B8)
        return false;
    // 0xAARRGGBB words: alpha is the fourth byte of each.
    for (std::size_t at = 3; at < level.bytes.size(); at += 4)
    {
        if (level.bytes[at] != 0xFF)
            return false;
    }
    return true;
}

void IDirect3DTexture9::ReadBack(UINT index, Level& level)
{
    Device().MakeCurrent();
    if (!mCompressed)
    {
        ReadLevel(index, level.bytes.data());
        return;
    }
    Device().BindTextureForTransfer(mPlace.texture);
    glGetCompressedTexImage(GL_TEXTURE_2D, static_cast<GLint>(index), level.bytes.data());
}

void IDirect3DTexture9::ReadLevel(UINT index, void* pixels)
{
    if (!mPlace.Layered())
    {
        Device().BindTextureForTransfer(mPlace.texture);
        glGetTexImage(GL_TEXTURE_2D, static_cast<GLint>(index), GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, pixels);
        return;
    }
    Device().Arrays().ReadLayer(mPlace, mLevels[index].width, mLevels[index].height, pixels);
}

void IDirect3DTexture9::Upload(UINT index, const Level& level)
{
    if (mPlace.Layered())
    {
        UploadLayer(level, level.bytes.data());
        return;
    }
    Device().MakeCurrent();
    Device().BindTextureForTransfer(mPlace.texture);
    const auto width = static_cast<GLsizei>(level.width), height = static_cast<GLsizei>(level.height);
    const auto glLevel = static_cast<GLint>(index);
    if (mCompressed)
    {
        glCompressedTexSubImage2D(GL_TEXTURE_2D, glLevel, 0, 0, width, height, CompressedGlFormat(mFormat),
                                  static_cast<GLsizei>(level.bytes.size()), level.bytes.data());
        return;
    }
    if (S3tcBlockBytes(mFormat) == 0)
    {
        glTexSubImage2D(GL_TEXTURE_2D, glLevel, 0, 0, width, height, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV,
                        level.bytes.data());
        return;
    }
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(level.width) * level.height);
    DecodeS3tc(mFormat, level.bytes.data(), level.width, level.height, pixels.data());
    glTexSubImage2D(GL_TEXTURE_2D, glLevel, 0, 0, width, height, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, pixels.data());
}

void IDirect3DTexture9::UploadLayer(const Level& level, const void* pixels)
{
    Device().MakeCurrent();
    Device().BindTextureForTransfer(mPlace.texture, true);
    glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, 0, 0, mPlace.layer, static_cast<GLsizei>(level.width),
                    static_cast<GLsizei>(level.height), 1, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, pixels);
}

} // namespace d3d9
