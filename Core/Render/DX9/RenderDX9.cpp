#include "Core/Render/DX9/RenderDX9.h"

#include "Core/App/Window.h"
#include "Core/Base/LogSite.h"
#include "Core/Math/Color.h"
#include "Core/Render/BlendMode.h"
#include "Core/Render/Buffer.h"
#include "Core/Render/ClearFlag.h"
#include "Core/Render/DX9/IndexBufferImplDX9.h"
#include "Core/Render/DX9/ReleaseObject.h"
#include "Core/Render/DX9/ShaderImplDX9.h"
#include "Core/Render/DX9/ShaderSourceDX9.h"
#include "Core/Render/DX9/TextureDX9.h"
#include "Core/Render/DX9/VertexBufferImplDX9.h"
#include "Core/Render/ShaderImpl.h"
#include "Core/Render/Texture.h"
#include "Core/Render/VertexFormat.h"
#include "Core/Render/VertexFormatRegistry.h"
#include "Platform/D3D9/IDirect3D9.h"
#include "Platform/D3D9/IDirect3DDevice9.h"
#include "Platform/D3D9/IDirect3DSurface9.h"
#include "Platform/Win32/Timing.h"

#include <span>
#include <string>

namespace render
{

namespace
{

using namespace d3d9;

constexpr DWORD kMinVertexIndex = 0xFFFF; // 65536 addressable vertices
constexpr DWORD kLostDeviceSleep = 100;   // milliseconds a skipped frame waits once objects are dropped
constexpr D3DCOLOR kOpaqueBlack = 0xFF000000;

struct RenderStateValue
{
    D3DRENDERSTATETYPE state;
    DWORD value;
};

struct StageStateValue
{
    D3DTEXTURESTAGESTATETYPE state;
    DWORD value;
};

struct SamplerStateValue
{
    D3DSAMPLERSTATETYPE state;
    DWORD value;
};

/// Texture stage 0 of the alpha and additive modes: texture times vertex colour.
constexpr StageStateValue kModulateStages[] = {
    {D3DTSS_COLOROP, D3DTOP_MODULATE}, {D3DTSS_COLORARG1, D3DTA_TEXTURE}, {D3DTSS_COLORARG2, D3DTA_DIFFUSE},
    {D3DTSS_ALPHAOP, D3DTOP_MODULATE}, {D3DTSS_ALPHAARG1, D3DTA_TEXTURE}, {D3DTSS_ALPHAARG2, D3DTA_DIFFUSE},
};

/// Texture stage 0 of the opaque mode: the texture alone.
constexpr StageStateValue kSelectTextureStages[] = {
    {D3DTSS_COLOROP, D3DTOP_SELECTARG1},
    {D3DTSS_COLORARG1, D3DTA_TEXTURE},
    {D3DTSS_ALPHAOP, D3DTOP_SELECTARG1},
    {D3DTSS_ALPHAARG1, D3DTA_TEXTURE},
};

OBResultEnum Result(HRESULT result)
{
    return result == D3D_OK ? OB_OK : OB_FAIL;
}

OBResultEnum SetRenderStates(IDirect3DDevice9& device, std::span<const RenderStateValue> states)
{
    for (const RenderStateValue& s : states)
    {
        if (device.SetRenderState(s.state, s.value) != D3D_OK)
            return OB_FAIL;
    }
    return OB_OK;
}

OBResultEnum SetStageStates(IDirect3DDevice9& device, std::span<const StageStateValue> states)
{
    for (const StageStateValue& s : states)
    {
        if (device.SetTextureStageState(0, s.state, s.value) != D3D_OK)
            return OB_FAIL;
    }
    return OB_OK;
}

OBResultEnum SetSamplerStates(IDirect3DDevice9& device, std::span<const SamplerStateValue> states)
{
    for (const SamplerStateValue& s : states)
    {
        if (device.SetSamplerState(0, s.state, s.value) != D3D_OK)
            return OB_FAIL;
    }
    return OB_OK;
}

D3DPRIMITIVETYPE DevicePrimitive(PrimitiveType type)
{
    switch (type)
    {
    case PRIMITIVE_POINT_LIST:
        return D3DPT_POINTLIST;
    case PRIMITIVE_LINE_LIST:
        return D3DPT_LINELIST;
    case PRIMITIVE_LINE_STRIP:
        return D3DPT_LINESTRIP;
    case PRIMITIVE_TRIANGLE_STRIP:
        return D3DPT_TRIANGLESTRIP;
    case PRIMITIVE_TRIANGLE_FAN:
        return D3DPT_TRIANGLEFAN;
    default:
        return D3DPT_TRIANGLELIST;
    }
}

/// The name of a failure that the present and the reset report; null for another result.
const wchar_t* FailureName(HRESULT result)
{
    switch (result)
    {
    case E_OUTOFMEMORY:
        return L"E_OUTOFMEMORY";
    case D3DERR_OUTOFVIDEOMEMORY:
        return L"D3DERR_OUTOFVIDEOMEMORY";
    case D3DERR_DRIVERINTERNALERROR:
        return L"D3DERR_DRIVERINTERNALERROR";
    case D3DERR_DEVICELOST:
        return L"D3DERR_DEVICELOST";
    case D3DERR_INVALIDCALL:
        return L"D3DERR_INVALIDCALL";
    default:
        return nullptr;
    }
}

/// Tells every object of a list that the device was lost (lost) or reset; the first failure
/// is returned after all were told.
template <typename T>
OBResultEnum Notify(const std::vector<T*>& objects, bool lost)
{
    OBResultEnum result = OB_OK;
    for (T* object : objects)
    {
        if ((lost ? object->OnLostDevice() : object->OnResetDevice()) != OB_OK)
            result = OB_FAIL;
    }
    return result;
}

/// Logs that call needs the device when there is none yet.
OBResultEnum RequireDevice(const IDirect3DDevice9* device, const wchar_t* call)
{
    if (device != nullptr)
        return OB_OK;
    OB_LOG(L"RenderDX9::%s needs the device, which InitRender has not made\n", call);
    return OB_FAIL;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction and destruction

RenderDX9::RenderDX9() : mPresentParameters(std::make_unique<D3DPRESENT_PARAMETERS>())
{
    SetScissorReRecord(true);
}

RenderDX9::~RenderDX9()
{
    DeinitRender();
    ReleaseObject(mBackBuffer);
    ReleaseObject(mDevice);
    ReleaseObject(mDirect3D);
}

// ---------------------------------------------------------------------------------------------
// Public operations

OBResultEnum RenderDX9::InitRender(app::Window* window, const RenderInitParam& param)
{
    if (window == nullptr || mDirect3D != nullptr)
    {
        OB_LOG(L"RenderDX9::InitRender needs a window and runs once\n");
        return OB_FAIL;
    }
    mWindow = window;
    mWindowHandle = window->GetHandle();
    mWindowed = param.windowed;
    mWidth = param.width;
    mHeight = param.height;
    mDirect3D = Direct3DCreate9(D3D_SDK_VERSION);
    if (mDirect3D == nullptr)
    {
        OB_LOG(L"Direct3DCreate9 failed\n");
        return OB_FAIL;
    }
    if (BuildPresentParameters() != OB_OK || CreateDevice() != OB_OK || ReadCaps() != OB_OK ||
        PrepareBackBuffer() != OB_OK || SetDefaultStates() != OB_OK)
        return OB_FAIL;
    return Render::InitRender(window, param);
}

OBResultEnum RenderDX9::PrepareSwitchScreenMode()
{
    return LostDevice();
}

OBResultEnum RenderDX9::SwitchScreenMode(const RenderInitParam& param)
{
    mWindowed = param.windowed;
    mWidth = param.width;
    mHeight = param.height;
    const OBResultEnum result = TakeScreenParam(param);
    if (result != OB_OK)
        return result;
    return ResetDevice();
}

OBResultEnum RenderDX9::CreateTexture(std::unique_ptr<Texture>& out)
{
    if (RequireDevice(mDevice, L"CreateTexture") != OB_OK)
        return OB_FAIL;
    out = std::make_unique<TextureDX9>(this, mDevice);
    return OB_OK;
}

OBResultEnum RenderDX9::CreateShaderImpl(const std::string& vertexSource, const std::string& pixelSource,
                                         std::unique_ptr<ShaderImpl>& out)
{
    return ShaderImplDX9::Make(this, mDevice, &TextureDX9::DeviceTextureOf, vertexSource, pixelSource, out);
}

OBResultEnum RenderDX9::CreateGeomShaderImpl(std::unique_ptr<ShaderImpl>& out)
{
    return CreateShaderImpl(ShaderSourceDX9::Geom().vertex, ShaderSourceDX9::Geom().pixel, out);
}

OBResultEnum RenderDX9::CreateTexturedMultShaderImpl(std::unique_ptr<ShaderImpl>& out)
{
    return CreateShaderImpl(ShaderSourceDX9::TexturedMult().vertex, ShaderSourceDX9::TexturedMult().pixel, out);
}

OBResultEnum RenderDX9::CreateTexturedTintShaderImpl(std::unique_ptr<ShaderImpl>& out)
{
    return CreateShaderImpl(ShaderSourceDX9::TexturedTint().vertex, ShaderSourceDX9::TexturedTint().pixel, out);
}

OBResultEnum RenderDX9::CreateVertexBuffer(const VertexFormat& format, unsigned count, bool dynamic,
                                           std::unique_ptr<VertexBufferImpl>& out)
{
    if (RequireDevice(mDevice, L"CreateVertexBuffer") != OB_OK)
        return OB_FAIL;
    return VertexBufferImplDX9::Make(this, mDevice, format, count, dynamic, out);
}

OBResultEnum RenderDX9::CreateIndexBuffer(unsigned indexSize, unsigned count, bool dynamic,
                                          std::unique_ptr<IndexBufferImpl>& out)
{
    if (RequireDevice(mDevice, L"CreateIndexBuffer") != OB_OK)
        return OB_FAIL;
    return IndexBufferImplDX9::Make(this, mDevice, indexSize, count, dynamic, out);
}

bool RenderDX9::CheckDevice()
{
    if (mDevice == nullptr || mWindow == nullptr)
        return false;
    if (mWindowed && mWindow->IsMinimised())
        return false;
    if (!mWindowed && !mWindow->IsFocused())
    {
        // The first frame drops the objects at once; the later ones wait for the window.
        if (!EnterDeviceLost())
            win32::Sleep(kLostDeviceSleep);
        return false;
    }
    return HandleCooperativeLevel();
}

OBResultEnum RenderDX9::InitDeviceState()
{
    OB_LOG(L"RenderDX9::InitDeviceState()\n");
    if (PrepareBackBuffer() != OB_OK || SetDefaultStates() != OB_OK)
        return OB_FAIL;
    ResetState();
    ForgetLastStateBlock();
    // The device holds nothing but its defaults now: the next frame records its whole state,
    // its target first.
    MarkRecordedStateLost();
    return OB_OK;
}

OBResultEnum RenderDX9::LostDevice()
{
    OB_LOG(L"RenderDX9::LostDevice()\n");
    GetCommandBuffer().Rewind();
    Notify(GetBuffers(), true);
    Notify(GetTextures(), true);
    Notify(GetShaderImpls(), true);
    ReleaseObject(mBackBuffer);
    mObjectsDropped = true;
    return OB_OK;
}

OBResultEnum RenderDX9::ResetDevice()
{
    if (RequireDevice(mDevice, L"ResetDevice") != OB_OK)
        return OB_FAIL;
    // A reset fails while default-pool objects live: they always go first.
    if (!mObjectsDropped)
        LostDevice();
    OB_LOG(L"RenderDX9::ResetDevice()\n");
    if (BuildPresentParameters() != OB_OK)
        return OB_FAIL;
    const HRESULT result = mDevice->Reset(mPresentParameters.get());
    if (result < 0)
    {
        const wchar_t* name = FailureName(result);
        if (result == D3DERR_OUTOFVIDEOMEMORY)
            OB_LOG(L"\tD3DERR_OUTOFVIDEOMEMORY \n");
        else if (name != nullptr)
            OB_LOG(L"\t%s\n", name);
        else
            OB_LOG(L"\tReset failed with result %d\n", static_cast<int>(result));
        return OB_FAIL;
    }
    OB_LOG(L"\tD3D_OK\n");
    OBResultEnum recreated = Notify(GetBuffers(), false);
    if (Notify(GetTextures(), false) != OB_OK)
        recreated = OB_FAIL;
    if (Notify(GetShaderImpls(), false) != OB_OK)
        recreated = OB_FAIL;
    mObjectsDropped = false;
    if (recreated != OB_OK)
    {
        // Left lost: the next frame drops what was made and resets again.
        OB_LOG(L"RenderDX9::ResetDevice: a device object could not be made again\n");
        return OB_FAIL;
    }
    return InitDeviceState();
}

// ---------------------------------------------------------------------------------------------
// Device hooks

OBResultEnum RenderDX9::DoClear(unsigned flags, const math::Color* colour, float z, unsigned stencil)
{
    if (mDevice == nullptr)
        return OB_FAIL;
    DWORD deviceFlags = 0;
    if (flags & CLEAR_TARGET)
        deviceFlags |= D3DCLEAR_TARGET;
    if (flags & CLEAR_DEPTH)
        deviceFlags |= D3DCLEAR_ZBUFFER;
    if (flags & CLEAR_STENCIL)
        deviceFlags |= D3DCLEAR_STENCIL;
    const D3DCOLOR color = colour != nullptr ? colour->ToARGB() : 0;
    return Result(mDevice->Clear(0, nullptr, deviceFlags, color, z, stencil));
}

OBResultEnum RenderDX9::DoBeginScene()
{
    return mDevice != nullptr ? Result(mDevice->BeginScene()) : OB_FAIL;
}

OBResultEnum RenderDX9::DoEndScene()
{
    return mDevice != nullptr ? Result(mDevice->EndScene()) : OB_FAIL;
}

OBResultEnum RenderDX9::DoPresent()
{
    if (mDevice == nullptr)
        return OB_FAIL;
    const HRESULT result = mDevice->Present(nullptr, nullptr, nullptr, nullptr);
    if (result == D3D_OK)
        return OB_OK;
    OB_LOG(L"mDevice->Present failed\n");
    const wchar_t* name = FailureName(result);
    if (name != nullptr)
        OB_LOG(L"\t%s\n", name);
    return OB_FAIL;
}

OBResultEnum RenderDX9::DoSetRenderTarget(Texture* texture)
{
    IDirect3DSurface9* surface = texture != nullptr ? static_cast<TextureDX9*>(texture)->GetSurface() : mBackBuffer;
    if (mDevice == nullptr || surface == nullptr)
        return OB_FAIL;
    return Result(mDevice->SetRenderTarget(0, surface));
}

OBResultEnum RenderDX9::DoSetShader(ShaderImpl* program)
{
    if (mDevice == nullptr)
        return OB_FAIL;
    const auto* deviceProgram = static_cast<ShaderImplDX9*>(program);
    if (mDevice->SetVertexShader(deviceProgram != nullptr ? deviceProgram->GetVertexShader() : nullptr) != D3D_OK)
        return OB_FAIL;
    return Result(mDevice->SetPixelShader(deviceProgram != nullptr ? deviceProgram->GetPixelShader() : nullptr));
}

OBResultEnum RenderDX9::DoSetVertexFormat(unsigned formatId)
{
    const VertexFormat* format = VertexFormatRegistry::Get(formatId);
    if (mDevice == nullptr || format == nullptr)
        return OB_FAIL;
    return Result(mDevice->SetFVF(format->GetFvf()));
}

OBResultEnum RenderDX9::DoSetVertexBuffer(VertexBufferImpl* buffer)
{
    if (mDevice == nullptr)
        return OB_FAIL;
    const auto* deviceBuffer = static_cast<VertexBufferImplDX9*>(buffer);
    if (deviceBuffer == nullptr)
        return Result(mDevice->SetStreamSource(0, nullptr, 0, 0));
    return Result(mDevice->SetStreamSource(0, deviceBuffer->GetDeviceBuffer(), 0, deviceBuffer->GetElementSize()));
}

OBResultEnum RenderDX9::DoSetIndexBuffer(IndexBufferImpl* buffer)
{
    if (mDevice == nullptr)
        return OB_FAIL;
    const auto* deviceBuffer = static_cast<IndexBufferImplDX9*>(buffer);
    return Result(mDevice->SetIndices(deviceBuffer != nullptr ? deviceBuffer->GetDeviceBuffer() : nullptr));
}

OBResultEnum RenderDX9::DoSetBlendMode(int mode)
{
    if (mDevice == nullptr)
        return OB_FAIL;
    switch (mode)
    {
    case BLEND_OPAQUE:
    {
        const RenderStateValue states[] = {{D3DRS_ALPHABLENDENABLE, 0}};
        if (SetRenderStates(*mDevice, states) != OB_OK)
            return OB_FAIL;
        return SetStageStates(*mDevice, kSelectTextureStages);
    }
    case BLEND_ALPHA:
    case BLEND_ADDITIVE:
    {
        const DWORD destination = mode == BLEND_ALPHA ? D3DBLEND_INVSRCALPHA : D3DBLEND_ONE;
        const RenderStateValue states[] = {
            {D3DRS_ALPHABLENDENABLE, 1}, {D3DRS_SRCBLEND, D3DBLEND_SRCALPHA}, {D3DRS_DESTBLEND, destination}};
        if (SetRenderStates(*mDevice, states) != OB_OK)
            return OB_FAIL;
        return SetStageStates(*mDevice, kModulateStages);
    }
    default:
        return OB_OK;
    }
}

OBResultEnum RenderDX9::DoEnableScissor(bool enable)
{
    if (mDevice == nullptr)
        return OB_FAIL;
    if (!mCanScissor)
        return OB_OK;
    return Result(mDevice->SetRenderState(D3DRS_SCISSORTESTENABLE, enable ? 1 : 0));
}

OBResultEnum RenderDX9::DoSetScissorRect(const int rect[4])
{
    if (mDevice == nullptr)
        return OB_FAIL;
    if (!mCanScissor)
        return OB_OK;
    const RECT deviceRect{rect[0], rect[1], rect[0] + rect[2], rect[1] + rect[3]};
    return Result(mDevice->SetScissorRect(&deviceRect));
}

OBResultEnum RenderDX9::DoSetDepthState(bool enable, bool write)
{
    if (mDevice == nullptr)
        return OB_FAIL;
    if (!enable)
        return Result(mDevice->SetRenderState(D3DRS_ZENABLE, 0));
    if (mDevice->SetRenderState(D3DRS_ZENABLE, 1) != D3D_OK)
        return OB_FAIL;
    return Result(mDevice->SetRenderState(D3DRS_ZWRITEENABLE, write ? 1 : 0));
}

OBResultEnum RenderDX9::DoDrawPrimitive(PrimitiveType type, unsigned first, unsigned count)
{
    if (mDevice == nullptr)
        return OB_FAIL;
    return Result(mDevice->DrawPrimitive(DevicePrimitive(type), first, count));
}

OBResultEnum RenderDX9::DoDrawIndexedPrimitive(PrimitiveType type, unsigned, unsigned firstIndex, unsigned count,
                                               unsigned lowestVertex, unsigned vertexCount)
{
    if (mDevice == nullptr)
        return OB_FAIL;
    return Result(
        mDevice->DrawIndexedPrimitive(DevicePrimitive(type), 0, lowestVertex, vertexCount, firstIndex, count));
}

// ---------------------------------------------------------------------------------------------
// Private helpers

OBResultEnum RenderDX9::BuildPresentParameters()
{
    D3DDISPLAYMODE mode{};
    if (mDirect3D == nullptr || mDirect3D->GetAdapterDisplayMode(D3DADAPTER_DEFAULT, &mode) != D3D_OK)
    {
        OB_LOG(L"GetAdapterDisplayMode failed\n");
        return OB_FAIL;
    }
    D3DPRESENT_PARAMETERS& p = *mPresentParameters;
    p = D3DPRESENT_PARAMETERS{};
    p.BackBufferWidth = mWidth;
    p.BackBufferHeight = mHeight;
    p.BackBufferCount = 1;
    p.hDeviceWindow = mWindowHandle;
    p.Windowed = mWindowed ? 1 : 0;
    p.EnableAutoDepthStencil = 1;
    p.AutoDepthStencilFormat = D3DFMT_D24S8;
    p.Flags = 0;
    p.PresentationInterval = D3DPRESENT_INTERVAL_IMMEDIATE;
    if (mWindowed)
    {
        p.BackBufferFormat = mode.Format;
        p.SwapEffect = D3DSWAPEFFECT_DISCARD;
        return OB_OK;
    }
    p.BackBufferFormat = D3DFMT_X8R8G8B8;
    p.SwapEffect = D3DSWAPEFFECT_FLIP;
    p.MultiSampleType = D3DMULTISAMPLE_NONE;
    p.FullScreen_RefreshRateInHz = 0;
    return OB_OK;
}

OBResultEnum RenderDX9::CreateDevice()
{
    // Made for multithreaded use, though the main thread alone uses it.
    const DWORD threading = D3DCREATE_MULTITHREADED;
    for (const DWORD processing : {D3DCREATE_HARDWARE_VERTEXPROCESSING, D3DCREATE_SOFTWARE_VERTEXPROCESSING})
    {
        if (mDirect3D->CreateDevice(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, mWindowHandle, processing | threading,
                                    mPresentParameters.get(), &mDevice) >= 0 &&
            mDevice != nullptr)
            return OB_OK;
        mDevice = nullptr;
    }
    OB_LOG(L"CreateDevice failed with hardware and with software vertex processing\n");
    return OB_FAIL;
}

OBResultEnum RenderDX9::ReadCaps()
{
    D3DCAPS9 caps{};
    if (mDirect3D->GetDeviceCaps(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, &caps) != D3D_OK)
    {
        OB_LOG(L"GetDeviceCaps failed\n");
        return OB_FAIL;
    }
    mMaxTextureWidth = caps.MaxTextureWidth;
    mMaxTextureHeight = caps.MaxTextureHeight;
    OB_LOG(L"Max texture Width: %d\n", static_cast<int>(caps.MaxTextureWidth));
    OB_LOG(L"Max texture Height: %d\n", static_cast<int>(caps.MaxTextureHeight));
    if (caps.MaxVertexIndex < kMinVertexIndex)
    {
        OB_LOG(L"The device addresses vertices up to %d only; 65535 are needed\n",
               static_cast<int>(caps.MaxVertexIndex));
        return OB_FAIL;
    }
    mCanScissor = (caps.RasterCaps & D3DPRASTERCAPS_SCISSORTEST) != 0;
    if (!mCanScissor)
    {
        OB_LOG(L"The device has no scissor test\n");
        return OB_FAIL;
    }
    mCanAnisotropicMin = (caps.TextureFilterCaps & D3DPTFILTERCAPS_MINFANISOTROPIC) != 0;
    mCanAnisotropicMag = (caps.TextureFilterCaps & D3DPTFILTERCAPS_MAGFANISOTROPIC) != 0;
    return OB_OK;
}

OBResultEnum RenderDX9::PrepareBackBuffer()
{
    ReleaseObject(mBackBuffer);
    if (mDevice->GetRenderTarget(0, &mBackBuffer) != D3D_OK)
    {
        mBackBuffer = nullptr;
        return OB_FAIL;
    }
    const D3DVIEWPORT9 viewport{0, 0, mWidth, mHeight, 0.0f, 1.0f};
    if (mDevice->SetViewport(&viewport) != D3D_OK ||
        mDevice->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, kOpaqueBlack, 1.0f, 0) != D3D_OK)
        return OB_FAIL;
    return Result(mDevice->Present(nullptr, nullptr, nullptr, nullptr));
}

OBResultEnum RenderDX9::SetDefaultStates()
{
    const SamplerStateValue samplers[] = {
        {D3DSAMP_MINFILTER, mCanAnisotropicMin ? D3DTEXF_ANISOTROPIC : D3DTEXF_LINEAR},
        {D3DSAMP_MAGFILTER, mCanAnisotropicMag ? D3DTEXF_ANISOTROPIC : D3DTEXF_LINEAR},
        {D3DSAMP_MIPFILTER, D3DTEXF_LINEAR},
        {D3DSAMP_ADDRESSU, D3DTADDRESS_CLAMP},
        {D3DSAMP_ADDRESSV, D3DTADDRESS_CLAMP},
    };
    // With blending on, the target's alpha becomes source alpha plus destination alpha.
    const RenderStateValue states[] = {
        {D3DRS_COLORVERTEX, 0},
        {D3DRS_AMBIENTMATERIALSOURCE, D3DMCS_COLOR1},
        {D3DRS_SPECULARMATERIALSOURCE, D3DMCS_COLOR2},
        {D3DRS_CULLMODE, D3DCULL_CCW},
        {D3DRS_SEPARATEALPHABLENDENABLE, 1},
        {D3DRS_SRCBLENDALPHA, D3DBLEND_ONE},
        {D3DRS_DESTBLENDALPHA, D3DBLEND_ONE},
        {D3DRS_ZENABLE, 0},
    };
    if (SetSamplerStates(*mDevice, samplers) != OB_OK)
        return OB_FAIL;
    return SetRenderStates(*mDevice, states);
}

bool RenderDX9::HandleCooperativeLevel()
{
    const HRESULT level = mDevice->TestCooperativeLevel();
    switch (level)
    {
    case D3DERR_DEVICELOST:
        EnterDeviceLost();
        win32::Sleep(kLostDeviceSleep);
        return false;
    case D3DERR_DEVICENOTRESET:
        return ResetForFrames();
    case D3D_OK:
        // Ready, but with objects dropped (the window came back without the device being
        // lost, or a reset failed): they are made again before anything is drawn.
        if (mObjectsDropped || mDeviceLost)
            return ResetForFrames();
        return true;
    default:
        OB_LOG(L"TestCooperativeLevel answered %d; the frame is skipped\n", static_cast<int>(level));
        return false;
    }
}

bool RenderDX9::EnterDeviceLost()
{
    if (mDeviceLost)
        return false;
    if (!mObjectsDropped)
        LostDevice();
    mDeviceLost = true;
    return true;
}

bool RenderDX9::ResetForFrames()
{
    // The frame is skipped either way; drawing resumes on the next one.
    if (ResetDevice() == OB_OK)
        mDeviceLost = false;
    return false;
}

} // namespace render
