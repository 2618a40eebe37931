#include "Platform/D3D9/FrameBuffers.h"

#include "Platform/D3D9/Gl.h"
#include "Platform/D3D9/GlState.h"
#include "Platform/D3D9/IDirect3DSurface9.h"
#include "Platform/Win32/Video.h"

#include <EGL/egl.h>
#include <SDL.h>

#include <algorithm>

namespace d3d9
{

namespace
{

constexpr GLint kAlphaBits = 8;
constexpr GLint kDepthBits = 24;
constexpr GLint kStencilBits = 8;

/// A size (GL_FRAMEBUFFER_ATTACHMENT_*_SIZE) of one buffer of the window's framebuffer (bound
/// for drawing); 0 when it has no such buffer.
GLint WindowBufferBits(GLenum attachment, GLenum size)
{
    GLint type = GL_NONE;
    glGetFramebufferAttachmentParameteriv(GL_DRAW_FRAMEBUFFER, attachment, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE,
                                          &type);
    GLint bits = 0;
    if (type != GL_NONE)
        glGetFramebufferAttachmentParameteriv(GL_DRAW_FRAMEBUFFER, attachment, size, &bits);
    while (glGetError() != GL_NO_ERROR)
    {
    }
    return bits;
}

/// The colour buffer the window's framebuffer draws into (single-buffered windows draw into the
/// front one).
GLenum WindowColourBuffer()
{
    GLint buffer = GL_BACK;
    glGetIntegerv(GL_DRAW_BUFFER, &buffer);
    return buffer == GL_FRONT || buffer == GL_FRONT_LEFT ? GL_FRONT_LEFT : GL_BACK_LEFT;
}

/// The size of the window's framebuffer, which the context draws into: the size of the EGL
/// surface where the context works through EGL (SDL's offscreen driver keeps the surface of the
/// window's first size however the window changes), else the window's drawable size.
void WindowFramebufferSize(SDL_Window* window, int& width, int& height)
{
    const EGLDisplay display = eglGetCurrentDisplay();
    const EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
    EGLint eglWidth = 0, eglHeight = 0;
    if (display != EGL_NO_DISPLAY && surface != EGL_NO_SURFACE &&
        eglQuerySurface(display, surface, EGL_WIDTH, &eglWidth) == EGL_TRUE &&
        eglQuerySurface(display, surface, EGL_HEIGHT, &eglHeight) == EGL_TRUE)
    {
        width = eglWidth;
        height = eglHeight;
        return;
    }
    SDL_GL_GetDrawableSize(window, &width, &height);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Destruction

FrameBuffers::~FrameBuffers()
{
    glDeleteFramebuffers(1, &mDrawFramebuffer);
    glDeleteFramebuffers(1, &mReadFramebuffer);
    glDeleteTextures(1, &mBackBuffer);
    glDeleteRenderbuffers(1, &mDepthStencil);
}

// ---------------------------------------------------------------------------------------------
// Public operations

bool FrameBuffers::Create(SDL_Window* window, UINT width, UINT height, bool depthStencil)
{
    // Textures and renderbuffers are deleted below: their names may come back for other objects.
    mGl.Invalidate();
    while (glGetError() != GL_NO_ERROR)
    {
    }
    if (mDrawFramebuffer == 0)
    {
        glGenFramebuffers(1, &mDrawFramebuffer);
        glGenFramebuffers(1, &mReadFramebuffer);
        mGl.BindDrawFramebuffer(0);
        mWindowAlpha = WindowBufferBits(WindowColourBuffer(), GL_FRAMEBUFFER_ATTACHMENT_ALPHA_SIZE) >= kAlphaBits;
        mWindowDepthStencil = WindowBufferBits(GL_DEPTH, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE) >= kDepthBits &&
                              WindowBufferBits(GL_STENCIL, GL_FRAMEBUFFER_ATTACHMENT_STENCIL_SIZE) >= kStencilBits;
    }
    glDeleteTextures(1, &mBackBuffer);
    glDeleteRenderbuffers(1, &mDepthStencil);
    mDepthStencil = 0;
    ForgetTarget();
    mWindow = window;
    mWidth = width;
    mHeight = height;
    mNeedsDepthStencil = depthStencil;

    // The names are made now, the memory behind them when a draw first needs it: while the back
    // buffer is the window's framebuffer, neither is drawn into.
    glGenTextures(1, &mBackBuffer);
    mBackBufferStored = false;
    if (depthStencil)
        glGenRenderbuffers(1, &mDepthStencil);
    mDepthStencilStored = false;
    mDirect = WindowFits();
    mPresented = false;
    StoreBackBuffer();
    return glGetError() == GL_NO_ERROR;
}

bool FrameBuffers::BindTarget(const IDirect3DSurface9& target)
{
    if (mPresented && target.GlTexture() == mBackBuffer)
    {
        mDirect = WindowFits();
        mPresented = false;
        StoreBackBuffer();
    }
    mBoundWindow = IsWindow(target);
    if (mBoundWindow)
    {
        mGl.BindDrawFramebuffer(0);
        return true;
    }
    mGl.BindDrawFramebuffer(mDrawFramebuffer);
    if (mAttachedTexture == target.GlTexture() && mAttachedLevel == target.GlLevel())
        return true;
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.GlTexture(),
                           target.GlLevel());
    // The render targets share one depth-stencil buffer of the back buffer's size.
    const bool depthFits = target.Width() <= mWidth && target.Height() <= mHeight;
    if (depthFits)
        StoreDepthStencil();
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

void FrameBuffers::Present()
{
    int drawableWidth = 0, drawableHeight = 0;
    WindowFramebufferSize(mWindow, drawableWidth, drawableHeight);
    if (!mDirect && drawableWidth > 0 && drawableHeight > 0)
    {
        mGl.BindReadFramebuffer(mReadFramebuffer);
        mGl.BindDrawFramebuffer(0);
        mGl.Scissor(false, {}); // the copy would be clipped by it
        const bool sameSize =
            static_cast<UINT>(drawableWidth) == mWidth && static_cast<UINT>(drawableHeight) == mHeight;
        // The back buffer holds its top row first; the window's first row is its bottom one.
        glBlitFramebuffer(0, 0, static_cast<GLint>(mWidth), static_cast<GLint>(mHeight), 0, drawableHeight,
                          drawableWidth, 0, GL_COLOR_BUFFER_BIT, sameSize ? GL_NEAREST : GL_LINEAR);
    }
    // Where nothing is shown (SDL's offscreen driver draws into a pbuffer), the swap neither
    // hands the frame's draws to the driver nor waits for them, as a window's swap does: Mesa's
    // software renderer would queue frame after frame, its memory growing with each, so the
    // frame is finished here.
    if (win32::detail::Headless())
        glFinish();
    SDL_GL_SwapWindow(mWindow);
    mPresented = true;
}

bool FrameBuffers::Read(const IDirect3DSurface9& surface, std::vector<std::uint32_t>& pixels)
{
    const std::size_t width = surface.Width();
    const std::size_t height = surface.Height();
    pixels.assign(width * height, 0);
    if (!IsWindow(surface))
    {
        mGl.BindTexture(0, surface.GlTexture());
        glGetTexImage(GL_TEXTURE_2D, surface.GlLevel(), GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, pixels.data());
        return glGetError() == GL_NO_ERROR;
    }
    // The window's framebuffer holds its bottom row first.
    std::vector<std::uint32_t> rows(pixels.size());
    mGl.BindReadFramebuffer(0);
    glReadPixels(0, 0, static_cast<GLsizei>(width), static_cast<GLsizei>(height), GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV,
                 rows.data());
    for (std::size_t y = 0; y < height; ++y)
        std::copy_n(&rows[(height - 1 - y) * width], width, &pixels[y * width]);
    return glGetError() == GL_NO_ERROR;
}

// ---------------------------------------------------------------------------------------------
// Private helpers

bool FrameBuffers::WindowFits() const
{
    int width = 0, height = 0;
    WindowFramebufferSize(mWindow, width, height);
    const bool sameSize = static_cast<UINT>(width) == mWidth && static_cast<UINT>(height) == mHeight;
    return sameSize && mWindowAlpha && (mWindowDepthStencil || !mNeedsDepthStencil);
}

void FrameBuffers::StoreBackBuffer()
{
    if (mDirect || mBackBufferStored)
        return;
    mBackBufferStored = true;
    mGl.BindTexture(0, mBackBuffer);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, static_cast<GLsizei>(mWidth), static_cast<GLsizei>(mHeight), 0, GL_BGRA,
                 GL_UNSIGNED_INT_8_8_8_8_REV, nullptr);
    mGl.BindReadFramebuffer(mReadFramebuffer);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, mBackBuffer, 0);
}

void FrameBuffers::StoreDepthStencil()
{
    if (mDepthStencil == 0 || mDepthStencilStored)
        return;
    mDepthStencilStored = true;
    glBindRenderbuffer(GL_RENDERBUFFER, mDepthStencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, static_cast<GLsizei>(mWidth),
                          static_cast<GLsizei>(mHeight));
}

bool FrameBuffers::IsWindow(const IDirect3DSurface9& surface) const
{
    return mDirect && surface.GlTexture() == mBackBuffer && surface.GlLevel() == 0;
}

} // namespace d3d9
