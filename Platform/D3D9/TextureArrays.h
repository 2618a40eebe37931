#pragma once

#include "Platform/D3D9/Types.h"

#include <vector>

namespace d3d9
{

class GlState;
class IDirect3DTexture9;

/// Where a texture's pixels live in OpenGL: a 2D texture of its own (layer -1), or one layer of
/// an array texture that it shares with other textures of its size.
struct TexturePlace
{
    unsigned texture = 0;
    int layer = -1;

    /// Whether the texture is a layer of an array texture.
    bool Layered() const { return layer >= 0; }
};

/// The device's array textures. Small one-level A8R8G8B8 textures of the same size share one
/// array texture, each in a layer of its own, so that draws that go from one to another change
/// no texture binding: they change the layer, a value of the vertex stage, and OpenGL keeps the
/// rest of its state for the next draw. A texture alone in its size keeps a 2D texture of its
/// own, which samples a little faster; it moves into an array when a second one of its size
/// comes. Needs the device's context to be current.
class TextureArrays
{
public:
    /// The most bytes an array texture holds; it has room for at least two layers.
    static constexpr UINT kArrayBytes = 1u << 20;
    /// The most layers of an array texture.
    static constexpr UINT kMaxLayers = 64;

    /// Array textures of the context whose state gl keeps.
    explicit TextureArrays(GlState& gl) : mGl(gl) {}
    TextureArrays(const TextureArrays&) = delete;
    TextureArrays& operator=(const TextureArrays&) = delete;
    /// Deletes every array texture.
    ~TextureArrays();

    /// Whether textures made with these arguments may share array textures.
    static bool Shares(UINT width, UINT height, UINT levels, DWORD usage, D3DFORMAT format);
    /// Layers of an array texture of textures of this size.
    static UINT LayersFor(UINT width, UINT height);

    /// A layer for a new texture of the size (Shares was true), or no place (texture 0) when
    /// the texture is to make a 2D texture of its own: it is then the one of its size that
    /// moves into an array (IDirect3DTexture9::MoveToLayer) when the next one comes.
    TexturePlace Place(IDirect3DTexture9& texture, UINT width, UINT height);

    /// Gives back the place of a texture that is going away; an array texture without layers in
    /// use is deleted.
    void Release(const IDirect3DTexture9& texture, const TexturePlace& place);

    /// Reads the pixels of a layer (width × height of them) as words 0xAARRGGBB, top row first;
    /// false when OpenGL cannot.
    bool ReadLayer(const TexturePlace& place, UINT width, UINT height, void* pixels);

    /// How many array textures there are (for tests).
    std::size_t Count() const;

private:
    struct Array
    {
        unsigned name = 0;
        std::vector<bool> used; ///< one entry a layer
        UINT inUse = 0;
    };
    /// The textures of one size.
    struct Size
    {
        UINT width = 0;
        UINT height = 0;
        IDirect3DTexture9* alone = nullptr; ///< the texture with a 2D texture of its own, if any
        std::vector<Array> arrays;
    };
    /// The entry of the size, made when new.
    Size& SizeOf(UINT width, UINT height);
    /// A new array texture of the size; its name is 0 when OpenGL cannot make it.
    Array MakeArray(UINT width, UINT height);
    /// Takes a free layer of the array.
    static int TakeLayer(Array& array);

    GlState& mGl;
    std::vector<Size> mSizes;
};

} // namespace d3d9
