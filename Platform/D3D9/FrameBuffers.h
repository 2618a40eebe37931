#pragma once

#include "Platform/D3D9/Types.h"

#include <cstdint>
#include <vector>

struct SDL_Window;

namespace d3d9
{

class GlState;
class IDirect3DSurface9;

/// The OpenGL side of a device's targets: the back buffer, the depth-stencil buffer of the
/// render targets, the framebuffer that draws into textures go to, and the present.
///
/// The back buffer is drawn straight into the window's own framebuffer whenever the window's
/// drawable has the back buffer's size and its framebuffer holds what the back buffer holds (8
/// alpha bits and, when the device has a depth-stencil buffer, 24 depth and 8 stencil bits of its
/// own): the present then only swaps. Otherwise
/// (a window of another size, as a full-screen window on a desktop of another resolution) the
/// back buffer is a texture, copied to the window scaled at present. The choice is made when the
/// buffers are created and again when the first draw or clear after a present binds the back
/// buffer, so that it holds for a whole frame and until the next one starts (a read of the back
/// buffer after a frame reads where the frame was drawn).
/// Texture targets keep their top row first in memory, the window keeps its bottom row first;
/// DrawsToWindow tells the device which rows the bound target counts from.
/// Needs the device's context to be current.
class FrameBuffers
{
public:
    /// Buffers of the context whose state gl keeps; nothing made yet.
    explicit FrameBuffers(GlState& gl) : mGl(gl) {}
    FrameBuffers(const FrameBuffers&) = delete;
    FrameBuffers& operator=(const FrameBuffers&) = delete;
    /// Deletes every OpenGL object.
    ~FrameBuffers();

    /// (Re)creates the back buffer of window, and the depth-stencil buffer when asked, at the
    /// size; false when OpenGL cannot.
    bool Create(SDL_Window* window, UINT width, UINT height, bool depthStencil);

    /// The back buffer's OpenGL texture (drawn into only while the window's framebuffer is not).
    unsigned BackBuffer() const { return mBackBuffer; }

    /// Whether a depth-stencil buffer exists.
    bool HasDepthStencil() const { return mDepthStencil != 0; }

    /// Makes the surface the target of draws and clears: the window's framebuffer for the back
    /// buffer while it fits, else the surface's texture with the depth-stencil buffer when that
    /// is at least as large (as Direct3D requires); false when the framebuffer is not complete.
    bool BindTarget(const IDirect3DSurface9& target);

    /// Whether the target bound last is the window's framebuffer (rows counted from the bottom).
    bool DrawsToWindow() const { return mBoundWindow; }

    /// Forgets which surface is attached (its texture went away).
    void ForgetTarget();

    /// Shows the back buffer in the window (copied and scaled when it is a texture) and swaps.
    void Present();

    /// Reads the pixels of a surface of the device, top row first; false when OpenGL cannot.
    bool Read(const IDirect3DSurface9& surface, std::vector<std::uint32_t>& pixels);

private:
    /// Whether the back buffer can be the window's framebuffer now.
    bool WindowFits() const;
    /// Gives the back buffer's texture its memory when it is drawn into (the window's framebuffer
    /// does not fit) and has none yet. (A texture OpenGL could not give memory leaves the
    /// framebuffer drawing into it incomplete, which BindTarget reports.)
    void StoreBackBuffer();
    /// Gives the depth-stencil buffer, where there is one, its memory if it has none yet.
    void StoreDepthStencil();
    /// Whether the surface is the back buffer drawn into the window's framebuffer.
    bool IsWindow(const IDirect3DSurface9& surface) const;

    GlState& mGl;
    SDL_Window* mWindow = nullptr;
    unsigned mDrawFramebuffer = 0;
    unsigned mReadFramebuffer = 0; ///< the back buffer texture, for the copy to the window
    unsigned mBackBuffer = 0;
    unsigned mDepthStencil = 0;
    bool mBackBufferStored = false;   ///< the back buffer's texture has its memory
    bool mDepthStencilStored = false; ///< the depth-stencil buffer has its memory
    UINT mWidth = 0;
    UINT mHeight = 0;
    bool mWindowAlpha = false;        ///< the window's framebuffer keeps 8 bits of alpha
    bool mWindowDepthStencil = false; ///< the window's framebuffer has a D24S8-capable depth-stencil
    bool mNeedsDepthStencil = false;
    bool mDirect = false;      ///< the back buffer is the window's framebuffer
    bool mPresented = false;   ///< a present ended the frame: the next one chooses again
    bool mBoundWindow = false; ///< the window's framebuffer is the bound target
    unsigned mAttachedTexture = 0;
    int mAttachedLevel = -1;
};

} // namespace d3d9
