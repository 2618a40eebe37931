#pragma once

#include "Platform/D3D9/Types.h"

#include <cstdint>
#include <vector>

namespace d3d9
{

class GlState;
class HeapUse;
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
/// first draws with it right after another of its size, or the other way round. An array
/// texture holds as many layers as its textures need: it starts with kFirstLayers, doubles when
/// full (up to LayersFor) and halves when no more than a quarter of its layers are in use, its
/// textures' pixels moving with them. Needs the device's context to be current.
class TextureArrays
{
public:
    /// The most bytes an array texture holds; it has room for at least two layers.
    static constexpr UINT kArrayBytes = 1u << 20;
    /// The most layers of an array texture.
    static constexpr UINT kMaxLayers = 64;
    /// The layers of a new array texture.
    static constexpr UINT kFirstLayers = 2;

    /// Array textures of the context whose state gl keeps; the bytes of array textures made and
    /// deleted are noted in heap.
    TextureArrays(GlState& gl, HeapUse& heap) : mGl(gl), mHeap(heap) {}
    TextureArrays(const TextureArrays&) = delete;
    TextureArrays& operator=(const TextureArrays&) = delete;
    /// Deletes every array texture.
    ~TextureArrays();

    /// Whether textures made with these arguments may share array textures.
    static bool Shares(UINT width, UINT height, UINT levels, DWORD usage, D3DFORMAT format);
    /// The most layers of an array texture of textures of this size.
    static UINT LayersFor(UINT width, UINT height);

    /// Moves a texture of the size (Shares was true) that has a 2D texture of its own into a free
    /// layer of an array texture of its size (IDirect3DTexture9::MoveToLayer); a full array
    /// texture grows first, and a new one is made when every one has its most layers. When
    /// OpenGL cannot make one (reported once), the textures of that size keep their own from then
    /// on: false.
    bool Join(IDirect3DTexture9& texture, UINT width, UINT height);

    /// Gives back the layer of a texture that is going away; an array texture without layers in
    /// use is deleted, one with a quarter of its layers in use or fewer shrinks.
    void Release(const TexturePlace& place);

    /// Reads the pixels of a layer (width × height of them) as words 0xAARRGGBB, top row first;
    /// false when OpenGL cannot.
    bool ReadLayer(const TexturePlace& place, UINT width, UINT height, void* pixels);

    /// How many array textures there are (for tests).
    std::size_t Count() const;

    /// How many layers the array textures have in all (for tests).
    std::size_t Layers() const;

private:
    struct Array
    {
        unsigned name = 0;
        std::vector<IDirect3DTexture9*> layers; ///< the texture in each layer; null where free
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
    /// An array of the size with a free layer: one that has it, else a full one grown, else a new
    /// one; null when OpenGL cannot make the array texture.
    Array* RoomIn(Size& size);
    /// A new array texture of the size with the layers; its name is 0 when OpenGL cannot make it.
    Array MakeArray(UINT width, UINT height, UINT layers);
    /// Deletes the OpenGL array texture of an array of the size.
    void DeleteArray(const Array& array, const Size& size);
    /// Moves the textures of the array into a new array texture of the layers (at least as many
    /// as are in use), each keeping its layer where it can, else taking the first free one; false
    /// (the array as it was) when OpenGL cannot make it.
    bool Resize(Array& array, const Size& size, UINT layers);
    /// Reads every layer of an array texture into pixels (sized for them); false when OpenGL cannot.
    bool ReadAll(unsigned name, UINT width, UINT height, std::vector<std::uint8_t>& pixels);
    /// Takes a free layer of the array for the texture.
    static int TakeLayer(Array& array, IDirect3DTexture9& texture);
    /// Bytes of an array texture of the size with the layers.
    static std::size_t ArrayBytes(UINT width, UINT height, std::size_t layers);

    GlState& mGl;
    HeapUse& mHeap;
    std::vector<Size> mSizes;
};

} // namespace d3d9
