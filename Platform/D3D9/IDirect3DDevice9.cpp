#include "Platform/D3D9/IDirect3DDevice9.h"

#include "Platform/D3D9/Compiler.h"
#include "Platform/D3D9/Gl.h"
#include "Platform/D3D9/IDirect3D9.h"
#include "Platform/D3D9/IDirect3DIndexBuffer9.h"
#include "Platform/D3D9/IDirect3DPixelShader9.h"
#include "Platform/D3D9/IDirect3DSurface9.h"
#include "Platform/D3D9/IDirect3DTexture9.h"
#include "Platform/D3D9/IDirect3DVertexBuffer9.h"
#include "Platform/D3D9/IDirect3DVertexShader9.h"
#include "Platform/D3D9/OpaqueDraw.h"
#include "Platform/D3D9/Report.h"
#include "Platform/D3D9/TestHooks.h"
#include "Platform/D3D9/TexelCentres.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace d3d9
{

namespace
{

constexpr DWORD kMaxVertexIndex = 0xFFFFFF;
static_assert(static_cast<GLuint>(VertexInput::TexCoord0) + 8 <= GlState::kVertexInputs,
              "every vertex input is tracked");

bool HasExtension(const char* name)
{
    GLint count = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &count);
    for (GLint i = 0; i < count; ++i)
    {
        const auto* extension = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, static_cast<GLuint>(i)));
        if (extension != nullptr && std::strcmp(extension, name) == 0)
            return true;
    }
    return false;
}

/// Completes presentation parameters as Direct3D does and checks them; false for parameters
/// this device cannot take.
bool CompleteParameters(SDL_Window* window, D3DPRESENT_PARAMETERS& p)
{
    if (p.BackBufferCount > 1 || p.MultiSampleType != D3DMULTISAMPLE_NONE)
        return false;
    if (p.EnableAutoDepthStencil && p.AutoDepthStencilFormat != D3DFMT_D24S8)
        return false;
    p.BackBufferCount = 1;
    if (p.Windowed)
    {
        int width = 0, height = 0;
        SDL_GL_GetDrawableSize(window, &width, &height);
        if (p.BackBufferWidth == 0)
            p.BackBufferWidth = static_cast<UINT>(width);
        if (p.BackBufferHeight == 0)
            p.BackBufferHeight = static_cast<UINT>(height);
        if (p.BackBufferFormat == D3DFMT_UNKNOWN)
            p.BackBufferFormat = D3DFMT_X8R8G8B8;
    }
    const bool format = p.BackBufferFormat == D3DFMT_X8R8G8B8 || p.BackBufferFormat == D3DFMT_A8R8G8B8;
    return format && p.BackBufferWidth > 0 && p.BackBufferHeight > 0;
}

GLenum GlBlendFactor(D3DBLEND blend)
{
    switch (blend)
    {
    case D3DBLEND_ZERO:
        return GL_ZERO;
    case D3DBLEND_ONE:
        return GL_ONE;
    case D3DBLEND_SRCALPHA:
        return GL_SRC_ALPHA;
    case D3DBLEND_INVSRCALPHA:
        return GL_ONE_MINUS_SRC_ALPHA;
    }
    return GL_ONE;
}

/// The minification filter; anisotropic filtering is linear (the sampler's default degree is 1).
GLint GlMinFilter(const SamplerStates& s)
{
    const bool linear = s.minFilter >= D3DTEXF_LINEAR;
    switch (s.mipFilter)
    {
    case D3DTEXF_NONE:
        return linear ? GL_LINEAR : GL_NEAREST;
    case D3DTEXF_POINT:
        return linear ? GL_LINEAR_MIPMAP_NEAREST : GL_NEAREST_MIPMAP_NEAREST;
    default:
        return linear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_LINEAR;
    }
}

GLint GlAddress(D3DTEXTUREADDRESS address)
{
    return address == D3DTADDRESS_CLAMP ? GL_CLAMP_TO_EDGE : GL_REPEAT;
}

/// The OpenGL mode and the number of vertices (or indices) of count primitives.
bool GlPrimitive(D3DPRIMITIVETYPE type, UINT count, GLenum& mode, UINT& vertices)
{
    switch (type)
    {
    case D3DPT_POINTLIST:
        mode = GL_POINTS;
        vertices = count;
        return true;
    case D3DPT_LINELIST:
        mode = GL_LINES;
        vertices = count * 2;
        return true;
    case D3DPT_LINESTRIP:
        mode = GL_LINE_STRIP;
        vertices = count + 1;
        return true;
    case D3DPT_TRIANGLELIST:
        mode = GL_TRIANGLES;
        vertices = count * 3;
        return true;
    case D3DPT_TRIANGLESTRIP:
        mode = GL_TRIANGLE_STRIP;
        vertices = count + 2;
        return true;
    case D3DPT_TRIANGLEFAN:
        mode = GL_TRIANGLE_FAN;
        vertices = count + 2;
        return true;
    }
    return false;
}

/// The vertices (or indices) of one primitive of a list type; 0 for strips and fans, whose
/// primitives share vertices.
UINT ListStep(D3DPRIMITIVETYPE type)
{
    switch (type)
    {
    case D3DPT_POINTLIST:
        return 1;
    case D3DPT_LINELIST:
        return 2;
    case D3DPT_TRIANGLELIST:
        return 3;
    default:
        return 0;
    }
}

const void* BufferOffset(std::uint64_t bytes)
{
    return reinterpret_cast<const void*>(static_cast<std::uintptr_t>(bytes));
}

/// The row of a box top rows from the top, height rows high, in a target of rows rows: as it
/// is for a texture, which keeps its top row first, counted from the bottom for the window.
LONG TargetRow(bool window, LONG rows, LONG top, LONG height)
{
    return window ? rows - top - height : top;
}

bool SameObject(const IUnknown* a, const IUnknown* b)
{
    return a != nullptr && a == b;
}

