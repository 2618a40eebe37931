#pragma once

#include "Platform/D3D9/Types.h"

struct SDL_Window;

namespace d3d9
{

class IDirect3DSurface9;

/// The OpenGL side of a device's targets: the back buffer (a texture, rows top first), the
/// depth-stencil buffer, the framebuffer that draws go to and the copy of the back buffer to
/// the window at present. Needs the device's context to be current.
class FrameBuffers
{
public:
    FrameBuffers() = default;
    FrameBuffers(const FrameBuffers&) = delete;
    FrameBuffers& operator=(const FrameBuffers&) = delete;
    /// Deletes every OpenGL object.
    ~FrameBuffers();

    /// (Re)creates the back buffer, and the depth-stencil buffer when asked, at the size; false
    /// when OpenGL cannot.
    bool Create(UINT width, UINT height, bool depthStencil);

    /// The back buffer's OpenGL texture.
    unsigned BackBuffer() const { return mBackBuffer; }

    /// Whether a depth-stencil buffer exists.
    bool HasDepthStencil() const { return mDepthStencil != 0; }

    /// Makes the surface the target of draws and clears, with the depth-stencil buffer when that
    /// is at least as large (as Direct3D requires); false when the framebuffer is not complete.
    bool BindTarget(const IDirect3DSurface9& target);

    /// Forgets which surface is attached (its texture went away).
    void ForgetTarget();

    /// Copies the back buffer to the window, scaled to its drawable size, and swaps.
    void Present(SDL_Window* window, UINT width, UINT height);

private:
    unsigned mDrawFramebuffer = 0;
    unsigned mReadFramebuffer = 0; ///< the back buffer, for the copy to the window
    unsigned mBackBuffer = 0;
    unsigned mDepthStencil = 0;
    UINT mDepthWidth = 0;
    UINT mDepthHeight = 0;
    unsigned mAttachedTexture = 0;
    int mAttachedLevel = -1;
};

} // namespace d3d9
