#pragma once

#include "Platform/D3D9/Gl.h"

#include <array>
#include <cstdint>
#include <optional>

namespace d3d9
{

/// Blending as a draw wants it.
struct GlBlend
{
    bool enable = false;
    GLenum source = GL_ONE;
    GLenum destination = GL_ZERO;
    GLenum sourceAlpha = GL_ONE;
    GLenum destinationAlpha = GL_ZERO;

    /// Whether every part is the same.
    bool operator==(const GlBlend&) const = default;
};

/// Face culling as a draw wants it.
struct GlCull
{
    bool enable = false;
    GLenum face = GL_BACK; ///< the faces culled
    GLenum front = GL_CCW; ///< the winding of front faces

    /// Whether every part is the same.
    bool operator==(const GlCull&) const = default;
};

/// Where one vertex input reads from.
struct GlVertexInput
{
    GLuint buffer = 0;
    GLint components = 0;
    GLenum type = GL_FLOAT;
    GLboolean normalised = GL_FALSE;
    GLsizei stride = 0;
    std::uintptr_t offset = 0;

    /// Whether every part is the same.
    bool operator==(const GlVertexInput&) const = default;
};

/// The OpenGL state of a device's context as the device last set it, so that each draw sets
/// only what differs from the draw before: every setter compares with what it set last and calls
/// OpenGL only for a change. Everything starts unknown (set on its next use) and becomes unknown
/// again with Invalidate, which the device calls whenever something other than these setters may
/// have changed the context (an object deleted, whose name OpenGL may hand out again; a reset).
/// Needs the device's context to be current.
class GlState
{
public:
    /// The vertex inputs that are tracked (0 to kVertexInputs - 1).
    static constexpr GLuint kVertexInputs = 16;
    /// The texture units that are tracked (0 to kTextureUnits - 1).
    static constexpr GLuint kTextureUnits = 16;

    /// Everything unknown.
    GlState() = default;

    /// Forgets everything: each part is set again on its next use.
    void Invalidate();

    /// The program of the following draws.
    void UseProgram(GLuint program);
    /// The framebuffer draws and clears go to (0: the window's).
    void BindDrawFramebuffer(GLuint framebuffer);
    /// The framebuffer reads and copies come from (0: the window's).
    void BindReadFramebuffer(GLuint framebuffer);
    /// The viewport rectangle, in the target's rows (bottom first).
    void Viewport(GLint x, GLint y, GLsizei width, GLsizei height);
    /// The depth range.
    void DepthRange(float nearZ, float farZ);
    /// The scissor test; the box (x, y, width, height, in the target's rows) applies only when
    /// enabled and is kept while disabled.
    void Scissor(bool enable, const std::array<GLint, 4>& box);
    /// Blending.
    void Blend(const GlBlend& blend);
    /// Culling.
    void Cull(const GlCull& cull);
    /// The depth test (less or equal).
    void DepthTest(bool test);
    /// The depth write.
    void DepthWrite(bool write);
    /// Every colour channel written.
    void WriteAllColours();
    /// The stencil write mask.
    void StencilMask(GLuint mask);
    /// The vertex input that carries the layer of array textures to the draws' vertex stages: no
    /// vertex array enables it, so every vertex reads the value TextureLayer gave it.
    static constexpr GLuint kLayerInput = 15;

    /// Binds texture to a unit's target, GL_TEXTURE_2D or GL_TEXTURE_2D_ARRAY (each unit keeps
    /// one of each), making that unit the active one.
    void BindTexture(GLuint unit, GLuint texture, GLenum target = GL_TEXTURE_2D);
    /// The layer of the array textures the following draws read (input kLayerInput).
    void TextureLayer(float layer);
    /// The vertex array object of the following draws; its bindings below are forgotten when it
    /// changes.
    void BindVertexArray(GLuint vertexArray);
    /// The element buffer of the bound vertex array.
    void BindElementBuffer(GLuint buffer);
    /// Points a vertex input (below kVertexInputs) of the bound vertex array at a buffer.
    void VertexInput(GLuint location, const GlVertexInput& input);
    /// Enables exactly the vertex inputs whose bits are set (bit i: input i).
    void EnableVertexInputs(std::uint32_t inputs);

private:
    /// Stores wanted in known; true when it differs from what was known (or nothing was).
    template <typename T>
    static bool Changed(std::optional<T>& known, const T& wanted)
    {
        if (known && *known == wanted)
            return false;
        known = wanted;
        return true;
    }
    std::optional<GLuint> mProgram;
    std::optional<GLuint> mDrawFramebuffer;
    std::optional<GLuint> mReadFramebuffer;
    std::optional<std::array<GLint, 4>> mViewport;
    std::optional<std::array<float, 2>> mDepthRange;
    std::optional<bool> mScissorEnable;
    std::optional<std::array<GLint, 4>> mScissorBox;
    std::optional<bool> mBlendEnable;
    std::optional<std::array<GLenum, 4>> mBlendFactors;
    std::optional<bool> mCullEnable;
    std::optional<std::array<GLenum, 2>> mCullFaces;
    std::optional<bool> mDepthTest;
    std::optional<bool> mDepthWrite;
    bool mColoursWritten = false;
    std::optional<GLuint> mStencilMask;
    std::optional<GLuint> mActiveUnit;
    std::array<std::optional<GLuint>, kTextureUnits> mTextures;
    std::array<std::optional<GLuint>, kTextureUnits> mArrayTextures;
    std::optional<float> mTextureLayer;
    std::optional<GLuint> mVertexArray;
    std::optional<GLuint> mArrayBuffer;
    std::optional<GLuint> mElementBuffer;
    std::array<std::optional<GlVertexInput>, kVertexInputs> mInputs;
    std::optional<std::uint32_t> mEnabledInputs;
};

} // namespace d3d9
