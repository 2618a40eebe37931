#pragma once

// Types and constants of the Direct3D 9 stand-in: only what the renderer uses is declared.
// Numeric values follow the documented ones, so logs and captured values read as on Windows.

#include "Platform/Win32/Messages.h"
#include "Platform/Win32/Types.h"

namespace d3d9
{

using win32::BOOL;
using win32::DWORD;
using win32::HANDLE;
using win32::HRESULT;
using win32::HWND;
using win32::LONG;
using win32::UINT;
using INT = int;

/// A colour word 0xAARRGGBB.
using D3DCOLOR = DWORD;

/// A rectangle in pixels: left and top inclusive, right and bottom exclusive.
struct RECT
{
    LONG left;
    LONG top;
    LONG right;
    LONG bottom;
};

/// A clear rectangle (x1, y1 inclusive; x2, y2 exclusive).
struct D3DRECT
{
    LONG x1;
    LONG y1;
    LONG x2;
    LONG y2;
};

/// Dirty region of a present; only null is accepted.
struct RGNDATA;

// ---- results ----

/// Builds a Direct3D error result from its code.
constexpr HRESULT MakeD3dError(unsigned code)
{
    return static_cast<HRESULT>(0x88760000u | code);
}

constexpr HRESULT D3D_OK = 0;
constexpr HRESULT D3DERR_DEVICELOST = MakeD3dError(2152);
constexpr HRESULT D3DERR_DEVICENOTRESET = MakeD3dError(2153);
constexpr HRESULT D3DERR_NOTAVAILABLE = MakeD3dError(2154);
constexpr HRESULT D3DERR_INVALIDCALL = MakeD3dError(2156);
constexpr HRESULT D3DERR_OUTOFVIDEOMEMORY = MakeD3dError(380);
constexpr HRESULT D3DERR_DRIVERINTERNALERROR = MakeD3dError(2087);
constexpr HRESULT E_OUTOFMEMORY = static_cast<HRESULT>(0x8007000Eu);
using win32::E_FAIL;

// ---- object creation ----

constexpr UINT D3D_SDK_VERSION = 32;
constexpr UINT D3DADAPTER_DEFAULT = 0;

/// Device kinds; only the hardware device exists.
enum D3DDEVTYPE : DWORD
{
    D3DDEVTYPE_HAL = 1,
};

constexpr DWORD D3DCREATE_MULTITHREADED = 0x4;
constexpr DWORD D3DCREATE_SOFTWARE_VERTEXPROCESSING = 0x20;
constexpr DWORD D3DCREATE_HARDWARE_VERTEXPROCESSING = 0x40;

/// Pixel, depth and index formats.
enum D3DFORMAT : DWORD
{
    D3DFMT_UNKNOWN = 0,
    D3DFMT_A8R8G8B8 = 21,
    D3DFMT_X8R8G8B8 = 22,
    D3DFMT_D24S8 = 75,
    D3DFMT_INDEX16 = 101,
    D3DFMT_INDEX32 = 102,
    D3DFMT_DXT1 = 0x31545844, // "DXT1"
    D3DFMT_DXT3 = 0x33545844, // "DXT3"
    D3DFMT_DXT5 = 0x35545844, // "DXT5"
};

/// Where a resource lives: the default pool is lost with the device, the managed pool is not.
enum D3DPOOL : DWORD
{
    D3DPOOL_DEFAULT = 0,
    D3DPOOL_MANAGED = 1,
};

constexpr DWORD D3DUSAGE_RENDERTARGET = 0x1;
constexpr DWORD D3DUSAGE_WRITEONLY = 0x8;
constexpr DWORD D3DUSAGE_DYNAMIC = 0x200;

constexpr DWORD D3DLOCK_DISCARD = 0x2000;

enum D3DMULTISAMPLE_TYPE : DWORD
{
    D3DMULTISAMPLE_NONE = 0,
};

enum D3DSWAPEFFECT : DWORD
{
    D3DSWAPEFFECT_DISCARD = 1,
    D3DSWAPEFFECT_FLIP = 2,
};

constexpr UINT D3DPRESENT_INTERVAL_DEFAULT = 0;
constexpr UINT D3DPRESENT_INTERVAL_IMMEDIATE = 0x80000000u;

/// How the device presents (creation and reset).
struct D3DPRESENT_PARAMETERS
{
    UINT BackBufferWidth;                ///< 0 in windowed mode: the window's client width
    UINT BackBufferHeight;               ///< 0 in windowed mode: the window's client height
    D3DFORMAT BackBufferFormat;          ///< X8R8G8B8, A8R8G8B8 or (windowed) UNKNOWN
    UINT BackBufferCount;                ///< 0 or 1
    D3DMULTISAMPLE_TYPE MultiSampleType; ///< none only
    DWORD MultiSampleQuality;
    D3DSWAPEFFECT SwapEffect;
    HWND hDeviceWindow; ///< null: the focus window given to CreateDevice
    BOOL Windowed;
    BOOL EnableAutoDepthStencil;
    D3DFORMAT AutoDepthStencilFormat; ///< D24S8 when a depth-stencil buffer is asked for
    DWORD Flags;
    UINT FullScreen_RefreshRateInHz;
    UINT PresentationInterval; ///< IMMEDIATE presents without waiting for the retrace
};

/// A display mode of the adapter.
struct D3DDISPLAYMODE
{
    UINT Width;
    UINT Height;
    UINT RefreshRate;
    D3DFORMAT Format;
};

constexpr DWORD D3DPRASTERCAPS_SCISSORTEST = 0x1000;
constexpr DWORD D3DPTFILTERCAPS_MINFANISOTROPIC = 0x400;
constexpr DWORD D3DPTFILTERCAPS_MAGFANISOTROPIC = 0x04000000;

/// The device capabilities that the renderer reads.
struct D3DCAPS9
{
    DWORD RasterCaps;
    DWORD TextureFilterCaps;
    DWORD MaxTextureWidth;
    DWORD MaxTextureHeight;
    DWORD MaxVertexIndex;
};

/// The viewport: a rectangle of the render target and its depth range.
struct D3DVIEWPORT9
{
    DWORD X;
    DWORD Y;
    DWORD Width;
    DWORD Height;
    float MinZ;
    float MaxZ;
};

/// A locked texture level: bytes per row (per row of 4 × 4 blocks for DXT) and the first byte.
struct D3DLOCKED_RECT
{
    INT Pitch;
    void* pBits;
};

// ---- drawing ----

constexpr DWORD D3DCLEAR_TARGET = 0x1;
constexpr DWORD D3DCLEAR_ZBUFFER = 0x2;
constexpr DWORD D3DCLEAR_STENCIL = 0x4;

enum D3DPRIMITIVETYPE : DWORD
{
    D3DPT_POINTLIST = 1,
    D3DPT_LINELIST = 2,
    D3DPT_LINESTRIP = 3,
    D3DPT_TRIANGLELIST = 4,
    D3DPT_TRIANGLESTRIP = 5,
    D3DPT_TRIANGLEFAN = 6,
};

// Flexible vertex format bits.
constexpr DWORD D3DFVF_XYZ = 0x2;
constexpr DWORD D3DFVF_XYZW = 0x4002;
constexpr DWORD D3DFVF_POSITION_MASK = 0x400E;
constexpr DWORD D3DFVF_NORMAL = 0x10;
constexpr DWORD D3DFVF_DIFFUSE = 0x40;
constexpr DWORD D3DFVF_SPECULAR = 0x80;
constexpr DWORD D3DFVF_TEXCOUNT_MASK = 0xF00;
constexpr DWORD D3DFVF_TEXCOUNT_SHIFT = 8;
constexpr DWORD D3DFVF_TEX1 = 0x100;

/// The size bits of texture-coordinate set i: two components are 0.
constexpr DWORD D3DFVF_TEXCOORDSIZE1(DWORD i)
{
    return 3u << (16 + 2 * i);
}
/// The size bits of a three-component texture-coordinate set i.
constexpr DWORD D3DFVF_TEXCOORDSIZE3(DWORD i)
{
    return 1u << (16 + 2 * i);
}
/// The size bits of a four-component texture-coordinate set i.
constexpr DWORD D3DFVF_TEXCOORDSIZE4(DWORD i)
{
    return 2u << (16 + 2 * i);
}

/// Render states the renderer sets.
enum D3DRENDERSTATETYPE : DWORD
{
    D3DRS_ZENABLE = 7,
    D3DRS_ZWRITEENABLE = 14,
    D3DRS_SRCBLEND = 19,
    D3DRS_DESTBLEND = 20,
    D3DRS_CULLMODE = 22,
    D3DRS_ALPHABLENDENABLE = 27,
    D3DRS_COLORVERTEX = 141,
    D3DRS_SPECULARMATERIALSOURCE = 146,
    D3DRS_AMBIENTMATERIALSOURCE = 147,
    D3DRS_SCISSORTESTENABLE = 174,
    D3DRS_SEPARATEALPHABLENDENABLE = 206,
    D3DRS_SRCBLENDALPHA = 207,
    D3DRS_DESTBLENDALPHA = 208,
};

enum D3DBLEND : DWORD
{
    D3DBLEND_ZERO = 1,
    D3DBLEND_ONE = 2,
    D3DBLEND_SRCALPHA = 5,
    D3DBLEND_INVSRCALPHA = 6,
};

enum D3DCULL : DWORD
{
    D3DCULL_NONE = 1,
    D3DCULL_CW = 2,
    D3DCULL_CCW = 3,
};

enum D3DMATERIALCOLORSOURCE : DWORD
{
    D3DMCS_MATERIAL = 0,
    D3DMCS_COLOR1 = 1,
    D3DMCS_COLOR2 = 2,
};

/// Sampler states the renderer sets.
enum D3DSAMPLERSTATETYPE : DWORD
{
    D3DSAMP_ADDRESSU = 1,
    D3DSAMP_ADDRESSV = 2,
    D3DSAMP_MAGFILTER = 5,
    D3DSAMP_MINFILTER = 6,
    D3DSAMP_MIPFILTER = 7,
};

enum D3DTEXTUREFILTERTYPE : DWORD
{
    D3DTEXF_NONE = 0,
    D3DTEXF_POINT = 1,
    D3DTEXF_LINEAR = 2,
    D3DTEXF_ANISOTROPIC = 3,
};

enum D3DTEXTUREADDRESS : DWORD
{
    D3DTADDRESS_WRAP = 1,
    D3DTADDRESS_CLAMP = 3,
};

/// Texture-stage states the renderer sets (the fixed-function texture blending).
enum D3DTEXTURESTAGESTATETYPE : DWORD
{
    D3DTSS_COLOROP = 1,
    D3DTSS_COLORARG1 = 2,
    D3DTSS_COLORARG2 = 3,
    D3DTSS_ALPHAOP = 4,
    D3DTSS_ALPHAARG1 = 5,
    D3DTSS_ALPHAARG2 = 6,
};

enum D3DTEXTUREOP : DWORD
{
    D3DTOP_SELECTARG1 = 2,
    D3DTOP_MODULATE = 4,
};

constexpr DWORD D3DTA_DIFFUSE = 0;
constexpr DWORD D3DTA_TEXTURE = 2;

} // namespace d3d9
