#include "Platform/D3D9/TextureArrays.h"

#include "Platform/D3D9/Gl.h"
#include "Platform/D3D9/GlState.h"
#include "Platform/D3D9/HeapUse.h"
#include "Platform/D3D9/IDirect3DTexture9.h"
#include "Platform/D3D9/Report.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

namespace d3d9
{

// ---------------------------------------------------------------------------------------------
// Construction and destruction

TextureArrays::~TextureArrays()
{
    for (const Size& size : mSizes)
    {
        for (const Array& array : size.arrays)
            glDeleteTextures(1, &array.name);
    }
}

// ---------------------------------------------------------------------------------------------
// Public operations

bool TextureArrays::Shares(UINT width, UINT height, UINT levels, DWORD usage, D3DFORMAT format)
{
    if (format != D3DFMT_A8R8G8B8 || levels != 1 || (usage & D3DUSAGE_RENDERTARGET) != 0)
        return false;
    const std::uint64_t layerBytes = static_cast<std::uint64_t>(width) * height * 4;
    return layerBytes * 2 <= kArrayBytes;
}

UINT TextureArrays::LayersFor(UINT width, UINT height)
{
    return std::clamp<UINT>(kArrayBytes / (width * height * 4), 2, kMaxLayers);
}

bool TextureArrays::Join(IDirect3DTexture9& texture, UINT width, UINT height)
{
    Size& size = SizeOf(width, height);
    if (size.refused)
        return false;
    Array* array = RoomIn(size);
    if (array == nullptr)
    {
        size.refused = true;
        Report("an array texture of " + std::to_string(width) + " x " + std::to_string(height) +
               " pixels cannot be made; textures of that size keep their own");
        return false;
    }
    texture.MoveToLayer({array->name, TakeLayer(*array, texture)});
    mGl.Invalidate(); // its 2D texture is deleted, and OpenGL may hand out the name again
    return true;
}

void TextureArrays::Release(const TexturePlace& place)
{
    if (!place.Layered())
        return;
    for (Size& size : mSizes)
    {
        const auto array = std::find_if(size.arrays.begin(), size.arrays.end(),
                                        [&](const Array& a) { return a.name == place.texture; });
        if (array == size.arrays.end())
            continue;
        array->layers[static_cast<std::size_t>(place.layer)] = nullptr;
        const auto layers = static_cast<UINT>(array->layers.size());
        if (--array->inUse == 0)
        {
            DeleteArray(*array, size);
            size.arrays.erase(array);
        }
        else if (layers > kFirstLayers && array->inUse * 4 <= layers)
        {
            Resize(*array, size, std::max(kFirstLayers, layers / 2)); // kept as it is when it cannot
        }
        return;
    }
}

bool TextureArrays::ReadLayer(const TexturePlace& place, UINT width, UINT height, void* pixels)
{
    std::vector<std::uint8_t> all;
    if (!ReadAll(place.texture, width, height, all))
        return false;
    const std::size_t layerBytes = ArrayBytes(width, height, 1);
    if (place.layer < 0 || all.size() < layerBytes * (static_cast<std::size_t>(place.layer) + 1))
        return false;
    std::memcpy(pixels, all.data() + layerBytes * static_cast<std::size_t>(place.layer), layerBytes);
    return true;
}

std::size_t TextureArrays::Count() const
{
    std::size_t count = 0;
    for (const Size& size : mSizes)
        count += size.arrays.size();
    return count;
}

std::size_t TextureArrays::Layers() const
{
    std::size_t layers = 0;
    for (const Size& size : mSizes)
    {
        for (const Array& array : size.arrays)
            layers += array.layers.size();
    }
    return layers;
}

// ---------------------------------------------------------------------------------------------
// Private helpers

TextureArrays::Size& TextureArrays::SizeOf(UINT width, UINT height)
{
    for (Size& size : mSizes)
    {
        if (size.width == width && size.height == height)
            return size;
    }
    mSizes.push_back({width, height, {}, false});
    return mSizes.back();
}

TextureArrays::Array* TextureArrays::RoomIn(Size& size)
{
    const auto room =
        std::find_if(size.arrays.begin(), size.arrays.end(), [](const Array& a) { return a.inUse < a.layers.size(); });
    if (room != size.arrays.end())
        return &*room;
    const UINT most = LayersFor(size.width, size.height);
    const auto growing =
        std::find_if(size.arrays.begin(), size.arrays.end(), [most](const Array& a) { return a.layers.size() < most; });
    if (growing != size.arrays.end())
    {
        const auto layers = static_cast<UINT>(growing->layers.size());
        return Resize(*growing, size, std::min(layers * 2, most)) ? &*growing : nullptr;
    }
    Array made = MakeArray(size.width, size.height, std::min(kFirstLayers, most));
    if (made.name == 0)
        return nullptr;
    size.arrays.push_back(std::move(made));
    return &size.arrays.back();
}

TextureArrays::Array TextureArrays::MakeArray(UINT width, UINT height, UINT layers)
{
    while (glGetError() != GL_NO_ERROR)
    {
    }
    Array array;
    array.layers.assign(layers, nullptr);
    glGenTextures(1, &array.name);
    mGl.BindTexture(0, array.name, GL_TEXTURE_2D_ARRAY);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_BASE_LEVEL, 0);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAX_LEVEL, 0);
    glTexImage3D(GL_TEXTURE_2D_ARRAY, 0, GL_RGBA8, static_cast<GLsizei>(width), static_cast<GLsizei>(height),
                 static_cast<GLsizei>(layers), 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, nullptr);
    if (glGetError() == GL_NO_ERROR)
    {
        mHeap.NoteTextureBytes(ArrayBytes(width, height, layers));
        return array;
    }
    glDeleteTextures(1, &array.name);
    mGl.Invalidate(); // the name may come back for another object
    return {};
}

