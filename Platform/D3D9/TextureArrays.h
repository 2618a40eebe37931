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

/// The device's array textures. Small one-level A8R8G8B8 textures of the same size that draws
/// take turns with share one array texture, each in a layer of its own, so that draws going from
/// one to another change no texture binding: they change the layer, a value of the vertex stage,
/// and OpenGL keeps the rest of its state for the next draw. A texture starts with a 2D texture
/// of its own, which samples a little faster, and moves into an array (Join) when the device
/// first draws with it right after another of its size, or the other way round. Needs the
/// device's context to be current.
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

    /// Moves a texture of the size (Shares was true) that has a 2D texture of its own into a free
    /// layer of an array texture of its size (IDirect3DTexture9::MoveToLayer), made when every
    /// one is full. When OpenGL cannot make one (reported once), the textures of that size keep
    /// their own from then on: false.
    bool Join(IDirect3DTexture9& texture, UINT width, UINT height);

    /// Gives back the layer of a texture that is going away; an array texture without layers in
    /// use is deleted.
    void Release(const TexturePlace& place);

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
    /// The array textures of one size.
    struct Size
    {
        UINT width = 0;
        UINT height = 0;
        std::vector<Array> arrays;
        bool refused = false; ///< OpenGL could not make an array texture of the size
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
