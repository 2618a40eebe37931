#include "Platform/D3D9/FrameBuffers.h"

#include "Platform/D3D9/Gl.h"
#include "Platform/D3D9/IDirect3DSurface9.h"

#include <SDL.h>

namespace d3d9
{

// ---- destruction ----

FrameBuffers::~FrameBuffers()
{
    glDeleteFramebuffers(1, &mDrawFramebuffer);
    glDeleteFramebuffers(1, &mReadFramebuffer);
    glDeleteTextures(1, &mBackBuffer);
    glDeleteRenderbuffers(1, &mDepthStencil);
}

// ---- public operations ----

bool FrameBuffers::Create(UINT width, UINT height, bool depthStencil)
{
    while (glGetError() != GL_NO_ERROR)
    {
    }
    if (mDrawFramebuffer == 0)
    {
        glGenFramebuffers(1, &mDrawFramebuffer);
        glGenFramebuffers(1, &mReadFramebuffer);
    }
    glDeleteTextures(1, &mBackBuffer);
    glDeleteRenderbuffers(1, &mDepthStencil);
    mDepthStencil = 0;
    mDepthWidth = 0;
    mDepthHeight = 0;
    ForgetTarget();

    glGenTextures(1, &mBackBuffer);
    glBindTexture(GL_TEXTURE_2D, mBackBuffer);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, static_cast<GLsizei>(width), static_cast<GLsizei>(height), 0, GL_BGRA,
                 GL_UNSIGNED_INT_8_8_8_8_REV, nullptr);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, mReadFramebuffer);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, mBackBuffer, 0);

    if (depthStencil)
    {
        glGenRenderbuffers(1, &mDepthStencil);
        glBindRenderbuffer(GL_RENDERBUFFER, mDepthStencil);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, static_cast<GLsizei>(width),
                              static_cast<GLsizei>(height));
        mDepthWidth = width;
        mDepthHeight = height;
    }
    return glGetError() == GL_NO_ERROR;
}

bool FrameBuffers::BindTarget(const IDirect3DSurface9& target)
{
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, mDrawFramebuffer);
    if (mAttachedTexture == target.GlTexture() && mAttachedLevel == target.GlLevel())
        return true;
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.GlTexture(),
                           target.GlLevel());
    const bool depthFits = target.Width() <= mDepthWidth && target.Height() <= mDepthHeight;
    glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                              depthFits ? mDepthStencil : 0);
    if (glCheckFramebufferStatus(GL_DRAW_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
    {
        ForgetTarget();
        return false;
    }
    mAttachedTexture = target.GlTexture();
    mAttachedLevel = target.GlLevel();
    return true;
}

void FrameBuffers::ForgetTarget()
{
    mAttachedTexture = 0;
    mAttachedLevel = -1;
}

void FrameBuffers::Present(SDL_Window* window, UINT width, UINT height)
{
    int drawableWidth = 0, drawableHeight = 0;
    SDL_GL_GetDrawableSize(window, &drawableWidth, &drawableHeight);
    if (drawableWidth > 0 && drawableHeight > 0)
    {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, mReadFramebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glDisable(GL_SCISSOR_TEST); // the copy would be clipped by it
        const bool sameSize = static_cast<UINT>(drawableWidth) == width && static_cast<UINT>(drawableHeight) == height;
        // The back buffer holds its top row first; the window's first row is its bottom one.
        glBlitFramebuffer(0, 0, static_cast<GLint>(width), static_cast<GLint>(height), 0, drawableHeight, drawableWidth,
                          0, GL_COLOR_BUFFER_BIT, sameSize ? GL_NEAREST : GL_LINEAR);
    }
    SDL_GL_SwapWindow(window);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, mDrawFramebuffer);
}

} // namespace d3d9