void TextureArrays::DeleteArray(const Array& array, const Size& size)
{
    glDeleteTextures(1, &array.name);
    mHeap.NoteTextureBytes(ArrayBytes(size.width, size.height, array.layers.size()));
}

bool TextureArrays::Resize(Array& array, const Size& size, UINT layers)
{
    std::vector<std::uint8_t> pixels;
    if (!ReadAll(array.name, size.width, size.height, pixels))
        return false;
    Array resized = MakeArray(size.width, size.height, layers);
    if (resized.name == 0)
        return false;
    const std::size_t layerBytes = ArrayBytes(size.width, size.height, 1);
    // Textures in layers the new array has stay there; the others take the first free ones.
    for (std::size_t layer = 0; layer < array.layers.size() && layer < layers; ++layer)
        resized.layers[layer] = array.layers[layer];
    for (std::size_t layer = layers; layer < array.layers.size(); ++layer)
    {
        if (array.layers[layer] != nullptr)
            *std::find(resized.layers.begin(), resized.layers.end(), nullptr) = array.layers[layer];
    }
    resized.inUse = array.inUse;
    for (std::size_t layer = 0; layer < resized.layers.size(); ++layer)
    {
        IDirect3DTexture9* texture = resized.layers[layer];
        if (texture == nullptr)
            continue;
        const std::size_t from = static_cast<std::size_t>(texture->Place().layer);
        glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, 0, 0, static_cast<GLint>(layer), static_cast<GLsizei>(size.width),
                        static_cast<GLsizei>(size.height), 1, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV,
                        pixels.data() + layerBytes * from);
        texture->Relocate({resized.name, static_cast<int>(layer)});
    }
    DeleteArray(array, size);
    array = std::move(resized);
    mGl.Invalidate(); // the old array's name may come back for another object
    return true;
}

bool TextureArrays::ReadAll(unsigned name, UINT width, UINT height, std::vector<std::uint8_t>& pixels)
{
    while (glGetError() != GL_NO_ERROR)
    {
    }
    // OpenGL 3.3 reads every layer of an array texture at once.
    mGl.BindTexture(0, name, GL_TEXTURE_2D_ARRAY);
    GLint layers = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D_ARRAY, 0, GL_TEXTURE_DEPTH, &layers);
    if (layers <= 0)
        return false;
    pixels.resize(static_cast<std::size_t>(width) * height * 4 * static_cast<std::size_t>(layers));
    glGetTexImage(GL_TEXTURE_2D_ARRAY, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, pixels.data());
    return glGetError() == GL_NO_ERROR;
}

int TextureArrays::TakeLayer(Array& array, IDirect3DTexture9& texture)
{
    const auto free = std::find(array.layers.begin(), array.layers.end(), nullptr);
    *free = &texture;
    ++array.inUse;
    return static_cast<int>(free - array.layers.begin());
}

std::size_t TextureArrays::ArrayBytes(UINT width, UINT height, std::size_t layers)
{
    return static_cast<std::size_t>(width) * height * 4 * layers;
}

} // namespace d3d9
