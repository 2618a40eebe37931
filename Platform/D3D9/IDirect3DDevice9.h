#pragma once

#include "Platform/D3D9/BuiltinPrograms.h"
#include "Platform/D3D9/DeletedTextures.h"
#include "Platform/D3D9/DeviceLoss.h"
#include "Platform/D3D9/DeviceStates.h"
#include "Platform/D3D9/FrameBuffers.h"
#include "Platform/D3D9/FvfLayout.h"
#include "Platform/D3D9/GlState.h"
#include "Platform/D3D9/HeapUse.h"
#include "Platform/D3D9/IUnknown.h"
#include "Platform/D3D9/ProgramCache.h"
#include "Platform/D3D9/SpareTextures.h"
#include "Platform/D3D9/TextureArrays.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

struct SDL_Window;
union SDL_Event;

namespace d3d9
{

class IDirect3D9;
class IDirect3DIndexBuffer9;
class IDirect3DPixelShader9;
class IDirect3DSurface9;
class IDirect3DTexture9;
class IDirect3DVertexBuffer9;
class IDirect3DVertexShader9;
struct LinkedProgram;

/// A Direct3D 9 device drawing with OpenGL 3.3 core in its window's context. It keeps Direct3D's
/// conventions in the picture: pixel centres on integer coordinates, the top row first in every
/// texture target (so render targets are sampled upright, v = 0 at the top) and at the top of
/// the window, 0xAARRGGBB colours, culling by the winding on screen, row vectors times matrices,
/// depth 0..1. The back buffer is the window's own framebuffer while the window has its size
/// (see FrameBuffers).
///
/// Draws set only the OpenGL state that differs from the draw before (GlState); the states,
/// bindings and constants set through the calls below are kept here until a draw needs them.
///
/// A full-screen device is lost while its window has lost the focus or is minimised; then it
/// draws and presents nothing until Reset, which fails while default-pool resources or
/// references to the back buffer are alive. Reset returns every state to its default.
class IDirect3DDevice9 : public IUnknown
{
public:
    /// Primitives the device draws before it hands them to the driver (glFlush), so that a driver
    /// that rasterizes in threads of its own while the calling thread still sets up (Mesa's
    /// software renderer) starts on a long frame early: kFirstFlushPrimitives after a present,
    /// kFlushPrimitives after each flush. Each flush costs those threads a wake-up and a wait of
    /// their own, so a frame is handed over in as few parts as that start allows. Draws of lists
    /// (points, lines, triangles) are cut where the count is reached; strips and fans are drawn
    /// whole.
    static constexpr UINT kFlushPrimitives = 4096;
    static constexpr UINT kFirstFlushPrimitives = 1024;

    /// Makes a device in the window with the presentation parameters (completed as Direct3D does:
    /// a windowed back buffer of 0 × 0 takes the window's size, 0 back buffers become 1).
    static HRESULT Create(IDirect3D9& direct3d, SDL_Window* window, D3DPRESENT_PARAMETERS& parameters,
                          IDirect3DDevice9** device);

    // ---- the device's calls ----

    /// D3D_OK when the device works, D3DERR_DEVICELOST while it is lost, D3DERR_DEVICENOTRESET
    /// when it waits for Reset.
    HRESULT TestCooperativeLevel();

    /// Rebuilds the back buffer with new parameters and resets every state. D3DERR_DEVICELOST
    /// while the device is still lost; D3DERR_INVALIDCALL while default-pool resources or the back
    /// buffer are held, or for bad parameters (the device then waits for another Reset).
    HRESULT Reset(D3DPRESENT_PARAMETERS* parameters);

    /// Shows the back buffer in the window (all arguments null); D3DERR_DEVICELOST while lost.
    HRESULT Present(const RECT* source, const RECT* destination, HWND window, const RGNDATA* dirtyRegion);

    /// The current render target (index 0) as a new reference.
    HRESULT GetRenderTarget(DWORD index, IDirect3DSurface9** surface);

