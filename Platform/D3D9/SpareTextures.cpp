#include "Platform/D3D9/SpareTextures.h"

#include "Platform/D3D9/Gl.h"

#include <algorithm>

namespace d3d9
{

SpareTextures::~SpareTextures()
{
    while (!mKept.empty())
        DeleteOldest();
}

std::size_t SpareTextures::Keep(const Shape& shape, unsigned texture, std::size_t bytes)
{
    if (bytes > kMaxBytes)
    {
        glDeleteTextures(1, &texture);
        return bytes;
    }
    std::size_t deleted = 0;
    while (mBytes + bytes > kMaxBytes)
        deleted += DeleteOldest();
    mKept.push_back({shape, texture, bytes, 0});
    mBytes += bytes;
    return deleted;
}

unsigned SpareTextures::Take(const Shape& shape)
{
    // The most recently kept first: the picture a screen has just let go of.
    const auto found =
        std::find_if(mKept.rbegin(), mKept.rend(), [&shape](const Kept& kept) { return kept.shape == shape; });
    if (found == mKept.rend())
        return 0;
    const unsigned texture = found->texture;
    mBytes -= found->bytes;
    mKept.erase(std::next(found).base());
    return texture;
}

std::size_t SpareTextures::Age()
{
    std::size_t deleted = 0;
    for (Kept& kept : mKept)
        ++kept.presents;
    while (!mKept.empty() && mKept.front().presents >= kKeptPresents)
        deleted += DeleteOldest();
    return deleted;
}

std::size_t SpareTextures::DeleteOldest()
{
    const Kept kept = mKept.front();
    mKept.erase(mKept.begin());
    mBytes -= kept.bytes;
    glDeleteTextures(1, &kept.texture);
    return kept.bytes;
}

} // namespace d3d9