/// Whether a buffer of that length, usage and pool can be made (dynamic buffers live in the
/// default pool).
bool IsValidBuffer(UINT length, DWORD usage, D3DPOOL pool)
{
    const bool dynamic = (usage & D3DUSAGE_DYNAMIC) != 0;
    const bool validUsage = (usage & ~(D3DUSAGE_DYNAMIC | D3DUSAGE_WRITEONLY)) == 0;
    const bool validPool = pool == D3DPOOL_DEFAULT || (pool == D3DPOOL_MANAGED && !dynamic);
    return length > 0 && validUsage && validPool;
}

/// Whether a new object got its OpenGL object.
bool IsMade(const BufferResource& buffer)
{
    return buffer.GlBuffer() != 0;
}

bool IsMade(const CompiledStage& stage)
{
    return stage.GlShader() != 0;
}

/// Hands a new object to the caller, or releases it when OpenGL could not make its part.
template <class Object>
HRESULT Hand(Object* made, Object** out)
{
    if (!IsMade(*made))
    {
        made->Release();
        return D3DERR_OUTOFVIDEOMEMORY;
    }
    *out = made;
    return D3D_OK;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction and destruction

HRESULT IDirect3DDevice9::Create(IDirect3D9& direct3d, SDL_Window* window, D3DPRESENT_PARAMETERS& parameters,
                                 IDirect3DDevice9** device)
{
    if (device == nullptr || window == nullptr)
        return D3DERR_INVALIDCALL;
    *device = nullptr;
    D3DPRESENT_PARAMETERS completed = parameters;
    if (!CompleteParameters(window, completed))
        return D3DERR_INVALIDCALL;
    HeapUse::KeepLargeBlocks();
    auto* made = new IDirect3DDevice9(direct3d, window, completed);
    const HRESULT result = made->Initialise();
    if (result != D3D_OK)
    {
        made->Release();
        return result;
    }
    parameters = completed;
    *device = made;
    return D3D_OK;
}

IDirect3DDevice9::IDirect3DDevice9(IDirect3D9& direct3d, SDL_Window* window, const D3DPRESENT_PARAMETERS& parameters)
    : mDirect3D(direct3d), mWindow(window), mWindowId(SDL_GetWindowID(window)), mParameters(parameters),
      mLoss(!parameters.Windowed), mStates(parameters.EnableAutoDepthStencil != 0)
{
    mDirect3D.AddRef();
    mArrays = std::make_unique<TextureArrays>(mGl, mHeap);
    mDeletedTextures = std::make_unique<DeletedTextures>(mGl);
    mSpareTextures = std::make_unique<SpareTextures>();
    SDL_AddEventWatch(&IDirect3DDevice9::OnSdlEvent, this);
}

IDirect3DDevice9::~IDirect3DDevice9()
{
    SDL_DelEventWatch(&IDirect3DDevice9::OnSdlEvent, this);
    if (mContext != nullptr)
    {
        MakeCurrent(); // without a window no context is current, and these deletes do nothing
        mPrograms.reset();
        mArrays.reset();
        mSpareTextures.reset();
        mDeletedTextures.reset();
        mFrameBuffers.reset();
        glDeleteVertexArrays(1, &mVertexArray);
        glDeleteSamplers(static_cast<GLsizei>(mGlSamplers.size()), mGlSamplers.data());
        SDL_GL_DeleteContext(mContext); // frees whatever is left of the context's objects
    }
    if (mLibraryLoaded)
        SDL_GL_UnloadLibrary();
    mBackBuffer.reset();
    mDirect3D.Release();
}

// ---------------------------------------------------------------------------------------------
// Public operations: the device's calls

HRESULT IDirect3DDevice9::TestCooperativeLevel()
{
    WindowAlive();
    return mLoss.Check();
}

HRESULT IDirect3DDevice9::Reset(D3DPRESENT_PARAMETERS* parameters)
{
    if (parameters == nullptr)
        return D3DERR_INVALIDCALL;
    WindowAlive();
    const HRESULT lost = mLoss.CanReset();
    if (lost != D3D_OK)
        return lost;
    D3DPRESENT_PARAMETERS completed = *parameters;
    if (mDefaultPoolResources > 0 || mBackBuffer->IsHeld() || !CompleteParameters(mWindow, completed))
    {
        mLoss.OnResetFailed();
        return D3DERR_INVALIDCALL;
    }
    MakeCurrent();
    if (!mFrameBuffers->Create(mWindow, completed.BackBufferWidth, completed.BackBufferHeight,
                               completed.EnableAutoDepthStencil != 0))
    {
        Report("cannot make a back buffer of " + std::to_string(completed.BackBufferWidth) + " x " +
               std::to_string(completed.BackBufferHeight));
        mLoss.OnResetFailed();
        return D3DERR_OUTOFVIDEOMEMORY;
    }
    mParameters = completed;
    *parameters = completed;
    mBackBuffer->Rebind(mFrameBuffers->BackBuffer(), completed.BackBufferWidth, completed.BackBufferHeight);
    ApplySwapInterval();
    ResetState();
    mLoss.OnResetSucceeded(!completed.Windowed);
    return D3D_OK;
}

HRESULT IDirect3DDevice9::Present(const RECT* source, const RECT* destination, HWND window, const RGNDATA* dirtyRegion)
{
    if (source != nullptr || destination != nullptr || window != nullptr || dirtyRegion != nullptr)
        return D3DERR_INVALIDCALL;
    if (!MakeCurrent() || !mLoss.IsOperational())
        return D3DERR_DEVICELOST;
    mFrameBuffers->Present();
    const std::size_t agedSpares = mSpareTextures->Age();
    if (agedSpares > 0)
        NoteTextureDeleted(agedSpares);
    mUnflushed = 0; // the swap hands everything over
    mFlushAt = kFirstFlushPrimitives;
    ReleaseShaderCompiler();
    mHeap.ReturnFreePages();
    return D3D_OK;
}

HRESULT IDirect3DDevice9::GetRenderTarget(DWORD index, IDirect3DSurface9** surface)
{
    if (index != 0 || surface == nullptr)
        return D3DERR_INVALIDCALL;
    mRenderTarget->AddRef();
    *surface = mRenderTarget;
    return D3D_OK;
}

HRESULT IDirect3DDevice9::SetRenderTarget(DWORD index, IDirect3DSurface9* surface)
{
    if (index != 0 || surface == nullptr || !surface->IsRenderTarget())
        return D3DERR_INVALIDCALL;
    mRenderTarget = surface;
    mRenderTargetOwner = &surface->Container();
    mViewport = {0, 0, surface->Width(), surface->Height(), 0.0f, 1.0f};
    mScissor = {0, 0, static_cast<LONG>(surface->Width()), static_cast<LONG>(surface->Height())};
    return D3D_OK;
}

HRESULT IDirect3DDevice9::SetViewport(const D3DVIEWPORT9* viewport)
{
    if (viewport == nullptr || viewport->Width == 0 || viewport->Height == 0)
        return D3DERR_INVALIDCALL;
    const bool inside = viewport->X + viewport->Width <= mRenderTarget->Width() &&
                        viewport->Y + viewport->Height <= mRenderTarget->Height();
    const bool depth = viewport->MinZ >= 0.0f && viewport->MinZ <= viewport->MaxZ && viewport->MaxZ <= 1.0f;
    if (!inside || !depth)
        return D3DERR_INVALIDCALL;
    mViewport = *viewport;
    return D3D_OK;
}

HRESULT IDirect3DDevice9::Clear(DWORD count, const D3DRECT* rects, DWORD flags, D3DCOLOR color, float z, DWORD stencil)
{
    const DWORD depthFlags = D3DCLEAR_ZBUFFER | D3DCLEAR_STENCIL;
    if (count != 0 || rects != nullptr || (flags & ~(D3DCLEAR_TARGET | depthFlags)) != 0)
        return D3DERR_INVALIDCALL;
    if ((flags & depthFlags) != 0 && !mFrameBuffers->HasDepthStencil())
        return D3DERR_INVALIDCALL;
    if (!MakeCurrent() || !mLoss.IsOperational())
        return D3D_OK;
    if (!BindTargetArea(true))
        return D3DERR_INVALIDCALL;
    mGl.WriteAllColours();
    mGl.DepthWrite(true);
    mGl.StencilMask(0xFF);
    glClearColor(static_cast<float>((color >> 16) & 0xFF) / 255.0f, static_cast<float>((color >> 8) & 0xFF) / 255.0f,
                 static_cast<float>(color & 0xFF) / 255.0f, static_cast<float>(color >> 24) / 255.0f);
    glClearDepth(z);
    glClearStencil(static_cast<GLint>(stencil));
    GLbitfield bits = 0;
    if (flags & D3DCLEAR_TARGET)
        bits |= GL_COLOR_BUFFER_BIT;
    if (flags & D3DCLEAR_ZBUFFER)
        bits |= GL_DEPTH_BUFFER_BIT;
    if (flags & D3DCLEAR_STENCIL)
        bits |= GL_STENCIL_BUFFER_BIT;
    glClear(bits);
    return D3D_OK;
}

HRESULT IDirect3DDevice9::BeginScene()
{
    if (mInScene)
        return D3DERR_INVALIDCALL;
    mInScene = true;
    return D3D_OK;
}

HRESULT IDirect3DDevice9::EndScene()
{
    if (!mInScene)
        return D3DERR_INVALIDCALL;
    mInScene = false;
    return D3D_OK;
}

HRESULT IDirect3DDevice9::SetRenderState(D3DRENDERSTATETYPE state, DWORD value)
{
    return mStates.SetRenderState(state, value);
}

HRESULT IDirect3DDevice9::SetSamplerState(DWORD sampler, D3DSAMPLERSTATETYPE state, DWORD value)
{
    return mStates.SetSamplerState(sampler, state, value);
}

HRESULT IDirect3DDevice9::SetTextureStageState(DWORD stage, D3DTEXTURESTAGESTATETYPE state, DWORD value)
{
    return mStates.SetTextureStageState(stage, state, value);
}

HRESULT IDirect3DDevice9::SetScissorRect(const RECT* rect)
{
    if (rect == nullptr || rect->left > rect->right || rect->top > rect->bottom)
        return D3DERR_INVALIDCALL;
    mScissor = *rect;
    return D3D_OK;
}

HRESULT IDirect3DDevice9::SetTexture(DWORD sampler, IDirect3DTexture9* texture)
{
    if (sampler >= DeviceStates::kSamplers)
        return D3DERR_INVALIDCALL;
    mTextures[sampler] = texture;
    return D3D_OK;
}

HRESULT IDirect3DDevice9::SetVertexShader(IDirect3DVertexShader9* shader)
{
    mVertexShader = shader;
    return D3D_OK;
}

HRESULT IDirect3DDevice9::SetPixelShader(IDirect3DPixelShader9* shader)
{
    mPixelShader = shader;
    return D3D_OK;
}

HRESULT IDirect3DDevice9::SetVertexShaderConstantF(UINT start, const float* values, UINT count)
{
    if (values == nullptr || start > mVertexConstants.size() || count > mVertexConstants.size() - start)
        return D3DERR_INVALIDCALL;
    std::memcpy(mVertexConstants[start].data(), values, count * sizeof(mVertexConstants[0]));
    return D3D_OK;
}

HRESULT IDirect3DDevice9::SetPixelShaderConstantF(UINT start, const float* values, UINT count)
{
    if (values == nullptr || start > mPixelConstants.size() || count > mPixelConstants.size() - start)
        return D3DERR_INVALIDCALL;
    std::memcpy(mPixelConstants[start].data(), values, count * sizeof(mPixelConstants[0]));
    return D3D_OK;
}

HRESULT IDirect3DDevice9::SetFVF(DWORD fvf)
{
    FvfLayout layout;
    if (fvf != 0 && !DecodeFvf(fvf, layout))
        return D3DERR_INVALIDCALL;
    mLayout = layout;
    return D3D_OK;
}

HRESULT IDirect3DDevice9::SetStreamSource(UINT stream, IDirect3DVertexBuffer9* buffer, UINT offset, UINT stride)
{
    if (stream != 0)
        return D3DERR_INVALIDCALL;
    mStream = buffer;
    mStreamOffset = offset;
    mStreamStride = stride;
    return D3D_OK;
}

HRESULT IDirect3DDevice9::SetIndices(IDirect3DIndexBuffer9* buffer)
{
    mIndices = buffer;
    return D3D_OK;
}

HRESULT IDirect3DDevice9::DrawPrimitive(D3DPRIMITIVETYPE type, UINT start, UINT count)
{
    GLenum mode = GL_TRIANGLES;
    UINT vertices = 0;
    if (!mInScene || !GlPrimitive(type, count, mode, vertices))
        return D3DERR_INVALIDCALL;
    if (!mLoss.IsOperational() || count == 0)
        return D3D_OK;
    if (PrepareDraw(start, start + vertices, {type, start, count, vertices, false, 0}) == nullptr)
        return D3DERR_INVALIDCALL;
    DrawInParts(type, count,
                [&](UINT first, UINT part)
                {
                    UINT partVertices = 0;
                    GlPrimitive(type, part, mode, partVertices);
                    glDrawArrays(mode, static_cast<GLint>(start + first), static_cast<GLsizei>(partVertices));
                });
    return D3D_OK;
}

HRESULT IDirect3DDevice9::DrawIndexedPrimitive(D3DPRIMITIVETYPE type, INT baseVertex, UINT minIndex, UINT numVertices,
                                               UINT startIndex, UINT count)
{
    GLenum mode = GL_TRIANGLES;
    UINT indices = 0;
    if (!mInScene || mIndices == nullptr || !GlPrimitive(type, count, mode, indices))
        return D3DERR_INVALIDCALL;
    if (!mLoss.IsOperational() || count == 0)
        return D3D_OK;
    const UINT indexSize = mIndices->IndexSize();
    const std::int64_t firstVertex = static_cast<std::int64_t>(baseVertex) + minIndex;
    const bool indicesInside = (static_cast<std::uint64_t>(startIndex) + indices) * indexSize <= mIndices->Size();
    if (!indicesInside || numVertices == 0 || firstVertex < 0)
        return D3DERR_INVALIDCALL;
    if (PrepareDraw(static_cast<UINT>(firstVertex), static_cast<UINT>(firstVertex + numVertices),
                    {type, startIndex, count, indices, true, baseVertex}) == nullptr)
        return D3DERR_INVALIDCALL;
    DrawInParts(type, count,
                [&](UINT first, UINT part)
                {
                    UINT partIndices = 0;
                    GlPrimitive(type, part, mode, partIndices);
                    glDrawRangeElementsBaseVertex(
                        mode, minIndex, minIndex + numVertices - 1, static_cast<GLsizei>(partIndices),
                        indexSize == 4 ? GL_UNSIGNED_INT : GL_UNSIGNED_SHORT,
                        BufferOffset((static_cast<std::uint64_t>(startIndex) + first) * indexSize), baseVertex);
                });
    return D3D_OK;
}

HRESULT IDirect3DDevice9::CreateTexture(UINT width, UINT height, UINT levels, DWORD usage, D3DFORMAT format,
                                        D3DPOOL pool, IDirect3DTexture9** texture, HANDLE* shared)
{
    if (shared != nullptr)
        return D3DERR_INVALIDCALL;
    return IDirect3DTexture9::Create(*this, width, height, levels, usage, format, pool, texture);
}

HRESULT IDirect3DDevice9::CreateVertexBuffer(UINT length, DWORD usage, DWORD fvf, D3DPOOL pool,
                                             IDirect3DVertexBuffer9** buffer, HANDLE* shared)
{
    FvfLayout layout;
    if (buffer == nullptr || shared != nullptr || !IsValidBuffer(length, usage, pool) ||
        (fvf != 0 && !DecodeFvf(fvf, layout)))
        return D3DERR_INVALIDCALL;
    const bool dynamic = (usage & D3DUSAGE_DYNAMIC) != 0;
    return Hand(new IDirect3DVertexBuffer9(*this, length, fvf, dynamic, pool), buffer);
}

HRESULT IDirect3DDevice9::CreateIndexBuffer(UINT length, DWORD usage, D3DFORMAT format, D3DPOOL pool,
                                            IDirect3DIndexBuffer9** buffer, HANDLE* shared)
{
    const bool validFormat = format == D3DFMT_INDEX16 || format == D3DFMT_INDEX32;
    if (buffer == nullptr || shared != nullptr || !IsValidBuffer(length, usage, pool) || !validFormat)
        return D3DERR_INVALIDCALL;
    const bool dynamic = (usage & D3DUSAGE_DYNAMIC) != 0;
    return Hand(new IDirect3DIndexBuffer9(*this, length, dynamic, format, pool), buffer);
}

HRESULT IDirect3DDevice9::CreateVertexShader(const DWORD* code, IDirect3DVertexShader9** shader)
{
    const BuiltinShader* compiled = FindCompiledShader(code, ShaderStage::Vertex);
    if (shader == nullptr || compiled == nullptr)
        return D3DERR_INVALIDCALL;
    return Hand(new IDirect3DVertexShader9(*this, *compiled), shader);
}

HRESULT IDirect3DDevice9::CreatePixelShader(const DWORD* code, IDirect3DPixelShader9** shader)
{
    const BuiltinShader* compiled = FindCompiledShader(code, ShaderStage::Pixel);
    if (shader == nullptr || compiled == nullptr)
        return D3DERR_INVALIDCALL;
    return Hand(new IDirect3DPixelShader9(*this, *compiled), shader);
}

// ---------------------------------------------------------------------------------------------
// Public operations: for the stand-in's own objects

bool IDirect3DDevice9::NoteTextureDeleted(std::size_t bytes)
{
    if (!mSoftwareRasterizer)
        return false; // a hardware driver frees a deleted texture's storage itself
    mDeletedTextures->Note(bytes);
    if (!MakeCurrent() || !mDeletedTextures->Release())
        return false;
    // The storage just let go of goes back to the kernel now: the next screen's pictures, decoded
    // before its first present, would otherwise take pages of their own beside it.
    mHeap.ReturnFreePages();
    return true;
}

bool IDirect3DDevice9::KeepSpareTexture(const SpareTextures::Shape& shape, unsigned texture, std::size_t bytes)
{
    if (!mSoftwareRasterizer || texture == 0 || bytes <= DeletedTextures::kReleaseAfterBytes || !MakeCurrent())
        return false;
    const std::size_t deleted = mSpareTextures->Keep(shape, texture, bytes);
    if (deleted > 0)
        NoteTextureDeleted(deleted);
    return true;
}

unsigned IDirect3DDevice9::TakeSpareTexture(const SpareTextures::Shape& shape)
{
    return MakeCurrent() ? mSpareTextures->Take(shape) : 0;
}

bool IDirect3DDevice9::MakeCurrent()
{
    if (!WindowAlive())
    {
        if (SDL_GL_GetCurrentContext() != nullptr)
            SDL_GL_MakeCurrent(nullptr, nullptr);
        return false;
    }
    if (mContext == nullptr)
        return false;
    return SDL_GL_GetCurrentContext() == mContext || SDL_GL_MakeCurrent(mWindow, mContext) == 0;
}

void IDirect3DDevice9::CountDefaultPoolResource(int delta)
{
    mDefaultPoolResources += delta;
}

void IDirect3DDevice9::Forget(const IUnknown* object)
{
    for (IDirect3DTexture9*& texture : mTextures)
    {
        if (SameObject(texture, object))
            texture = nullptr;
    }
    if (SameObject(mPreviousTexture, object))
        mPreviousTexture = nullptr;
    if (SameObject(mRenderTargetOwner, object)) // its surfaces are gone already: only compared
    {
        SetRenderTarget(0, mBackBuffer.get());
        mFrameBuffers->ForgetTarget();
    }
    if (SameObject(mStream, object))
        mStream = nullptr;
    if (SameObject(mIndices, object))
        mIndices = nullptr;
    if (SameObject(mVertexShader, object))
        mVertexShader = nullptr;
    if (SameObject(mPixelShader, object))
        mPixelShader = nullptr;
    if (mPrograms)
    {
        MakeCurrent();
        mPrograms->Forget(object);
    }
    // The object's OpenGL names are deleted, and OpenGL may hand them out again.
    mGl.Invalidate();
}

void IDirect3DDevice9::BindTextureForTransfer(unsigned texture, bool array)
{
    mGl.BindTexture(0, texture, array ? GL_TEXTURE_2D_ARRAY : GL_TEXTURE_2D);
}

bool IDirect3DDevice9::ReadPixels(const IDirect3DSurface9& surface, std::vector<std::uint32_t>& pixels)
{
    if (!MakeCurrent())
        return false;
    if (surface.GlLayer() < 0)
        return mFrameBuffers->Read(surface, pixels);
    pixels.assign(static_cast<std::size_t>(surface.Width()) * surface.Height(), 0);
    return mArrays->ReadLayer({surface.GlTexture(), surface.GlLayer()}, surface.Width(), surface.Height(),
                              pixels.data());
}

// ---------------------------------------------------------------------------------------------
// Private helpers: set-up

HRESULT IDirect3DDevice9::Initialise()
{
    if (SDL_GL_LoadLibrary(nullptr) != 0)
    {
        Report(std::string("cannot load the OpenGL library: ") + SDL_GetError());
        return D3DERR_NOTAVAILABLE;
    }
    mLibraryLoaded = true;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    mContext = SDL_GL_CreateContext(mWindow);
    if (mContext == nullptr)
    {
        Report(std::string("cannot create an OpenGL 3.3 core context: ") + SDL_GetError());
        return D3DERR_NOTAVAILABLE;
    }
    MakeCurrent();
    ApplySwapInterval();
    ReadCaps();
    mFrameBuffers = std::make_unique<FrameBuffers>(mGl);
    if (!mFrameBuffers->Create(mWindow, mParameters.BackBufferWidth, mParameters.BackBufferHeight,
                               mParameters.EnableAutoDepthStencil != 0))
    {
        Report("cannot make a back buffer of " + std::to_string(mParameters.BackBufferWidth) + " x " +
               std::to_string(mParameters.BackBufferHeight));
        return D3DERR_OUTOFVIDEOMEMORY;
    }
    mBackBuffer = std::make_unique<IDirect3DSurface9>(*this, mFrameBuffers->BackBuffer(), 0,
                                                      mParameters.BackBufferWidth, mParameters.BackBufferHeight, true);
    mPrograms = std::make_unique<ProgramCache>(mGl);
    glGenVertexArrays(1, &mVertexArray);
    glGenSamplers(static_cast<GLsizei>(mGlSamplers.size()), mGlSamplers.data());
    for (GLuint unit = 0; unit < mGlSamplers.size(); ++unit)
        glBindSampler(unit, mGlSamplers[unit]);
    mDirect3D.RememberCaps(mCaps);
    ResetState();
    return D3D_OK;
}

void IDirect3DDevice9::ReadCaps()
{
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    mCaps.MaxTextureWidth = static_cast<DWORD>(maxSize);
    mCaps.MaxTextureHeight = static_cast<DWORD>(maxSize);
    mCaps.MaxVertexIndex = kMaxVertexIndex;
    mCaps.RasterCaps = D3DPRASTERCAPS_SCISSORTEST;
    if (HasExtension("GL_EXT_texture_filter_anisotropic") || HasExtension("GL_ARB_texture_filter_anisotropic"))
        mCaps.TextureFilterCaps = D3DPTFILTERCAPS_MINFANISOTROPIC | D3DPTFILTERCAPS_MAGFANISOTROPIC;
    mCompressedS3tc = HasExtension("GL_EXT_texture_compression_s3tc") && !IsSoftwareS3tcForced();
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view name = renderer != nullptr ? renderer : "";
    mSoftwareRasterizer = name.find("llvmpipe") != std::string_view::npos ||
                          name.find("softpipe") != std::string_view::npos ||
                          name.find("Software Rasterizer") != std::string_view::npos;
    ForcedDeviceCaps(mCaps);
}

void IDirect3DDevice9::ResetState()
{
    mGl.Invalidate();
    mStates = DeviceStates(mParameters.EnableAutoDepthStencil != 0);
    SetRenderTarget(0, mBackBuffer.get());
    mFrameBuffers->ForgetTarget();
    mInScene = false;
    mUnflushed = 0;
    mFlushAt = kFirstFlushPrimitives;
    mTextures.fill(nullptr);
    mPreviousTexture = nullptr;
    mVertexShader = nullptr;
    mPixelShader = nullptr;
    mLayout = FvfLayout{};
    mStream = nullptr;
    mStreamOffset = 0;
    mStreamStride = 0;
    mIndices = nullptr;
    mVertexConstants = {};
    mPixelConstants = {};
}

void IDirect3DDevice9::ApplySwapInterval() const
{
    // No wait for the vertical retrace with IMMEDIATE; a driver that cannot choose keeps its own.
    SDL_GL_SetSwapInterval(mParameters.PresentationInterval == D3DPRESENT_INTERVAL_IMMEDIATE ? 0 : 1);
}

void IDirect3DDevice9::ReleaseShaderCompiler()
{
    if (!mPrograms || !mPrograms->TakeLinked())
        return;
    // The driver's compiler keeps its built-in functions (several MiB in Mesa) from the first
    // compile on; programs are linked in the first frames of a screen, rarely later, so they go
    // after the frame, and the heap's free pages with them.
    glReleaseShaderCompiler();
    mHeap.NoteCompilerReleased();
}

// ---------------------------------------------------------------------------------------------
// Private helpers: drawing

template <typename Draw>
void IDirect3DDevice9::DrawInParts(D3DPRIMITIVETYPE type, UINT count, const Draw& draw)
{
    const UINT step = ListStep(type);
    UINT done = 0;
    while (done < count)
    {
        const UINT room = mFlushAt - std::min(mUnflushed, mFlushAt - 1);
        const UINT part = step == 0 ? count - done : std::min(count - done, room);
        draw(done * step, part);
        done += part;
        mUnflushed += part;
        if (mUnflushed >= mFlushAt)
        {
            glFlush();
            mUnflushed = 0;
            mFlushAt = kFlushPrimitives;
        }
    }
}

LinkedProgram* IDirect3DDevice9::PrepareDraw(UINT vertexBegin, UINT vertexEnd, const DrawSpan& span)
{
    if (mVertexShader == nullptr || mPixelShader == nullptr || mStream == nullptr || mLayout.elements.empty())
        return nullptr;
    if (!MakeCurrent())
        return nullptr;
    const std::uint64_t lastByte =
        mStreamOffset + static_cast<std::uint64_t>(vertexEnd - 1) * mStreamStride + mLayout.stride;
    if (vertexEnd == 0 || mStreamStride < mLayout.stride || lastByte > mStream->Size())
        return nullptr;
    UploadDrawnBytes(vertexBegin, static_cast<UINT>(lastByte), span);
    const bool samplesTexture0 = SamplesTexture0();
    if (samplesTexture0)
        ShareArraysBetweenTurns();
    mLastDrawVariant = DrawVariant(samplesTexture0);
    mTexelCentres = SamplesTexelCentres(span, samplesTexture0);
    mOpaqueDraw = DrawsOpaque(vertexBegin, vertexEnd, samplesTexture0);
    LinkedProgram* program = mPrograms->Find(*mVertexShader, *mPixelShader, mLastDrawVariant);
    if (program == nullptr || !BindTargetArea(false))
        return nullptr;
    mGl.UseProgram(program->name);
    ApplyRasterStates();
    BindTextures(*program);
    BindVertices();
    UploadConstants(*program);
    return program;
}

void IDirect3DDevice9::UploadDrawnBytes(UINT vertexBegin, UINT streamEnd, const DrawSpan& span)
{
    const std::uint64_t first = mStreamOffset + static_cast<std::uint64_t>(vertexBegin) * mStreamStride;
    mStream->Upload(static_cast<UINT>(std::min<std::uint64_t>(first, streamEnd)), streamEnd);
    if (!span.indexed)
        return;
    const UINT indexSize = mIndices->IndexSize();
    mIndices->Upload(span.first * indexSize, (span.first + span.elements) * indexSize);
}

bool IDirect3DDevice9::SamplesTexture0() const
{
    for (const ShaderConstant& constant : mPixelShader->Shader().constants)
    {
        if (constant.registerSet == D3DXRS_SAMPLER && constant.registerIndex == 0)
            return true;
    }
    return false;
}

void IDirect3DDevice9::ShareArraysBetweenTurns()
{
    IDirect3DTexture9* texture = mTextures[0];
    if (texture == nullptr || texture == mPreviousTexture)
        return;
    IDirect3DTexture9* previous = mPreviousTexture;
    mPreviousTexture = texture;
    if (previous == nullptr || !texture->SharesArraysWith(*previous))
        return;
    previous->JoinArray();
    texture->JoinArray();
}

unsigned IDirect3DDevice9::DrawVariant(bool samplesTexture0) const
{
    const unsigned variant = mSoftwareRasterizer && SharesClipW() ? kScreenLinear : 0;
    const bool layered = samplesTexture0 && mTextures[0] != nullptr && mTextures[0]->Place().Layered();
    return layered ? variant | kLayered : variant;
}

bool IDirect3DDevice9::SamplesTexelCentres(const DrawSpan& span, bool samplesTexture0) const
{
    const IDirect3DTexture9* texture = mTextures[0];
    if (!ReadsDrawnBuffers() || !samplesTexture0 || texture == nullptr || span.type != D3DPT_TRIANGLELIST ||
        !mVertexShader->Shader().passesTexCoord0 || texture->LevelCount() != 1)
        return false;
    const SamplerStates& s = mStates.Sampler(0);
    if (s.minFilter < D3DTEXF_LINEAR && s.magFilter < D3DTEXF_LINEAR)
        return false; // nearest already
    const VertexElement& position = mLayout.elements.front();
    const auto texCoord = std::find_if(mLayout.elements.begin(), mLayout.elements.end(),
                                       [](const VertexElement& element) {
                                           return element.location == static_cast<UINT>(VertexInput::TexCoord0) &&
                                                  element.components >= 2;
                                       });
    if (texCoord == mLayout.elements.end() || mStream->Copy() == nullptr ||
        (span.indexed && mIndices->Copy() == nullptr))
        return false;
    TexelCentres::Vertices vertices;
    vertices.bytes = mStream->Copy() + mStreamOffset;
    vertices.size = mStream->Size() - mStreamOffset;
    vertices.stride = mStreamStride;
    vertices.positionOffset = position.offset;
    vertices.positionComponents = position.components;
    vertices.texCoordOffset = texCoord->offset;
    TexelCentres::Indices indices;
    if (span.indexed)
    {
        indices.bytes = mIndices->Copy();
        indices.size = mIndices->Size();
        indices.indexSize = mIndices->IndexSize();
        indices.baseVertex = span.baseVertex;
    }
    const std::array<std::array<float, 4>, 4> projection{mVertexConstants[0], mVertexConstants[1], mVertexConstants[2],
                                                         mVertexConstants[3]};
    const TexelCentres centres(projection, mViewport, texture->Width(), texture->Height());
    return centres.Hold(vertices, indices, span.first, span.count);
}

bool IDirect3DDevice9::DrawsOpaque(UINT vertexBegin, UINT vertexEnd, bool samplesTexture0) const
{
    if (!ReadsDrawnBuffers() || !OpaqueDraw::BlendGivesOpaqueSource(mStates.Render()) ||
        !mVertexShader->Shader().passesColour0 || !mPixelShader->Shader().alphaOfColour0AndTexture0)
        return false;
    if (samplesTexture0 && (mTextures[0] == nullptr || !mTextures[0]->Opaque()))
        return false;
    const auto colour =
        std::find_if(mLayout.elements.begin(), mLayout.elements.end(),
                     [](const VertexElement& element)
                     { return element.location == static_cast<UINT>(VertexInput::Diffuse) && element.isColor; });
    if (colour == mLayout.elements.end() || mStream->Copy() == nullptr)
        return false;
    OpaqueDraw::Colours colours;
    colours.bytes = mStream->Copy() + mStreamOffset;
    colours.size = mStream->Size() - mStreamOffset;
    colours.stride = mStreamStride;
    colours.colourOffset = colour->offset;
    return OpaqueDraw::ColoursOpaque(colours, vertexBegin, vertexEnd - vertexBegin);
}

bool IDirect3DDevice9::SharesClipW() const
{
    const int wRegister = mVertexShader->Shader().clipWRegister;
    if (wRegister < 0)
        return false;
    const std::array<float, 4>& w = mVertexConstants[static_cast<std::size_t>(wRegister)];
    if (w[0] != 0.0f || w[1] != 0.0f || w[2] != 0.0f)
        return false;
    if (mLayout.elements.front().components < 4) // the position, read as w = 1
        return true;
    return mStreamStride == mLayout.stride && mStreamOffset % mLayout.stride == 0 &&
           mStream->HoldsUnitW(mLayout.stride);
}

bool IDirect3DDevice9::BindTargetArea(bool forClear)
{
    if (!mFrameBuffers->BindTarget(*mRenderTarget))
    {
        Report("the render target cannot be drawn into");
        return false;
    }
    // Direct3D counts rows from the top, as a texture target keeps them; the window's
    // framebuffer counts them from the bottom.
    const bool window = mFrameBuffers->DrawsToWindow();
    const auto rows = static_cast<LONG>(mRenderTarget->Height());
    const auto& v = mViewport;
    mGl.Viewport(static_cast<GLint>(v.X),
                 static_cast<GLint>(TargetRow(window, rows, static_cast<LONG>(v.Y), static_cast<LONG>(v.Height))),
                 static_cast<GLsizei>(v.Width), static_cast<GLsizei>(v.Height));
    mGl.DepthRange(v.MinZ, v.MaxZ);

    const bool scissor = mStates.Render().scissorTestEnable;
    if (!scissor && !forClear)
    {
        mGl.Scissor(false, {});
        return true;
    }
    RECT area = mScissor;
    if (forClear) // a clear fills the viewport, within the scissor rectangle when scissoring
    {
        const RECT viewport{static_cast<LONG>(v.X), static_cast<LONG>(v.Y), static_cast<LONG>(v.X + v.Width),
                            static_cast<LONG>(v.Y + v.Height)};
        area = scissor ? RECT{std::max(viewport.left, area.left), std::max(viewport.top, area.top),
                              std::min(viewport.right, area.right), std::min(viewport.bottom, area.bottom)}
                       : viewport;
    }
    const LONG width = std::max<LONG>(0, area.right - area.left);
    const LONG height = std::max<LONG>(0, area.bottom - area.top);
    mGl.Scissor(true, {area.left, TargetRow(window, rows, area.top, height), width, height});
    return true;
}

void IDirect3DDevice9::ApplyRasterStates()
{
    const RenderStates& r = mStates.Render();
    mGl.WriteAllColours();
    GlBlend blend;
    blend.enable = r.alphaBlendEnable && !mOpaqueDraw;
    blend.source = GlBlendFactor(r.srcBlend);
    blend.destination = GlBlendFactor(r.destBlend);
    blend.sourceAlpha = r.separateAlphaBlendEnable ? GlBlendFactor(r.srcBlendAlpha) : blend.source;
    blend.destinationAlpha = r.separateAlphaBlendEnable ? GlBlendFactor(r.destBlendAlpha) : blend.destination;
    mGl.Blend(blend);

    // A texture target keeps its top row first, OpenGL's bottom one, which mirrors the winding:
    // a triangle clockwise on screen is counter-clockwise (front-facing) to OpenGL. The window's
    // framebuffer mirrors nothing.
    GlCull cull;
    cull.enable = r.cullMode != D3DCULL_NONE;
    cull.face = r.cullMode == D3DCULL_CCW ? GL_BACK : GL_FRONT;
    cull.front = mFrameBuffers->DrawsToWindow() ? GL_CW : GL_CCW;
    mGl.Cull(cull);

    mGl.DepthTest(r.zEnable && mFrameBuffers->HasDepthStencil());
    mGl.DepthWrite(r.zWriteEnable);
}

void IDirect3DDevice9::BindTextures(const LinkedProgram& program)
{
    for (const ShaderConstant& constant : program.pixel->Shader().constants)
    {
        if (constant.registerSet != D3DXRS_SAMPLER || constant.registerIndex >= DeviceStates::kSamplers)
            continue;
        const UINT unit = constant.registerIndex;
        const IDirect3DTexture9* texture = mTextures[unit];
        if (texture != nullptr && texture->Place().Layered())
        {
            // Only sampler 0 reads array textures (kLayered): a built-in pixel stage reads no other.
            const bool readsLayer = unit == 0 && (program.variant & kLayered) != 0;
            mGl.BindTexture(unit, readsLayer ? texture->GlTexture() : 0, GL_TEXTURE_2D_ARRAY);
            mGl.TextureLayer(static_cast<float>(texture->Place().layer));
        }
        else
        {
            mGl.BindTexture(unit, texture != nullptr ? texture->GlTexture() : 0);
        }
        SamplerStates s = mStates.Sampler(unit);
        if (unit == 0 && mTexelCentres)
        {
            s.minFilter = D3DTEXF_POINT;
            s.magFilter = D3DTEXF_POINT;
            s.mipFilter = D3DTEXF_NONE;
        }
        if (mAppliedSamplers[unit] == s)
            continue;
        mAppliedSamplers[unit] = s;
        const GLuint sampler = mGlSamplers[unit];
        glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, GlMinFilter(s));
        glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, s.magFilter >= D3DTEXF_LINEAR ? GL_LINEAR : GL_NEAREST);
        glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, GlAddress(s.addressU));
        glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, GlAddress(s.addressV));
    }
}

