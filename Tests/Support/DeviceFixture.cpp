#include "Tests/Support/DeviceFixture.h"

#include "Platform/D3D9/Compiler.h"
#include "Platform/D3D9/DeviceWindow.h"
#include "Platform/D3D9/IDirect3DIndexBuffer9.h"
#include "Platform/D3D9/IDirect3DPixelShader9.h"
#include "Platform/D3D9/IDirect3DVertexBuffer9.h"
#include "Platform/D3D9/IDirect3DVertexShader9.h"
#include "Platform/D3D9/S3tc.h"
#include "Platform/D3D9/TestHooks.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

using namespace d3d9;

namespace test
{

namespace
{

/// Starts SDL's video and loads the OpenGL library on the first call; both stay for the rest
/// of the test program: Mesa's EGL driver leaks a little each time it is unloaded, which would
/// read as leaks of ours.
void KeepVideoLoaded()
{
    static bool loaded = false;
    if (loaded)
        return;
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    ASSERT_EQ(SDL_GL_LoadLibrary(nullptr), 0) << SDL_GetError();
    loaded = true;
}

SDL_Window* WindowOfHandle(HWND window)
{
    return reinterpret_cast<SDL_Window*>(window);
}

} // namespace

// ---- helpers ----

D3DXMATRIX PixelProjection(UINT width, UINT height)
{
    D3DXMATRIX m{};
    m.m[0][0] = 2.0f / static_cast<float>(width);
    m.m[1][1] = -2.0f / static_cast<float>(height);
    m.m[2][2] = 1.0f;
    m.m[3][0] = -1.0f;
    m.m[3][1] = 1.0f;
    m.m[3][3] = 1.0f;
    return m;
}

void Compile(BuiltinProgram program, ShaderStage stage, Ref<ID3DXBuffer>& code, Ref<ID3DXConstantTable>& table)
{
    const char* source = BuiltinProgramSource(program, stage);
    const bool vertex = stage == ShaderStage::Vertex;
    ASSERT_EQ(D3DXCompileShader(source, static_cast<UINT>(std::strlen(source)), nullptr, nullptr,
                                vertex ? "vertex_shader" : "pixel_shader", vertex ? "vs_1_1" : "ps_2_0",
                                D3DXSHADER_DEBUG, code.Out(), nullptr, table.Out()),
              D3D_OK);
}

// ---- fixture ----

void DeviceTest::SetUp()
{
    KeepVideoLoaded();
    if (HasFatalFailure())
        return;
    mWindow = SDL_CreateWindow("d3d9 test", 0, 0, kSize, kSize, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    ASSERT_NE(mWindow, nullptr) << SDL_GetError();
    SetWindowResolver(&WindowOfHandle);
    *mDirect3D.Out() = Direct3DCreate9(D3D_SDK_VERSION);
    ASSERT_NE(mDirect3D.Get(), nullptr);
    CreateDevice(true);
}

void DeviceTest::TearDown()
{
    ReleaseDevice();
    mDirect3D.Reset();
    SetWindowResolver(nullptr);
    ForceSoftwareS3tc(false);
    RefuseVertexProcessing(0);
    ForceDeviceCaps(nullptr);
    if (mWindow != nullptr)
        SDL_DestroyWindow(mWindow);
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

void DeviceTest::CreateDevice(bool windowed)
{
    ReleaseDevice();
    D3DPRESENT_PARAMETERS parameters = Parameters(windowed);
    ASSERT_EQ(mDirect3D->CreateDevice(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, reinterpret_cast<HWND>(mWindow),
                                      D3DCREATE_HARDWARE_VERTEXPROCESSING | D3DCREATE_MULTITHREADED, &parameters,
                                      mDevice.Out()),
              D3D_OK);
    ASSERT_EQ(mDevice->GetRenderTarget(0, mBackBuffer.Out()), D3D_OK);
    const D3DVIEWPORT9 viewport{0, 0, kSize, kSize, 0.0f, 1.0f};
    ASSERT_EQ(mDevice->SetViewport(&viewport), D3D_OK);
    ASSERT_EQ(mDevice->SetRenderState(D3DRS_CULLMODE, D3DCULL_CCW), D3D_OK);
    ASSERT_EQ(mDevice->SetRenderState(D3DRS_ZENABLE, 0), D3D_OK);
    ASSERT_EQ(mDevice->SetSamplerState(0, D3DSAMP_MINFILTER, D3DTEXF_LINEAR), D3D_OK);
    ASSERT_EQ(mDevice->SetSamplerState(0, D3DSAMP_MAGFILTER, D3DTEXF_LINEAR), D3D_OK);
    ASSERT_EQ(mDevice->SetSamplerState(0, D3DSAMP_MIPFILTER, D3DTEXF_LINEAR), D3D_OK);
    ASSERT_EQ(mDevice->SetSamplerState(0, D3DSAMP_ADDRESSU, D3DTADDRESS_CLAMP), D3D_OK);
    ASSERT_EQ(mDevice->SetSamplerState(0, D3DSAMP_ADDRESSV, D3DTADDRESS_CLAMP), D3D_OK);
    SetBlendMode(0);
}

D3DPRESENT_PARAMETERS DeviceTest::Parameters(bool windowed)
{
    return PresentParameters(kSize, windowed);
}

IDirect3DTexture9* DeviceTest::MakeTexture(UINT width, UINT height, D3DFORMAT format, const void* bytes)
{
    IDirect3DTexture9* texture = nullptr;
    EXPECT_EQ(mDevice->CreateTexture(width, height, 1, 0, format, D3DPOOL_MANAGED, &texture, nullptr), D3D_OK);
    if (texture == nullptr)
        return nullptr;
    D3DLOCKED_RECT locked{};
    EXPECT_EQ(texture->LockRect(0, &locked, nullptr, 0), D3D_OK);
    const UINT blockBytes = S3tcBlockBytes(format);
    const UINT rows = blockBytes == 0 ? height : (height + 3) / 4;
    std::memcpy(locked.pBits, bytes, static_cast<std::size_t>(locked.Pitch) * rows);
    EXPECT_EQ(texture->UnlockRect(0), D3D_OK);
    return texture;
}

void DeviceTest::UseRenderTarget(UINT size, Ref<IDirect3DTexture9>& texture, Ref<IDirect3DSurface9>& surface)
{
    ASSERT_EQ(mDevice->CreateTexture(size, size, 1, D3DUSAGE_RENDERTARGET, D3DFMT_A8R8G8B8, D3DPOOL_DEFAULT,
                                     texture.Out(), nullptr),
              D3D_OK);
    ASSERT_EQ(texture->GetSurfaceLevel(0, surface.Out()), D3D_OK);
    ASSERT_EQ(mDevice->SetRenderTarget(0, surface.Get()), D3D_OK);
}

void DeviceTest::UseProgram(BuiltinProgram program, UINT width, UINT height, IDirect3DTexture9* texture)
{
    Ref<ID3DXBuffer> vertexCode, pixelCode;
    Ref<ID3DXConstantTable> vertexTable, pixelTable;
    Compile(program, ShaderStage::Vertex, vertexCode, vertexTable);
    Compile(program, ShaderStage::Pixel, pixelCode, pixelTable);
    IDirect3DVertexShader9* vertexShader = nullptr;
    IDirect3DPixelShader9* pixelShader = nullptr;
    ASSERT_EQ(mDevice->CreateVertexShader(static_cast<const DWORD*>(vertexCode->GetBufferPointer()), &vertexShader),
              D3D_OK);
    mKept.push_back(vertexShader);
    ASSERT_EQ(mDevice->CreatePixelShader(static_cast<const DWORD*>(pixelCode->GetBufferPointer()), &pixelShader),
              D3D_OK);
    mKept.push_back(pixelShader);
    ASSERT_EQ(mDevice->SetVertexShader(vertexShader), D3D_OK);
    ASSERT_EQ(mDevice->SetPixelShader(pixelShader), D3D_OK);

    const D3DXMATRIX projection = PixelProjection(width, height);
    ASSERT_EQ(vertexTable->SetMatrix(mDevice.Get(), vertexTable->GetConstantByName(nullptr, "Proj"), &projection),
              D3D_OK);
    if (program == BuiltinProgram::Geometry)
        return;
    D3DXCONSTANT_DESC sampler{};
    UINT count = 0;
    ASSERT_EQ(pixelTable->GetConstantDesc(pixelTable->GetConstantByName(nullptr, "TextureSampler"), &sampler, &count),
              D3D_OK);
    ASSERT_EQ(mDevice->SetTexture(sampler.RegisterIndex, texture), D3D_OK);
}

void DeviceTest::SetBlendMode(int mode)
{
    ASSERT_EQ(mDevice->SetRenderState(D3DRS_SEPARATEALPHABLENDENABLE, 1), D3D_OK);
    ASSERT_EQ(mDevice->SetRenderState(D3DRS_SRCBLENDALPHA, D3DBLEND_ONE), D3D_OK);
    ASSERT_EQ(mDevice->SetRenderState(D3DRS_DESTBLENDALPHA, D3DBLEND_ONE), D3D_OK);
    ASSERT_EQ(mDevice->SetRenderState(D3DRS_ALPHABLENDENABLE, mode == 0 ? 0 : 1), D3D_OK);
    if (mode == 0)
        return;
    ASSERT_EQ(mDevice->SetRenderState(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA), D3D_OK);
    ASSERT_EQ(mDevice->SetRenderState(D3DRS_DESTBLEND, mode == 1 ? D3DBLEND_INVSRCALPHA : D3DBLEND_ONE), D3D_OK);
}

void DeviceTest::Draw(DWORD fvf, UINT stride, const void* vertices, UINT vertexCount, D3DPRIMITIVETYPE type,
                      UINT primitives, const std::vector<std::uint32_t>& indices, UINT indexSize, INT base)
{
    Ref<IDirect3DVertexBuffer9> vertexBuffer;
    const UINT bytes = (vertexCount + static_cast<UINT>(base)) * stride;
    ASSERT_EQ(mDevice->CreateVertexBuffer(bytes, D3DUSAGE_DYNAMIC | D3DUSAGE_WRITEONLY, fvf, D3DPOOL_DEFAULT,
                                          vertexBuffer.Out(), nullptr),
              D3D_OK);
    void* data = nullptr;
    ASSERT_EQ(vertexBuffer->Lock(0, 0, &data, D3DLOCK_DISCARD), D3D_OK);
    std::memcpy(static_cast<std::uint8_t*>(data) + static_cast<UINT>(base) * stride, vertices, vertexCount * stride);
    ASSERT_EQ(vertexBuffer->Unlock(), D3D_OK);
    ASSERT_EQ(mDevice->SetFVF(fvf), D3D_OK);
    ASSERT_EQ(mDevice->SetStreamSource(0, vertexBuffer.Get(), 0, stride), D3D_OK);
    ASSERT_EQ(mDevice->BeginScene(), D3D_OK);
    if (indices.empty())
    {
        EXPECT_EQ(mDevice->DrawPrimitive(type, 0, primitives), D3D_OK);
    }
    else
    {
        Ref<IDirect3DIndexBuffer9> indexBuffer;
        ASSERT_EQ(mDevice->CreateIndexBuffer(static_cast<UINT>(indices.size()) * indexSize, D3DUSAGE_DYNAMIC,
                                             indexSize == 4 ? D3DFMT_INDEX32 : D3DFMT_INDEX16, D3DPOOL_DEFAULT,
                                             indexBuffer.Out(), nullptr),
                  D3D_OK);
        ASSERT_EQ(indexBuffer->Lock(0, 0, &data, D3DLOCK_DISCARD), D3D_OK);
        for (std::size_t i = 0; i < indices.size(); ++i)
        {
            if (indexSize == 4)
                static_cast<std::uint32_t*>(data)[i] = indices[i];
            else
                static_cast<std::uint16_t*>(data)[i] = static_cast<std::uint16_t>(indices[i]);
        }
        ASSERT_EQ(indexBuffer->Unlock(), D3D_OK);
        ASSERT_EQ(mDevice->SetIndices(indexBuffer.Get()), D3D_OK);
        EXPECT_EQ(mDevice->DrawIndexedPrimitive(type, base, 0, vertexCount, 0, primitives), D3D_OK);
    }
    ASSERT_EQ(mDevice->EndScene(), D3D_OK);
}

void DeviceTest::DrawImageQuad(float x0, float y0, float x1, float y1, std::uint32_t diffuse, std::uint32_t specular)
{
    // The renderer's OffsetHalfPixel: every position moves by (-0.5, -0.5).
    x0 -= 0.5f, y0 -= 0.5f, x1 -= 0.5f, y1 -= 0.5f;
    const Vertex2D quad[4] = {{x0, y0, 0, 1, diffuse, specular, 0, 0},
                              {x1, y0, 0, 1, diffuse, specular, 1, 0},
                              {x1, y1, 0, 1, diffuse, specular, 1, 1},
                              {x0, y1, 0, 1, diffuse, specular, 0, 1}};
    Draw(kFvf2D, sizeof(Vertex2D), quad, 4, D3DPT_TRIANGLELIST, 2, {0, 1, 2, 0, 2, 3});
}

void DeviceTest::FillRect(float x0, float y0, float x1, float y1, std::uint32_t color)
{
    x0 -= 0.5f, y0 -= 0.5f, x1 -= 0.5f, y1 -= 0.5f;
    const VertexGeom quad[4] = {{x0, y0, 0, color}, {x1, y0, 0, color}, {x1, y1, 0, color}, {x0, y1, 0, color}};
    Draw(kFvfGeom, sizeof(VertexGeom), quad, 4, D3DPT_TRIANGLELIST, 2, {0, 1, 2, 0, 2, 3}, 4);
}

std::vector<std::uint32_t> DeviceTest::Read(IDirect3DSurface9* surface)
{
    std::vector<std::uint32_t> pixels;
    EXPECT_EQ(ReadSurface(mDevice.Get(), surface, pixels), D3D_OK);
    return pixels;
}

std::vector<std::uint32_t> DeviceTest::ReadBackBuffer()
{
    return Read(mBackBuffer.Get());
}

void DeviceTest::ClearTo(std::uint32_t color)
{
    ASSERT_EQ(mDevice->Clear(0, nullptr, D3DCLEAR_TARGET, color, 1.0f, 0), D3D_OK);
}

void DeviceTest::ReleaseDevice()
{
    for (IUnknown* object : mKept)
        object->Release();
    mKept.clear();
    mBackBuffer.Reset();
    mDevice.Reset();
}

// ---- helpers ----

D3DPRESENT_PARAMETERS PresentParameters(UINT size, bool windowed)
{
    D3DPRESENT_PARAMETERS p{};
    p.BackBufferWidth = size;
    p.BackBufferHeight = size;
    p.BackBufferCount = 1;
    p.Windowed = windowed ? 1 : 0;
    p.BackBufferFormat = windowed ? D3DFMT_UNKNOWN : D3DFMT_X8R8G8B8;
    p.SwapEffect = windowed ? D3DSWAPEFFECT_DISCARD : D3DSWAPEFFECT_FLIP;
    p.EnableAutoDepthStencil = 1;
    p.AutoDepthStencilFormat = D3DFMT_D24S8;
    p.PresentationInterval = D3DPRESENT_INTERVAL_IMMEDIATE;
    return p;
}

bool ColorNear(std::uint32_t a, std::uint32_t b, int tolerance)
{
    for (int shift = 0; shift < 32; shift += 8)
    {
        const int difference = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
        if (std::abs(difference) > tolerance)
            return false;
    }
    return true;
}

std::string Hex(std::uint32_t color)
{
    char text[16];
    std::snprintf(text, sizeof(text), "0x%08X", color);
    return text;
}

} // namespace test
