#pragma once

#include "Core/Base/Result.h"
#include "Core/Render/RenderInitParam.h"
#include "Tests/Support/TestWindow.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace render
{
class Graphics;
class RenderDX9;
} // namespace render

namespace test
{

/// The pixels of a surface, 0xAARRGGBB, top row first.
struct SurfacePixels
{
    unsigned width = 0;                ///< pixels across
    unsigned height = 0;               ///< pixels down
    std::vector<std::uint32_t> values; ///< width × height words

    /// Pixel (x, y); 0 outside.
    std::uint32_t At(unsigned x, unsigned y) const
    {
        return x < width && y < height ? values[static_cast<std::size_t>(y) * width + x] : 0;
    }
};

/// What a render of width × height device pixels is started with: that size, the pixel
/// projection, the viewport transform 1:1.
render::RenderInitParam PixelRenderParam(bool windowed, unsigned width, unsigned height);

/// The pixels of the device's current render target (the back buffer after a frame); empty,
/// with a test failure, when they cannot be read.
SurfacePixels ReadRenderTarget(const render::RenderDX9& render);

/// A RenderDX9 started in a windowed TestWindow, running frames the way the game runs them.
class WindowRender
{
public:
    /// Nothing started.
    WindowRender();
    /// Deletes the render, then the window.
    ~WindowRender();
    WindowRender(const WindowRender&) = delete;
    WindowRender& operator=(const WindowRender&) = delete;

    /// Opens the window (width × height client pixels) and starts the render in it with the
    /// pixel projection; OB_FAIL when either fails.
    OBResultEnum Start(unsigned width, unsigned height);
    /// One frame: BeginFrame, BeginScene, body drawing through a back-buffer context, EndScene,
    /// Present, then the replay of the command buffer. The bytes the frame recorded go to
    /// recordedBytes when given. OB_FAIL when the device was not ready or a step failed.
    OBResultEnum Frame(const std::function<void(render::Graphics&)>& body, unsigned* recordedBytes = nullptr);
    /// The back buffer's pixels after the last frame.
    SurfacePixels ReadBackBuffer() const;

    /// The render; null before Start.
    render::RenderDX9* GetRender() const;

private:
    class Backend;

    TestWindow mWindow;
    std::unique_ptr<Backend> mRender;
};

} // namespace test
