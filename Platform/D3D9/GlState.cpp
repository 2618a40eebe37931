#include "Platform/D3D9/GlState.h"

namespace d3d9
{

namespace
{

void Enable(GLenum capability, bool enable)
{
    if (enable)
        glEnable(capability);
    else
        glDisable(capability);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Public operations

void GlState::Invalidate()
{
    *this = GlState();
}

void GlState::UseProgram(GLuint program)
{
    if (Changed(mProgram, program))
        glUseProgram(program);
}

void GlState::BindDrawFramebuffer(GLuint framebuffer)
{
    if (Changed(mDrawFramebuffer, framebuffer))
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
}

void GlState::BindReadFramebuffer(GLuint framebuffer)
{
    if (Changed(mReadFramebuffer, framebuffer))
        glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
}

void GlState::Viewport(GLint x, GLint y, GLsizei width, GLsizei height)
{
    if (Changed(mViewport, {x, y, width, height}))
        glViewport(x, y, width, height);
}

void GlState::DepthRange(float nearZ, float farZ)
{
    if (Changed(mDepthRange, {nearZ, farZ}))
        glDepthRange(nearZ, farZ);
}

void GlState::Scissor(bool enable, const std::array<GLint, 4>& box)
{
    if (Changed(mScissorEnable, enable))
        Enable(GL_SCISSOR_TEST, enable);
    if (enable && Changed(mScissorBox, box))
        glScissor(box[0], box[1], box[2], box[3]);
}

void GlState::Blend(const GlBlend& blend)
{
    if (Changed(mBlendEnable, blend.enable))
        Enable(GL_BLEND, blend.enable);
    if (!blend.enable)
        return; // the factors matter only while blending
    const std::array<GLenum, 4> factors{blend.source, blend.destination, blend.sourceAlpha, blend.destinationAlpha};
    if (!mBlendFactors)
        glBlendEquation(GL_FUNC_ADD);
    if (Changed(mBlendFactors, factors))
        glBlendFuncSeparate(factors[0], factors[1], factors[2], factors[3]);
}

void GlState::Cull(const GlCull& cull)
{
    if (Changed(mCullEnable, cull.enable))
        Enable(GL_CULL_FACE, cull.enable);
    if (!cull.enable)
        return; // the faces matter only while culling
    const std::array<GLenum, 2> faces{cull.face, cull.front};
    if (Changed(mCullFaces, faces))
    {
        glCullFace(faces[0]);
        glFrontFace(faces[1]);
    }
}

void GlState::DepthTest(bool test)
{
    if (!Changed(mDepthTest, test))
        return;
    Enable(GL_DEPTH_TEST, test);
    glDepthFunc(GL_LEQUAL);
}

void GlState::DepthWrite(bool write)
{
    if (Changed(mDepthWrite, write))
        glDepthMask(write ? GL_TRUE : GL_FALSE);
}

void GlState::WriteAllColours()
{
    if (mColoursWritten)
        return;
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    mColoursWritten = true;
}

void GlState::StencilMask(GLuint mask)
{
    if (Changed(mStencilMask, mask))
        glStencilMask(mask);
}

void GlState::BindTexture(GLuint unit, GLuint texture, GLenum target)
{
    if (Changed(mActiveUnit, unit))
        glActiveTexture(GL_TEXTURE0 + unit);
    if (unit >= kTextureUnits)
    {
        glBindTexture(target, texture);
        return;
    }
    auto& known = target == GL_TEXTURE_2D_ARRAY ? mArrayTextures[unit] : mTextures[unit];
    if (Changed(known, texture))
        glBindTexture(target, texture);
}

void GlState::TextureLayer(float layer)
{
    if (Changed(mTextureLayer, layer))
        glVertexAttrib1f(kLayerInput, layer);
}

void GlState::BindVertexArray(GLuint vertexArray)
{
    if (!Changed(mVertexArray, vertexArray))
        return;
    glBindVertexArray(vertexArray);
    // The element buffer and the inputs are the vertex array's own.
    mElementBuffer.reset();
    mInputs = {};
    mEnabledInputs.reset();
}

void GlState::BindElementBuffer(GLuint buffer)
{
    if (Changed(mElementBuffer, buffer))
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer);
}

void GlState::VertexInput(GLuint location, const GlVertexInput& input)
{
    if (location < kVertexInputs && !Changed(mInputs[location], input))
        return;
    if (Changed(mArrayBuffer, input.buffer))
        glBindBuffer(GL_ARRAY_BUFFER, input.buffer);
    const void* offset = reinterpret_cast<const void*>(input.offset);
    glVertexAttribPointer(location, input.components, input.type, input.normalised, input.stride, offset);
}

void GlState::EnableVertexInputs(std::uint32_t inputs)
{
    const std::uint32_t before = mEnabledInputs.value_or(~inputs);
    if (!Changed(mEnabledInputs, inputs))
        return;
    for (GLuint input = 0; input < kVertexInputs; ++input)
    {
        const std::uint32_t bit = 1u << input;
        if ((inputs & bit) == (before & bit))
            continue;
        if ((inputs & bit) != 0)
            glEnableVertexAttribArray(input);
        else
            glDisableVertexAttribArray(input);
    }
}

} // namespace d3d9