void IDirect3DDevice9::BindVertices()
{
    mGl.BindVertexArray(mVertexArray);
    mGl.BindElementBuffer(mIndices != nullptr ? mIndices->GlBuffer() : 0);
    std::uint32_t enabled = 0;
    GlVertexInput input;
    input.buffer = mStream->GlBuffer();
    input.stride = static_cast<GLsizei>(mStreamStride);
    for (const VertexElement& element : mLayout.elements)
    {
        input.offset = static_cast<std::uintptr_t>(mStreamOffset) + element.offset;
        if (element.isColor) // 0xAARRGGBB in memory is B, G, R, A: read as (r, g, b, a)
        {
            input.components = GL_BGRA;
            input.type = GL_UNSIGNED_BYTE;
            input.normalised = GL_TRUE;
        }
        else
        {
            input.components = static_cast<GLint>(element.components);
            input.type = GL_FLOAT;
            input.normalised = GL_FALSE;
        }
        mGl.VertexInput(element.location, input);
        enabled |= 1u << element.location;
    }
    mGl.EnableVertexInputs(enabled);
}

void IDirect3DDevice9::UploadConstants(LinkedProgram& program) const
{
    if (program.vertexConstants >= 0 && program.vertexRegisters > 0)
    {
        const float* registers = mVertexConstants[0].data();
        const std::size_t floats = static_cast<std::size_t>(program.vertexRegisters) * 4;
        if (program.sentConstants.size() != floats ||
            !std::equal(registers, registers + floats, program.sentConstants.begin()))
        {
            glUniform4fv(program.vertexConstants, static_cast<GLsizei>(program.vertexRegisters), registers);
            program.sentConstants.assign(registers, registers + floats);
        }
    }
    if (program.targetClip < 0)
        return;
    // Half a pixel right and towards the top row, in clip units; the row order of the target.
    const bool window = mFrameBuffers->DrawsToWindow();
    const float shiftY = 1.0f / static_cast<float>(mViewport.Height);
    const std::array<float, 3> clip{1.0f / static_cast<float>(mViewport.Width), window ? -shiftY : shiftY,
                                    window ? 1.0f : -1.0f};
    if (program.sentClip == clip)
        return;
    glUniform3f(program.targetClip, clip[0], clip[1], clip[2]);
    program.sentClip = clip;
}

// ---------------------------------------------------------------------------------------------
// Private helpers: the window

bool IDirect3DDevice9::WindowAlive()
{
    if (SDL_GetWindowFromID(mWindowId) == mWindow) // window ids are never reused
        return true;
    mLoss.OnWindowGone();
    return false;
}

void IDirect3DDevice9::OnWindowEvent(const SDL_Event& event)
{
    if (event.window.windowID != mWindowId)
        return;
    switch (event.window.event)
    {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        mLoss.OnFocus(true);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        mLoss.OnFocus(false);
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
        mLoss.OnMinimised(true);
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        mLoss.OnMinimised(false);
        break;
    default:
        break;
    }
}

int IDirect3DDevice9::OnSdlEvent(void* device, SDL_Event* event)
{
    if (event->type == SDL_WINDOWEVENT)
        static_cast<IDirect3DDevice9*>(device)->OnWindowEvent(*event);
    return 0;
}

} // namespace d3d9
