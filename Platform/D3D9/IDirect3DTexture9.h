#pragma once

#include "Platform/D3D9/IDirect3DResource9.h"
#include "Platform/D3D9/IDirect3DSurface9.h"
#include "Platform/D3D9/SpareTextures.h"
#include "Platform/D3D9/TextureArrays.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace d3d9
{

/// A texture: A8R8G8B8 or DXT1/3/5, with its levels. Rows are stored top first, so texture
/// coordinate v = 0 is the top row, for uploaded pictures and render targets alike.
/// - Managed and dynamic textures are written through LockRect/UnlockRect; DXT levels go to the
///   device compressed when it can decode them, else decoded into A8R8G8B8 here.
/// - A render-target texture (one level, default pool) is drawn into through its surface and
///   cannot be locked.
/// - A small one-level A8R8G8B8 texture may move into a layer of an array texture that textures
///   of its size share (TextureArrays).
class IDirect3DTexture9 : public IDirect3DResource9
{
public:
    /// Makes a texture; D3DERR_INVALIDCALL for sizes, formats, usages and pools the device has no
    /// texture for, D3DERR_OUTOFVIDEOMEMORY when OpenGL cannot hold it.
    static HRESULT Create(IDirect3DDevice9& device, UINT width, UINT height, UINT levels, DWORD usage, D3DFORMAT format,
                          D3DPOOL pool, IDirect3DTexture9** texture);

    /// The surface of a level (a new reference); D3DERR_INVALIDCALL past the last level.
    HRESULT GetSurfaceLevel(UINT level, IDirect3DSurface9** surface);

    /// Locks a whole level (rect must be null) for writing; without D3DLOCK_DISCARD the level's
    /// current pixels are read back first. Pitch is bytes per row, for DXT per row of blocks.
    HRESULT LockRect(UINT level, D3DLOCKED_RECT* locked, const RECT* rect, DWORD flags);

    /// Ends the lock of a level: its pixels reach the device.
    HRESULT UnlockRect(UINT level);

    /// The size of the first level, in texels.
    UINT Width() const { return mLevels.front().width; }
    UINT Height() const { return mLevels.front().height; }

    /// How many levels the texture has.
    UINT LevelCount() const { return static_cast<UINT>(mLevels.size()); }

    /// Whether every texel of every level is opaque (alpha 255), as the last unlock of each level
    /// left it. False for levels never written and for what only OpenGL holds (render targets,
    /// DXT levels handed to OpenGL compressed).
    bool Opaque() const;

    /// The OpenGL texture: a 2D texture, or an array texture when the texture is a layer of it.
    unsigned GlTexture() const { return mPlace.texture; }

    /// Where the pixels are in OpenGL.
    const TexturePlace& Place() const { return mPlace; }

    /// Whether the two textures may share array textures: both may, and their sizes are equal.
    bool SharesArraysWith(const IDirect3DTexture9& texture) const;

    /// Moves the texture into an array texture of its size (TextureArrays::Join) unless it is in
    /// one already or may not be.
    void JoinArray();

    /// Moves the pixels of a texture with a 2D texture of its own into a layer of an array
    /// texture (for the device's array textures).
    void MoveToLayer(const TexturePlace& place);

    /// Notes that the pixels of the texture's layer were moved to another layer or array texture
    /// (for the device's array textures).
    void Relocate(const TexturePlace& place);

private:
    /// One level: its size and, while locked (always for DXT decoded here), its bytes.
    struct Level
    {
        UINT width = 0;
        UINT height = 0;
        std::vector<std::uint8_t> bytes;
        bool locked = false;
        bool written = false;
        bool opaque = false; ///< every texel the last unlock handed over has alpha 255
        std::unique_ptr<IDirect3DSurface9> surface;
    };

    IDirect3DTexture9(IDirect3DDevice9& device, UINT width, UINT height, UINT levels, DWORD usage, D3DFORMAT format,
                      D3DPOOL pool);
    ~IDirect3DTexture9() override;

    /// Texels a row of a recyclable texture's first level holds at most (ClearLevels' strips).
    static constexpr UINT kZeroTexels = 16384;

    /// Creates the OpenGL texture with every level, or takes a kept one of its shape and clears
    /// it; false when OpenGL cannot.
    bool Allocate();
    /// Whether the OpenGL texture may go to a later texture of its shape and come from an earlier
    /// one (SpareTextures): a managed texture, filled only through locks, stored uncompressed.
    bool Recyclable() const;
    /// What a kept OpenGL texture must match to be this texture's.
    SpareTextures::Shape Shape() const;
    /// Zeroes every level, as a new texture starts (for a kept OpenGL texture taken).
    void ClearLevels();
    /// Reads all of a level back from OpenGL into pixels (sized for it), uncompressed.
    void ReadLevel(UINT index, void* pixels);
    /// Bytes of one row of the level (of blocks for DXT).
    UINT Pitch(const Level& level) const;
    /// Bytes of the whole level.
    UINT LevelBytes(const Level& level) const;
    /// Bytes of all the levels.
    std::size_t Bytes() const;
    /// Whether the level's bytes are kept after unlocking (DXT decoded here cannot be read back).
    bool KeepsBytes() const;
    /// Reads the level's current contents back from OpenGL.
    void ReadBack(UINT index, Level& level);
    /// Whether every texel of the level's bytes has alpha 255 (A8R8G8B8 only).
    bool BytesOpaque(const Level& level) const;
    /// Hands the level's bytes to OpenGL.
    void Upload(UINT index, const Level& level);
    /// Hands the pixels of the (only) level to the texture's layer of its array texture.
    void UploadLayer(const Level& level, const void* pixels);

    D3DFORMAT mFormat;
    DWORD mUsage;
    TexturePlace mPlace;
    bool mSharesArrays = false; ///< may live in an array texture (TextureArrays::Shares)
    bool mCompressed = false;   ///< DXT handed to OpenGL compressed
    std::vector<Level> mLevels;
};

} // namespace d3d9