    /// Draws into a render-target surface (index 0) from now on; resets the viewport and the
    /// scissor rectangle to the whole surface.
    HRESULT SetRenderTarget(DWORD index, IDirect3DSurface9* surface);

    /// Sets the viewport; it must lie within the render target.
    HRESULT SetViewport(const D3DVIEWPORT9* viewport);

    /// Clears the viewport (within the scissor rectangle when scissoring) of the target, the depth
    /// and the stencil buffer as flagged; no rectangles (count 0).
    HRESULT Clear(DWORD count, const D3DRECT* rects, DWORD flags, D3DCOLOR color, float z, DWORD stencil);

    /// Opens a scene: draws happen between BeginScene and EndScene.
    HRESULT BeginScene();

    /// Closes the scene.
    HRESULT EndScene();

    /// Sets a render state.
    HRESULT SetRenderState(D3DRENDERSTATETYPE state, DWORD value);

    /// Sets a sampler state.
    HRESULT SetSamplerState(DWORD sampler, D3DSAMPLERSTATETYPE state, DWORD value);

    /// Sets a texture-stage state (kept; the pixel shaders replace the texture stages).
    HRESULT SetTextureStageState(DWORD stage, D3DTEXTURESTAGESTATETYPE state, DWORD value);

    /// Sets the scissor rectangle (used while D3DRS_SCISSORTESTENABLE is on).
    HRESULT SetScissorRect(const RECT* rect);

    /// Binds a texture (or none) to a sampler.
    HRESULT SetTexture(DWORD sampler, IDirect3DTexture9* texture);

    /// Selects the vertex shader (or none).
    HRESULT SetVertexShader(IDirect3DVertexShader9* shader);

    /// Selects the pixel shader (or none).
    HRESULT SetPixelShader(IDirect3DPixelShader9* shader);

    /// Writes count float4 constant registers of the vertex stage from start (the constant
    /// tables use it).
    HRESULT SetVertexShaderConstantF(UINT start, const float* values, UINT count);

    /// Writes count float4 constant registers of the pixel stage from start.
    HRESULT SetPixelShaderConstantF(UINT start, const float* values, UINT count);

    /// Sets the layout of the vertices drawn from now on.
    HRESULT SetFVF(DWORD fvf);

    /// Draws vertices from the buffer (stream 0), stride bytes apart, starting offset bytes in.
    HRESULT SetStreamSource(UINT stream, IDirect3DVertexBuffer9* buffer, UINT offset, UINT stride);

    /// Takes indices from the buffer.
    HRESULT SetIndices(IDirect3DIndexBuffer9* buffer);

    /// Draws count primitives from vertex start.
    HRESULT DrawPrimitive(D3DPRIMITIVETYPE type, UINT start, UINT count);

    /// Draws count primitives from index startIndex; indices are relative to baseVertex and
    /// reference vertices minIndex .. minIndex + numVertices - 1.
    HRESULT DrawIndexedPrimitive(D3DPRIMITIVETYPE type, INT baseVertex, UINT minIndex, UINT numVertices,
                                 UINT startIndex, UINT count);

    /// Makes a texture (see IDirect3DTexture9); shared must be null.
    HRESULT CreateTexture(UINT width, UINT height, UINT levels, DWORD usage, D3DFORMAT format, D3DPOOL pool,
                          IDirect3DTexture9** texture, HANDLE* shared);

    /// Makes a zero-filled vertex buffer of length bytes; fvf 0 or a valid format; shared null.
    HRESULT CreateVertexBuffer(UINT length, DWORD usage, DWORD fvf, D3DPOOL pool, IDirect3DVertexBuffer9** buffer,
                               HANDLE* shared);

    /// Makes a zero-filled index buffer of length bytes of INDEX16 or INDEX32 indices; shared null.
    HRESULT CreateIndexBuffer(UINT length, DWORD usage, D3DFORMAT format, D3DPOOL pool, IDirect3DIndexBuffer9** buffer,
                              HANDLE* shared);

    /// Makes a vertex shader from code that D3DXCompileShader produced for a vertex profile.
    HRESULT CreateVertexShader(const DWORD* code, IDirect3DVertexShader9** shader);

