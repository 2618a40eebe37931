#include "Platform/D3D9/DeletedTextures.h"

#include "Platform/D3D9/Gl.h"
#include "Platform/D3D9/GlState.h"

#include <array>

namespace d3d9
{

DeletedTextures::~DeletedTextures()
{
    if (mFramebuffer == 0)
        return; // never made (no OpenGL call without need: the context may be gone)
    glDeleteFramebuffers(1, &mFramebuffer);
    glDeleteRenderbuffers(1, &mColourBuffer);
}

bool DeletedTextures::Release()
{
    if (mBytes < kReleaseAfterBytes)
        return false;
    mBytes = 0;
    // Whatever it still rasterizes ends first: the scene of its own then takes one of the scenes
    // it keeps, not another beside them.
    glFinish();
    GLint target = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
    const GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
    std::array<GLboolean, 4> writes{};
    glGetBooleanv(GL_COLOR_WRITEMASK, writes.data());
    bool released = false;
    if (mFramebuffer != 0 || MakeFramebuffer())
    {
        mGl.BindDrawFramebuffer(mFramebuffer);
        glDisable(GL_SCISSOR_TEST);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glClear(GL_COLOR_BUFFER_BIT);
        glFlush();
        released = true;
    }
    // Put back as the draws left them, so that the state the device keeps (GlState) holds.
    glColorMask(writes[0], writes[1], writes[2], writes[3]);
    if (scissor == GL_TRUE)
        glEnable(GL_SCISSOR_TEST);
    mGl.BindDrawFramebuffer(static_cast<GLuint>(target));
    return released;
}

bool DeletedTextures::MakeFramebuffer()
{
    while (glGetError() != GL_NO_ERROR)
    {
    }
    GLint boundBuffer = 0;
    glGetIntegerv(GL_RENDERBUFFER_BINDING, &boundBuffer);
    glGenRenderbuffers(1, &mColourBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, mColourBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, 1, 1);
    glBindRenderbuffer(GL_RENDERBUFFER, static_cast<GLuint>(boundBuffer));
    glGenFramebuffers(1, &mFramebuffer);
    mGl.BindDrawFramebuffer(mFramebuffer);
    glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, mColourBuffer);
    const bool complete =
        glCheckFramebufferStatus(GL_DRAW_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE && glGetError() == GL_NO_ERROR;
    if (complete)
        return true;
    glDeleteFramebuffers(1, &mFramebuffer);
    glDeleteRenderbuffers(1, &mColourBuffer);
    mFramebuffer = 0;
    mColourBuffer = 0;
    return false;
}

} // namespace d3d9
