#include "Tests/Support/WindowRender.h"

#include "Core/Render/DX9/RenderDX9.h"
#include "Core/Render/Graphics.h"
#include "Platform/D3D9/IDirect3DDevice9.h"
#include "Platform/D3D9/IDirect3DSurface9.h"
#include "Platform/D3D9/TestHooks.h"

#include <gtest/gtest.h>

namespace test
{

/// The Direct3D 9 render with its command buffer in view, to measure what a frame records.
class WindowRender::Backend : public render::RenderDX9
{
public:
    using render::RenderDX9::GetCommandBuffer;
};

// ---------------------------------------------------------------------------------------------
// Free functions

render::RenderInitParam PixelRenderParam(bool windowed, unsigned width, unsigned height)
{
    render::RenderInitParam param;
    param.width = width;
    param.height = height;
    param.windowed = windowed;
    param.pixelProjection = true;
    return param;
}

SurfacePixels ReadRenderTarget(const render::RenderDX9& render)
{
    SurfacePixels pixels;
    d3d9::IDirect3DSurface9* surface = nullptr;
    if (render.GetDevice() == nullptr || render.GetDevice()->GetRenderTarget(0, &surface) != d3d9::D3D_OK)
    {
        ADD_FAILURE() << "no render target";
        return pixels;
    }
    pixels.width = surface->Width();
    pixels.height = surface->Height();
    EXPECT_EQ(d3d9::ReadSurface(render.GetDevice(), surface, pixels.values), d3d9::D3D_OK);
    surface->Release();
    return pixels;
}

// ---------------------------------------------------------------------------------------------
// Construction and destruction

WindowRender::WindowRender() = default;

WindowRender::~WindowRender()
{
    mRender.reset();
    mWindow.Destroy();
}

// ---------------------------------------------------------------------------------------------
// Public operations

OBResultEnum WindowRender::Start(unsigned width, unsigned height)
{
    if (mWindow.Create(true, width, height) != OB_OK)
        return OB_FAIL;
    mRender = std::make_unique<Backend>();
    return mRender->InitRender(mWindow.Get(), PixelRenderParam(true, width, height));
}

OBResultEnum WindowRender::Frame(const std::function<void(render::Graphics&)>& body, unsigned* recordedBytes)
{
    if (!mRender || !mRender->BeginFrame())
        return OB_FAIL;
    if (mRender->BeginScene() != OB_OK)
        return OB_FAIL;
    {
        render::Graphics graphics(mRender.get());
        body(graphics);
    }
    if (mRender->EndScene() != OB_OK || mRender->Present() != OB_OK)
        return OB_FAIL;
    if (recordedBytes != nullptr)
        *recordedBytes = mRender->GetCommandBuffer().GetPosition();
    return mRender->ExecuteCommandBuffer();
}

SurfacePixels WindowRender::ReadBackBuffer() const
{
    if (!mRender)
        return {};
    return ReadRenderTarget(*mRender);
}

render::RenderDX9* WindowRender::GetRender() const
{
    return mRender.get();
}

} // namespace test