    /// Makes a pixel shader from code that D3DXCompileShader produced for a pixel profile.
    HRESULT CreatePixelShader(const DWORD* code, IDirect3DPixelShader9** shader);

    // ---- for the stand-in's own objects ----

    /// Makes the device's OpenGL context current (every OpenGL call is made with it). Once the
    /// window is destroyed no context is left current, so that the OpenGL calls of the device's
    /// objects reach no other device's context and do nothing; false then.
    bool MakeCurrent();

    /// Binds an OpenGL texture (2D, or an array texture) for the device's objects to fill or read
    /// it (with the context current), keeping the draws' record of the bindings right.
    void BindTextureForTransfer(unsigned texture, bool array = false);

    /// The array textures that small textures share.
    TextureArrays& Arrays() { return *mArrays; }

    /// How the process uses the heap: textures made and released are noted there.
    HeapUse& Heap() { return mHeap; }

    /// Notes that a texture of bytes was deleted: on a software rasterizer, once textures of a
    /// screen's worth were, it lets go of their storage at once (DeletedTextures) and hands the
    /// heap's free pages back (HeapUse), so that a screen's textures are not held beside the next
    /// screen's; true when it did.
    bool NoteTextureDeleted(std::size_t bytes);

    /// On a software rasterizer, keeps the OpenGL texture of a deleted texture of more than a
    /// screen's worth of bytes for the next texture of its shape (SpareTextures), the textures
    /// that made room for it noted as deleted; false when it is not kept: the caller deletes it.
    bool KeepSpareTexture(const SpareTextures::Shape& shape, unsigned texture, std::size_t bytes);

    /// A kept OpenGL texture of the shape, for a new texture; 0 when none is kept.
    unsigned TakeSpareTexture(const SpareTextures::Shape& shape);

    /// Reads the pixels of a surface of the device: width × height words 0xAARRGGBB, top row
    /// first (the back buffer drawn into the window reads as the window's framebuffer holds it,
    /// which after a present is what the platform left there). False when there is no context
    /// or OpenGL cannot read them.
    bool ReadPixels(const IDirect3DSurface9& surface, std::vector<std::uint32_t>& pixels);

    /// Counts a default-pool resource coming (+1) or going (-1).
    void CountDefaultPoolResource(int delta);

    /// Drops every binding of an object that is going away.
    void Forget(const IUnknown* object);

    /// Whether DXT textures go to OpenGL compressed (else they are decoded on the CPU).
    bool UsesCompressedS3tc() const { return mCompressedS3tc; }

    /// Whether a draw whose positions all leave the vertex stage with the same w interpolates
    /// linearly in screen space, which gives the same values as perspective-correct interpolation
    /// then. The device does so on a software rasterizer, where interpolating is a good part of
    /// the work; its vertex buffers then watch the w they are given.
    bool ScreenLinearDraws() const { return mSoftwareRasterizer; }

    /// Whether the device reads the vertices and indices of a draw before it draws them, to find
    /// draws whose pixels fall on texel centres one texel a pixel (TexelCentres): bilinear
    /// filtering reads the same texels as nearest filtering there, so they sample nearest. The
    /// device does so on a software rasterizer, where filtering is a good part of the work; its
    /// buffers then keep a copy of their bytes.
    bool ReadsDrawnBuffers() const { return mSoftwareRasterizer; }

    /// Whether the last draw sampled its texture at sampler 0 nearest because its pixels fall on
    /// texel centres (the test hook's way in).
    bool LastDrawSampledTexelCentres() const { return mTexelCentres; }

    /// Whether the last draw left blending off because its pixels come out opaque and its blend
    /// would give them as they are (the test hook's way in).
    bool LastDrawLeftBlendingOff() const { return mOpaqueDraw; }

    /// Whether the last draw interpolated linearly in screen space (the test hook's way in).
    bool LastDrawWasScreenLinear() const { return (mLastDrawVariant & kScreenLinear) != 0; }

