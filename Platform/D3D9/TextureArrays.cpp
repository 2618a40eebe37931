#include "Platform/D3D9/TextureArrays.h"

#include "Platform/D3D9/Gl.h"
#include "Platform/D3D9/GlState.h"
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
    auto array =
        std::find_if(size.arrays.begin(), size.arrays.end(), [](const Array& a) { return a.inUse < a.used.size(); });
    if (array == size.arrays.end())
    {
        Array made = MakeArray(width, height);
        if (made.name == 0)
        {
            size.refused = true;
            Report("an array texture of " + std::to_string(width) + " x " + std::to_string(height) +
                   " pixels cannot be made; textures of that size keep their own");
            return false;
        }
        size.arrays.push_back(std::move(made));
        array = size.arrays.end() - 1;
    }
    texture.MoveToLayer({array->name, TakeLayer(*array)});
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
        array->used[static_cast<std::size_t>(place.layer)] = false;
        if (--array->inUse == 0)
        {
            glDeleteTextures(1, &array->name);
            size.arrays.erase(array);
        }
        return;
    }
}

bool TextureArrays::ReadLayer(const TexturePlace& place, UINT width, UINT height, void* pixels)
{
    // OpenGL 3.3 reads every layer of an array texture at once.
    mGl.BindTexture(0, place.texture, GL_TEXTURE_2D_ARRAY);
    GLint layers = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D_ARRAY, 0, GL_TEXTURE_DEPTH, &layers);
    if (place.layer < 0 || layers <= place.layer)
        return false;
    const std::size_t layerBytes = static_cast<std::size_t>(width) * height * 4;
    std::vector<std::uint8_t> all(layerBytes * static_cast<std::size_t>(layers));
    glGetTexImage(GL_TEXTURE_2D_ARRAY, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, all.data());
    std::memcpy(pixels, all.data() + layerBytes * static_cast<std::size_t>(place.layer), layerBytes);
    return glGetError() == GL_NO_ERROR;
}

std::size_t TextureArrays::Count() const
{
    std::size_t count = 0;
    for (const Size& size : mSizes)
        count += size.arrays.size();
    return count;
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

TextureArrays::Array TextureArrays::MakeArray(UINT width, UINT height)
{
    while (glGetError() != GL_NO_ERROR)
    {
    }
    Array array;
    array.used.assign(LayersFor(width, height), false);
    glGenTextures(1, &array.name);
    mGl.BindTexture(0, array.name, GL_TEXTURE_2D_ARRAY);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_BASE_LEVEL, 0);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAX_LEVEL, 0);
    glTexImage3D(GL_TEXTURE_2D_ARRAY, 0, GL_RGBA8, static_cast<GLsizei>(width), static_cast<GLsizei>(height),
                 static_cast<GLsizei>(array.used.size()), 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, nullptr);
    if (glGetError() == GL_NO_ERROR)
        return array;
    glDeleteTextures(1, &array.name);
    mGl.Invalidate(); // the name may come back for another object
    return {};
}

int TextureArrays::TakeLayer(Array& array)
{
    const auto free = std::find(array.used.begin(), array.used.end(), false);
    *free = true;
    ++array.inUse;
    return static_cast<int>(free - array.used.begin());
}

} // namespace d3d9
