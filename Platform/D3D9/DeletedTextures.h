#pragma once

#include <cstddef>

namespace d3d9
{

class GlState;

/// The storage of textures deleted while a software rasterizer still holds it. Mesa's software
/// rasterizer keeps every texture a scene drew until it begins another scene in that scene's
/// place, at a later draw or clear; a texture deleted before then keeps its storage until then.
/// (It keeps a pool of scenes, larger when it ran behind, and reuses the lowest free one first, so
/// a scene above the first may keep its textures for a while yet.) A screen change
/// deletes one screen's textures and makes the next screen's before any draw, so both screens'
/// storage would be held at once. So once textures of at least kReleaseAfterBytes were deleted
/// (Note), the rasterizer begins and ends a scene of its own (Release: a clear of a 1 × 1
/// framebuffer of its own, flushed), which lets go of the deleted textures' storage before
/// anything else takes memory. Needs the device's context to be current.
class DeletedTextures
{
public:
    /// Bytes of deleted textures from which their storage is worth releasing: a screen's worth.
    static constexpr std::size_t kReleaseAfterBytes = std::size_t{1} << 20;

    /// Nothing deleted yet, no framebuffer made; gl keeps the context's state.
    explicit DeletedTextures(GlState& gl) : mGl(gl) {}
    DeletedTextures(const DeletedTextures&) = delete;
    DeletedTextures& operator=(const DeletedTextures&) = delete;
    /// Deletes the framebuffer and its colour buffer.
    ~DeletedTextures();

    /// Notes that textures of bytes were deleted.
    void Note(std::size_t bytes) { mBytes += bytes; }

    /// When textures of at least kReleaseAfterBytes were deleted since the last release, has the
    /// rasterizer begin and end a scene on the framebuffer of its own; true when it did. The
    /// target of draws, the scissor test and the colour write mask are left as they were.
    bool Release();

private:
    /// Makes the framebuffer with its 1 × 1 colour buffer, bound for drawing; false when OpenGL
    /// cannot.
    bool MakeFramebuffer();

    GlState& mGl;
    std::size_t mBytes = 0;
    unsigned mFramebuffer = 0;
    unsigned mColourBuffer = 0;
};

} // namespace d3d9