    /// Whether the last draw read its texture from a layer of an array texture (the test hook's
    /// way in).
    bool LastDrawWasLayered() const { return (mLastDrawVariant & kLayered) != 0; }

    /// The capabilities of the device.
    const D3DCAPS9& Caps() const { return mCaps; }

    /// Loses the device as a lost focus would (the test hook's way in).
    void ForceLoss() { mLoss.Force(); }

private:
    IDirect3DDevice9(IDirect3D9& direct3d, SDL_Window* window, const D3DPRESENT_PARAMETERS& parameters);
    ~IDirect3DDevice9() override;

    /// Creates the context and the OpenGL objects; the reason is reported on failure.
    HRESULT Initialise();
    /// Reads the capabilities and extensions of the context.
    void ReadCaps();
    /// Returns every state, binding and target to its default after creation or reset.
    void ResetState();
    /// Applies the presentation interval (no vertical sync for IMMEDIATE).
    void ApplySwapInterval() const;
    /// After a present: when programs were linked since the last one, lets the driver's shader
    /// compiler go (it comes back for the next program) and notes it with the heap.
    void ReleaseShaderCompiler();
    /// The primitives a draw takes from its buffers.
    struct DrawSpan
    {
        D3DPRIMITIVETYPE type;
        UINT first;     ///< the first vertex, or the first index of an indexed draw
        UINT count;     ///< primitives
        UINT elements;  ///< the vertices, or the indices of an indexed draw, the primitives read
        bool indexed;   ///< whether the primitives read the indices
        INT baseVertex; ///< added to every index
    };

    /// Sets the OpenGL state for a draw of the span, which reads vertices from vertexBegin up to
    /// vertexEnd; null when the draw cannot happen (D3DERR_INVALIDCALL).
    LinkedProgram* PrepareDraw(UINT vertexBegin, UINT vertexEnd, const DrawSpan& span);
    /// Hands OpenGL what the locks wrote into the stream's bytes that the draw of the vertices
    /// from vertexBegin reads, up to streamEnd (the byte after the last vertex drawn), and, for an
    /// indexed span, into the indices it reads.
    void UploadDrawnBytes(UINT vertexBegin, UINT streamEnd, const DrawSpan& span);
    /// Whether the pixel stage reads a texture at sampler 0.
    bool SamplesTexture0() const;
    /// For a draw whose pixel stage reads sampler 0: moves the texture there and the one the
    /// textured draw before read into an array texture when they differ and may share one.
    void ShareArraysBetweenTurns();
    /// The variant of the stages a draw with the current state uses (bits kScreenLinear, kLayered),
    /// given whether its pixel stage reads sampler 0.
    unsigned DrawVariant(bool samplesTexture0) const;
    /// Whether the span, drawn with the current state, puts every pixel on a texel centre of the
    /// texture at sampler 0, one texel a pixel (TexelCentres), while that sampler filters: nearest
    /// sampling then reads the same texels for less. Only where the device reads what it draws
    /// (ReadsDrawnBuffers).
    bool SamplesTexelCentres(const DrawSpan& span, bool samplesTexture0) const;
    /// Whether a draw of the vertices from vertexBegin to vertexEnd gives the same pixels with
    /// blending off (OpaqueDraw): the blend gives an opaque source as it is, the programs put out
    /// the vertex colour's alpha times the texture's, and every vertex colour and the texture at
    /// sampler 0 (where the pixel stage reads it) are opaque. Only where the device reads the
    /// drawn buffers (ReadsDrawnBuffers).
    bool DrawsOpaque(UINT vertexBegin, UINT vertexEnd, bool samplesTexture0) const;
    /// Whether every position the current state draws leaves the vertex stage with the same w:
    /// the vertex stage's projection takes w from the input's w alone, and the input's w is 1
    /// (implied by a position without one, or kept by the stream's buffer).
    bool SharesClipW() const;
    /// Draws count primitives of type through draw(first, part): draw takes the part's first
    /// primitive (as an offset in vertices or indices from the call's start) and its number of
    /// primitives. Lists are cut where the primitives since the last flush reach the flush count
    /// (kFirstFlushPrimitives, then kFlushPrimitives); the driver is flushed there.
    template <typename Draw>
    void DrawInParts(D3DPRIMITIVETYPE type, UINT count, const Draw& draw);
    /// Binds the render target and sets viewport and scissor for a draw or clear.
    bool BindTargetArea(bool forClear);
    /// Blending, culling and depth.
    void ApplyRasterStates();
    /// Textures and sampler states of the samplers the pixel shader reads.
    void BindTextures(const LinkedProgram& program);
    /// The vertex attributes of the FVF over the stream.
    void BindVertices();
    /// Constant registers and the target clip (pixel-centre shift and row order), when changed.
    void UploadConstants(LinkedProgram& program) const;
    /// Whether the window still exists; the device is lost for good once it does not.
    bool WindowAlive();
    /// Reacts to the window's focus and minimise events.
    void OnWindowEvent(const SDL_Event& event);
    static int OnSdlEvent(void* device, SDL_Event* event);

