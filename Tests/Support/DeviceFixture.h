#pragma once

#include "Platform/D3D9/BuiltinPrograms.h"
#include "Platform/D3D9/ID3DXBuffer.h"
#include "Platform/D3D9/ID3DXConstantTable.h"
#include "Platform/D3D9/IDirect3D9.h"
#include "Platform/D3D9/IDirect3DDevice9.h"
#include "Platform/D3D9/IDirect3DSurface9.h"
#include "Platform/D3D9/IDirect3DTexture9.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

struct SDL_Window;

namespace test
{

using d3d9::DWORD;
using d3d9::INT;
using d3d9::UINT;

/// Holds one reference to a stand-in object and releases it.
template <class T>
class Ref
{
public:
    Ref() = default;
    /// Takes over the reference the caller holds.
    explicit Ref(T* object) : mObject(object) {}
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    ~Ref() { Reset(); }

    /// Releases the object now.
    void Reset()
    {
        if (mObject != nullptr)
            mObject->Release();
        mObject = nullptr;
    }
    /// Where a creation call writes the object.
    T** Out()
    {
        Reset();
        return &mObject;
    }
    /// The object, or null.
    T* Get() const { return mObject; }
    /// The object's members.
    T* operator->() const { return mObject; }

private:
    T* mObject = nullptr;
};

/// The 2D vertex the renderer draws images with (FVF 0x41C2).
struct Vertex2D
{
    float x, y, z, w;
    std::uint32_t diffuse;
    std::uint32_t specular;
    float u, v;
};

/// The geometry vertex (FVF 0x42).
struct VertexGeom
{
    float x, y, z;
    std::uint32_t diffuse;
};

constexpr DWORD kFvf2D = 0x41C2;
constexpr DWORD kFvfGeom = 0x42;

/// The presentation parameters the renderer passes for a device of size × size, windowed or full
/// screen.
d3d9::D3DPRESENT_PARAMETERS PresentParameters(UINT size, bool windowed);

/// The renderer's pixel projection: (0, 0) maps to (-1, 1), (width, height) to (1, -1).
d3d9::D3DXMATRIX PixelProjection(UINT width, UINT height);

/// Compiles one stage of a built-in program into code and its constant table.
void Compile(d3d9::BuiltinProgram program, d3d9::ShaderStage stage, Ref<d3d9::ID3DXBuffer>& code,
             Ref<d3d9::ID3DXConstantTable>& table);

/// A windowed device of kSize × kSize in a hidden SDL window, with helpers that draw the way the
/// renderer does and read the pixels back.
class DeviceTest : public ::testing::Test
{
protected:
    static constexpr UINT kSize = 32;
    static constexpr std::uint32_t kBlack = 0xFF000000;

    /// Window, Direct3D object and device.
    void SetUp() override;
    /// Releases them in reverse order.
    void TearDown() override;

    /// Makes the device again (for settings read at creation); windowed or full screen.
    void CreateDevice(bool windowed);

    /// The presentation parameters the renderer passes for a windowed device of kSize × kSize.
    static d3d9::D3DPRESENT_PARAMETERS Parameters(bool windowed);

    /// A managed texture filled with the bytes of level 0 (rows of pitch bytes).
    d3d9::IDirect3DTexture9* MakeTexture(UINT width, UINT height, d3d9::D3DFORMAT format, const void* bytes);

    /// Makes a size × size render-target texture (A8R8G8B8) and draws into it from now on.
    void UseRenderTarget(UINT size, Ref<d3d9::IDirect3DTexture9>& texture, Ref<d3d9::IDirect3DSurface9>& surface);

    /// Selects a built-in program, its projection for a target of width × height pixels and,
    /// for the textured ones, the texture on "TextureSampler".
    void UseProgram(d3d9::BuiltinProgram program, UINT width, UINT height, d3d9::IDirect3DTexture9* texture = nullptr);

    /// Sets the blend states of the renderer's blend mode (0 opaque, 1 alpha, 2 additive) over its
    /// default device states (separate alpha ONE/ONE).
    void SetBlendMode(int mode);

    /// Draws vertices from a dynamic buffer in a scene; with indices, from a dynamic index buffer
    /// of that index size (2 or 4) starting at vertex base.
    void Draw(DWORD fvf, UINT stride, const void* vertices, UINT vertexCount, d3d9::D3DPRIMITIVETYPE type,
              UINT primitives, const std::vector<std::uint32_t>& indices = {}, UINT indexSize = 2, INT base = 0);

    /// A rectangle of 2D vertices (x0, y0)-(x1, y1) moved by the renderer's half-pixel offset,
    /// texture coordinates 0..1, drawn as an indexed triangle list.
    void DrawImageQuad(float x0, float y0, float x1, float y1, std::uint32_t diffuse, std::uint32_t specular = 0xFF);

    /// A rectangle of geometry vertices moved by the half-pixel offset, as FillRect draws it.
    void FillRect(float x0, float y0, float x1, float y1, std::uint32_t color);

    /// The pixels of a surface, top row first.
    std::vector<std::uint32_t> Read(d3d9::IDirect3DSurface9* surface);

    /// The back buffer's pixels.
    std::vector<std::uint32_t> ReadBackBuffer();

    /// Clears the current target to the colour.
    void ClearTo(std::uint32_t color);

    SDL_Window* mWindow = nullptr; ///< the device's window (handle: the same pointer)
    Ref<d3d9::IDirect3D9> mDirect3D;
    Ref<d3d9::IDirect3DDevice9> mDevice;
    Ref<d3d9::IDirect3DSurface9> mBackBuffer;

private:
    /// Releases everything the device made for the helpers, then the device.
    void ReleaseDevice();

    std::vector<d3d9::IUnknown*> mKept; // shaders, kept until the device goes
};

/// Whether every channel of two colours differs by at most tolerance.
bool ColorNear(std::uint32_t a, std::uint32_t b, int tolerance);

/// Prints a colour as 0xAARRGGBB for failure messages.
std::string Hex(std::uint32_t color);

} // namespace test
