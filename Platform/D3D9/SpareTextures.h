#pragma once

#include "Platform/D3D9/Types.h"

#include <cstddef>
#include <vector>

namespace d3d9
{

/// OpenGL textures of large deleted textures, kept a few presents for the next texture of the
/// same shape. Mesa's software rasterizer lets go of a deleted texture's storage only once no
/// scene of its pool still holds it (DeletedTextures), and a scene above the first may hold it
/// for a while: then a screen change holds the old screen's large pictures beside the new
/// screen's. Most of a screen's large pictures have the shape of the next screen's (the
/// backgrounds of every level and of the menu are the size of the screen): a kept texture takes
/// the next picture of its shape into the storage it already has, so the two are never held at
/// once. A texture is kept kKeptPresents presents at most, and no more than kMaxBytes at once
/// (the oldest go first); what goes is deleted, and its bytes are handed to the caller to note.
/// Needs the device's context to be current.
class SpareTextures
{
public:
    /// What a kept texture must match to be taken: the size of its first level and its levels
    /// (every kept texture is stored as RGBA8).
    struct Shape
    {
        UINT width = 0;
        UINT height = 0;
        UINT levels = 0;

        /// Whether every part is the same.
        bool operator==(const Shape&) const = default;
    };

    /// Presents a texture is kept for at most: a screen change makes the next screen's
    /// textures in the frame it deletes the last screen's, or in the next.
    static constexpr int kKeptPresents = 2;
    /// The most bytes kept at once.
    static constexpr std::size_t kMaxBytes = std::size_t{32} << 20;

    SpareTextures() = default;
    SpareTextures(const SpareTextures&) = delete;
    SpareTextures& operator=(const SpareTextures&) = delete;
    /// Deletes the textures still kept.
    ~SpareTextures();

    /// Keeps the OpenGL texture of a deleted texture of bytes; returns the bytes of the textures
    /// deleted to make room (0 when none).
    std::size_t Keep(const Shape& shape, unsigned texture, std::size_t bytes);
    /// A kept texture of the shape, no longer kept; 0 when none is.
    unsigned Take(const Shape& shape);
    /// After a present: deletes the textures kept kKeptPresents presents; returns their bytes.
    std::size_t Age();
    /// Bytes of the textures kept.
    std::size_t Bytes() const { return mBytes; }

private:
    struct Kept
    {
        Shape shape;
        unsigned texture = 0;
        std::size_t bytes = 0;
        int presents = 0;
    };

    /// Deletes the texture kept longest; returns its bytes.
    std::size_t DeleteOldest();

    std::vector<Kept> mKept; ///< oldest first
    std::size_t mBytes = 0;
};

} // namespace d3d9