    IDirect3D9& mDirect3D;
    SDL_Window* mWindow; ///< valid only while WindowAlive
    UINT mWindowId;
    bool mLibraryLoaded = false; ///< holds SDL's OpenGL library until the context is deleted
    void* mContext = nullptr;    // SDL_GLContext
    D3DPRESENT_PARAMETERS mParameters;
    D3DCAPS9 mCaps{};
    bool mCompressedS3tc = false;
    bool mSoftwareRasterizer = false; ///< the context draws on the CPU (see ScreenLinearDraws, ReadsDrawnBuffers)
    unsigned mLastDrawVariant = 0;    ///< bits kScreenLinear, kLayered
    bool mTexelCentres = false;       ///< the last draw sampled texel centres (SamplesTexelCentres)
    bool mOpaqueDraw = false;         ///< the last draw left blending off (DrawsOpaque)
    DeviceLoss mLoss;
    DeviceStates mStates;
    GlState mGl; ///< what the context holds; before the objects that set it through this
    std::unique_ptr<FrameBuffers> mFrameBuffers;
    std::unique_ptr<IDirect3DSurface9> mBackBuffer;
    std::unique_ptr<ProgramCache> mPrograms;
    std::unique_ptr<TextureArrays> mArrays;
    std::unique_ptr<DeletedTextures> mDeletedTextures;
    std::unique_ptr<SpareTextures> mSpareTextures;
    HeapUse mHeap;
    unsigned mVertexArray = 0;
    std::array<unsigned, DeviceStates::kSamplers> mGlSamplers{}; ///< bound to the texture unit of their index
    /// What each OpenGL sampler object was last given; empty before its first draw.
    std::array<std::optional<SamplerStates>, DeviceStates::kSamplers> mAppliedSamplers{};
    int mDefaultPoolResources = 0;

    IDirect3DSurface9* mRenderTarget = nullptr;
    const IUnknown* mRenderTargetOwner = nullptr; ///< the container of the render target
    D3DVIEWPORT9 mViewport{};
    RECT mScissor{};
    bool mInScene = false;
    UINT mUnflushed = 0;                   ///< primitives drawn since the driver was last flushed
    UINT mFlushAt = kFirstFlushPrimitives; ///< primitives between this and the next flush
    std::array<IDirect3DTexture9*, DeviceStates::kSamplers> mTextures{};
    IDirect3DTexture9* mPreviousTexture = nullptr; ///< at sampler 0 in the last draw that read one
    IDirect3DVertexShader9* mVertexShader = nullptr;
    IDirect3DPixelShader9* mPixelShader = nullptr;
    FvfLayout mLayout;
    IDirect3DVertexBuffer9* mStream = nullptr;
    UINT mStreamOffset = 0;
    UINT mStreamStride = 0;
    IDirect3DIndexBuffer9* mIndices = nullptr;
    std::array<std::array<float, 4>, 256> mVertexConstants{};
    std::array<std::array<float, 4>, 32> mPixelConstants{};
};

} // namespace d3d9
