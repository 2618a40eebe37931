#pragma once

#include "Core/Render/Render.h"

#include <memory>

namespace win32
{
struct WindowToken;
}

namespace d3d9
{
class IDirect3D9;
class IDirect3DDevice9;
class IDirect3DSurface9;
struct D3DPRESENT_PARAMETERS;
} // namespace d3d9

namespace render
{

/// The renderer on a Direct3D 9 device: it creates the device in the game window, replays the
/// command buffer's hooks as device calls, makes the device's textures, buffers and programs,
/// and carries the device through loss, reset and switches of screen mode.
///
/// Device loss, checked once a frame (CheckDevice): a lost device, or a full-screen window
/// without the focus, drops every default-pool object (LostDevice) and skips frames, sleeping
/// 100 ms a frame once they are dropped; when the device can be reset, ResetDevice re-creates
/// them and sets the states again, and drawing resumes the frame after. Whatever the path, the
/// objects are dropped before a reset and re-created before anything is drawn again.
class RenderDX9 : public Render
{
public:
    /// An empty render: no device yet, full screen, nothing dropped.
    RenderDX9();
    /// Releases the caches and built-in shaders, then the kept back buffer, the device and the
    /// Direct3D object.
    ~RenderDX9() override;

    /// Creates the device in window with param's size and mode (hardware vertex processing, else
    /// software), checks its capabilities (at least 65536 vertices, a scissor test), sets the
    /// viewport and default states and clears and shows the back buffer, then starts the base
    /// part. Stops at the first failing step with OB_FAIL, logged.
    OBResultEnum InitRender(app::Window* window, const RenderInitParam& param) override;
    /// Drops the default-pool objects before a switch of screen mode (LostDevice).
    OBResultEnum PrepareSwitchScreenMode() override;
    /// Takes param's mode, size, projection and viewport transform and resets the device with
    /// them; the device-lost flag is left as it is.
    OBResultEnum SwitchScreenMode(const RenderInitParam& param) override;
    /// A new, empty TextureDX9 on the device; OB_FAIL, logged, before the device exists.
    OBResultEnum CreateTexture(std::unique_ptr<Texture>& out) override;
    /// A program compiled from the two HLSL sources; nothing on failure.
    OBResultEnum CreateShaderImpl(const std::string& vertexSource, const std::string& pixelSource,
                                  std::unique_ptr<ShaderImpl>& out) override;
    /// The built-in geometry program.
    OBResultEnum CreateGeomShaderImpl(std::unique_ptr<ShaderImpl>& out) override;
    /// The built-in textured-multiply program.
    OBResultEnum CreateTexturedMultShaderImpl(std::unique_ptr<ShaderImpl>& out) override;
    /// The built-in textured-tint program.
    OBResultEnum CreateTexturedTintShaderImpl(std::unique_ptr<ShaderImpl>& out) override;
    /// A created vertex buffer on the device; nothing on failure.
    OBResultEnum CreateVertexBuffer(const VertexFormat& format, unsigned count, bool dynamic,
                                    std::unique_ptr<VertexBufferImpl>& out) override;
    /// A created index buffer on the device; nothing on failure.
    OBResultEnum CreateIndexBuffer(unsigned indexSize, unsigned count, bool dynamic,
                                   std::unique_ptr<IndexBufferImpl>& out) override;
    /// True when a frame may be drawn; walks the device-loss states (see the class).
    bool CheckDevice() override;

    /// After a reset: keeps the back buffer, sets the viewport, clears and shows the back
    /// buffer, sets the default states and resets the render's state.
    OBResultEnum InitDeviceState();
    /// Drops the command buffer's contents, every default-pool object (buffers, then textures,
    /// then programs are told, in registration order) and the kept back buffer.
    OBResultEnum LostDevice();
    /// Resets the device with fresh present parameters (dropping the default-pool objects first
    /// when they are not dropped yet); on success re-creates them and sets the states again.
    /// OB_FAIL, logged, when the reset fails.
    OBResultEnum ResetDevice();

    /// The device; null before InitRender made it.
    d3d9::IDirect3DDevice9* GetDevice() const { return mDevice; }
    /// True while the frame loop has dropped the device objects of a lost device.
    bool IsDeviceLost() const { return mDeviceLost; }
    /// True in windowed mode.
    bool IsWindowed() const { return mWindowed; }

protected:
    /// Clears the target (flags 1 colour, 2 depth, 4 stencil).
    OBResultEnum DoClear(unsigned flags, const math::Color* colour, float z, unsigned stencil) override;
    /// BeginScene.
    OBResultEnum DoBeginScene() override;
    /// EndScene.
    OBResultEnum DoEndScene() override;
    /// Present; a failure is logged with its reason.
    OBResultEnum DoPresent() override;
    /// The texture's level-0 surface, or the kept back buffer for null.
    OBResultEnum DoSetRenderTarget(Texture* texture) override;
    /// The program's vertex and pixel shaders.
    OBResultEnum DoSetShader(ShaderImpl* program) override;
    /// The FVF of the registered vertex format; OB_FAIL for an unknown id.
    OBResultEnum DoSetVertexFormat(unsigned formatId) override;
    /// Stream 0 with the buffer's element size as stride.
    OBResultEnum DoSetVertexBuffer(VertexBufferImpl* buffer) override;
    /// The index buffer.
    OBResultEnum DoSetIndexBuffer(IndexBufferImpl* buffer) override;
    /// The blend and texture-stage states of mode 0 (opaque), 1 (alpha) or 2 (additive); any
    /// other mode changes nothing.
    OBResultEnum DoSetBlendMode(int mode) override;
    /// The scissor test, when the device has one.
    OBResultEnum DoEnableScissor(bool enable) override;
    /// The scissor rectangle x, y, width, height, when the device has a scissor test.
    OBResultEnum DoSetScissorRect(const int rect[4]) override;
    /// The depth test and, when enabled, the depth write.
    OBResultEnum DoSetDepthState(bool enable, bool write) override;
    /// DrawPrimitive.
    OBResultEnum DoDrawPrimitive(PrimitiveType type, unsigned first, unsigned count) override;
    /// DrawIndexedPrimitive from base vertex 0; the index size is the index buffer's.
    OBResultEnum DoDrawIndexedPrimitive(PrimitiveType type, unsigned indexSize, unsigned firstIndex, unsigned count,
                                        unsigned lowestVertex, unsigned vertexCount) override;

private:
    OBResultEnum BuildPresentParameters();
    OBResultEnum CreateDevice();
    OBResultEnum ReadCaps();
    OBResultEnum PrepareBackBuffer();
    OBResultEnum SetDefaultStates();
    bool HandleCooperativeLevel();
    bool EnterDeviceLost();
    bool ResetForFrames();

    app::Window* mWindow = nullptr;
    win32::WindowToken* mWindowHandle = nullptr;
    unsigned mWidth = 0;
    unsigned mHeight = 0;
    bool mWindowed = false;
    d3d9::IDirect3D9* mDirect3D = nullptr;
    d3d9::IDirect3DDevice9* mDevice = nullptr;
    d3d9::IDirect3DSurface9* mBackBuffer = nullptr;
    std::unique_ptr<d3d9::D3DPRESENT_PARAMETERS> mPresentParameters;
    bool mDeviceLost = false;
    bool mObjectsDropped = false; ///< LostDevice ran and no reset has re-created the objects since
};

} // namespace render
