#pragma once

#include "Core/Base/NoCopy.h"
#include "Core/Base/Result.h"
#include "Core/Math/Matrix4.h"
#include "Core/Render/CommandBuffer.h"
#include "Core/Render/PrimitiveType.h"
#include "Core/Render/RenderInitParam.h"
#include "Core/Render/RenderState.h"
#include "Core/Resource/ResourcePtr.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace app
{
class Window;
}

namespace base
{
class ImageInfo;
}

namespace file
{
class ImageContainer;
}

namespace math
{
class Color;
}

namespace render
{

class Buffer;
class BufferDoubleCacheBase;
class Image;
class RenderTarget;
class Shader;
class ShaderTextured;
class VertexFormat;
template <typename B>
class BufferDoubleCache;
template <typename I>
class IndexBuffer;
template <typename V>
class VertexBuffer;

/// Where the indices of a run of quads lie (Render::AllocateQuadIndices).
struct QuadIndices
{
    IndexBufferImpl* buffer = nullptr; ///< a buffer of 16-bit indices
    unsigned first = 0;                ///< the first quad's first index in it
};

/// The engine's renderer. It never touches a device while drawing: every operation of a frame
/// is recorded into a command buffer, which ExecuteCommandBuffer replays through the device
/// hooks (the Do* operations) that a backend implements.
///
/// State: the render keeps the state it wants (set by the drawing context) and the state the
/// command stream last set, and records only differences, and only when a draw needs them.
/// Consecutive point, line and triangle-list draws that continue each other merge into one.
/// The recorded state stands for the device's state, so whenever the two may have parted (a
/// failed replay, commands dropped before their replay, a recorded object destroyed) the
/// recorded state is marked lost and the next draw records the whole state again. A texture,
/// buffer or program destroyed and another made at the same address is therefore still bound.
class Render : public base::NoCopy
{
public:
    /// Capacity of the 16-bit index cache's main buffer and of each buffer it adds.
    static constexpr unsigned kIndexCache16Size = 10240;
    /// See kIndexCache16Size.
    static constexpr unsigned kIndexCache16Growth = 1024;
    /// Capacity of the 32-bit index cache's main buffer and of each buffer it adds.
    static constexpr unsigned kIndexCache32Size = 61440;
    /// See kIndexCache32Size.
    static constexpr unsigned kIndexCache32Growth = 10240;
    /// Quads of the quad pattern: every quad whose vertices lie within 16-bit reach.
    static constexpr unsigned kQuadPatternQuads = 16384;

    /// Both state blocks at their defaults, no pending draw, an empty command buffer.
    Render();
    /// Releases the caches and the built-in shaders (DeinitRender).
    virtual ~Render();

    /// The base part of start-up, called by the backend once its device is ready: the built-in
    /// shaders, the vertex and index caches, the projection, the viewport transform and the
    /// state reset. Stops at the first failing step and returns its result.
    virtual OBResultEnum InitRender(app::Window* window, const RenderInitParam& param);
    /// Drops device resources before a screen-mode switch.
    virtual OBResultEnum PrepareSwitchScreenMode() = 0;
    /// Applies a new size, mode and viewport and rebuilds the device.
    virtual OBResultEnum SwitchScreenMode(const RenderInitParam& param) = 0;
    /// out := a projection of pixels: (0, 0) maps to (−1, 1) and (width, height) to (1, −1).
    /// The flag is ignored. OB_FAIL for a null out or a size that is not positive.
    virtual OBResultEnum MakeProjection(float width, float height, bool flag, math::Matrix4* out);
    /// A new, empty device texture.
    virtual OBResultEnum CreateTexture(std::unique_ptr<Texture>& out) = 0;
    /// A program compiled from a vertex and a pixel shader source.
    virtual OBResultEnum CreateShaderImpl(const std::string& vertexSource, const std::string& pixelSource,
                                          std::unique_ptr<ShaderImpl>& out) = 0;
    /// The built-in position-and-colour program.
    virtual OBResultEnum CreateGeomShaderImpl(std::unique_ptr<ShaderImpl>& out) = 0;
    /// The built-in colour-times-texture program.
    virtual OBResultEnum CreateTexturedMultShaderImpl(std::unique_ptr<ShaderImpl>& out) = 0;
    /// The built-in tinted-texture program.
    virtual OBResultEnum CreateTexturedTintShaderImpl(std::unique_ptr<ShaderImpl>& out) = 0;
    /// A created vertex buffer of count vertices of format.
    virtual OBResultEnum CreateVertexBuffer(const VertexFormat& format, unsigned count, bool dynamic,
                                            std::unique_ptr<VertexBufferImpl>& out) = 0;
    /// A created index buffer of count indices of indexSize bytes (2 or 4).
    virtual OBResultEnum CreateIndexBuffer(unsigned indexSize, unsigned count, bool dynamic,
                                           std::unique_ptr<IndexBufferImpl>& out) = 0;
    /// True when a frame may be drawn.
    virtual bool CheckDevice() = 0;
    /// out := the rectangle x, y, width, height in device pixels, through the wanted viewport,
    /// each value truncated toward zero (and held within the int range).
    virtual OBResultEnum TransformRect(const float rect[4], int out[4]);

    /// Starts a frame: drops what the buffer holds (marking the recorded state lost when those
    /// commands were never replayed) and closes a scene a failed frame left open. False when
    /// the device is not ready: the caller skips the frame.
    bool BeginFrame();
    /// Records the scene's begin and opens every cache; returns the first failure.
    OBResultEnum BeginScene();
    /// Closes every cache, records the pending draw and the scene's end; returns the first failure.
    OBResultEnum EndScene();
    /// Records the present.
    OBResultEnum Present();
    /// out := a new off-screen target of width × height pixels, with the pixel projection of its
    /// size when asked (else the identity). The texture made for it is deleted when the device
    /// cannot make it a render target.
    OBResultEnum CreateRenderTarget(unsigned width, unsigned height, std::unique_ptr<RenderTarget>& out,
                                    bool pixelProjection);
    /// out := a new picture of the texture resource name (or, with a container, of the
    /// container's layer name, the resource being the container's root path + name), loaded
    /// through this render when not loaded yet; info, when given, receives the resource's
    /// description. OB_FAIL without such a resource; a failed load is passed on.
    OBResultEnum CreateImage(const std::wstring& name, file::ImageContainer* container, std::unique_ptr<Image>& out,
                             base::ImageInfo* info);
    /// Replays the buffer through the device hooks and rewinds it. A failing hook or a short
    /// payload ends the replay with OB_FAIL: a scene it left open on the device is ended, the
    /// rest of the commands are dropped and the recorded state is marked lost.
    OBResultEnum ExecuteCommandBuffer();
    /// Records a clear of the wanted target (the target first, when it is not the last recorded).
    OBResultEnum Clear(unsigned flags, const math::Color* colour, float z, unsigned stencil);
    /// Queues a draw of count primitives from vertex first; merges with the pending draw when it
    /// continues it. Needs a program and a vertex buffer in the wanted state.
    OBResultEnum DrawPrimitive(PrimitiveType type, unsigned first, unsigned count);
    /// Queues an indexed draw; merges like DrawPrimitive, widening the vertex range. Needs a
    /// program, a vertex buffer and an index buffer in the wanted state.
    OBResultEnum DrawIndexedPrimitive(PrimitiveType type, unsigned firstIndex, unsigned count, unsigned lowestVertex,
                                      unsigned vertexCount);
    /// Takes the target and viewport of a context's state block, when its target differs from
    /// the wanted one.
    OBResultEnum SetTarget(const RenderState* block);
    /// Takes a context's whole state block; the block taken last is skipped unless force is set.
    OBResultEnum SetState(const RenderState* block, bool force);
    /// Both state blocks become the default block (with the render's viewport transform).
    void ResetState();
    /// Records the pending draw, if any, and forgets it.
    OBResultEnum FlushDraw();
    /// Takes the indices of count quads (two triangles each, in FillQuadIndices order) whose
    /// 4 × count vertices start at firstVertex of their buffer. While the main buffer of the
    /// frame's 16-bit index cache has room, they are written there. After that, quads that start
    /// at a multiple of 4 within 16-bit reach take theirs from the quad pattern, a buffer made on
    /// first need that holds the indices of every such quad for good (6q + k holds 4q + 0, 1, 2,
    /// 0, 2, 3), so that a frame of many quads neither writes nor uploads indices nor switches
    /// between the cache's small extra buffers; other quads take room in those. OB_FAIL outside a
    /// scene or without room.
    OBResultEnum AllocateQuadIndices(unsigned firstVertex, unsigned count, QuadIndices& out);

    /// Appends buffer to the registered buffers.
    void RegisterBuffer(Buffer* buffer);
    /// Removes the first registration of buffer; the state forgets it.
    void UnregisterBuffer(Buffer* buffer);
    /// Appends texture to the registered textures.
    void RegisterTexture(Texture* texture);
    /// Removes the first registration of texture; the state forgets it.
    void UnregisterTexture(Texture* texture);
    /// Appends program to the registered programs.
    void RegisterShaderImpl(ShaderImpl* program);
    /// Removes the first registration of program; the state forgets it.
    void UnregisterShaderImpl(ShaderImpl* program);

    /// True between BeginScene and EndScene.
    bool IsInScene() const { return mInScene; }
    /// The projection of the back buffer.
    const math::Matrix4& GetProjection() const { return mProjection; }
    /// Viewport transform: device x = virtual x × scale x + offset x.
    float GetViewportScaleX() const { return mViewportScaleX; }
    /// Viewport transform: device y = virtual y × scale y + offset y.
    float GetViewportScaleY() const { return mViewportScaleY; }
    /// See GetViewportScaleX.
    float GetViewportOffsetX() const { return mViewportOffsetX; }
    /// See GetViewportScaleY.
    float GetViewportOffsetY() const { return mViewportOffsetY; }
    /// The built-in geometry shader; null before InitRender.
    Shader* GetGeomShader() const { return mGeomShader.get(); }
    /// The built-in textured-multiply shader; null before InitRender.
    ShaderTextured* GetTexturedMultShader() const { return mTexturedMultShader.get(); }
    /// The built-in textured-tint shader; null before InitRender.
    ShaderTextured* GetTexturedTintShader() const { return mTexturedTintShader.get(); }
    /// out := an uncounted handle to the built-in geometry shader (the render owns it), after
    /// out lets go of what it held.
    void GetGeomShader(resource::ResourcePtr& out) const;
    /// out := an uncounted handle to the built-in textured-multiply shader; see GetGeomShader.
    void GetTexturedMultShader(resource::ResourcePtr& out) const;
    /// out := an uncounted handle to the built-in textured-tint shader; see GetGeomShader.
    void GetTexturedTintShader(resource::ResourcePtr& out) const;
    /// The cache of the vertex format with that id; null when the format has none.
    BufferDoubleCacheBase* GetVertexCache(unsigned formatId) const
    {
        return formatId < mVertexCaches.size() ? mVertexCaches[formatId].get() : nullptr;
    }
    /// The cache of vertex record V; null when its format has none.
    template <typename V>
    BufferDoubleCache<VertexBuffer<V>>* GetVertexCache() const
    {
        return static_cast<BufferDoubleCache<VertexBuffer<V>>*>(GetVertexCache(V::kFormatId));
    }
    /// The cache of 16-bit indices.
    BufferDoubleCache<IndexBuffer<unsigned short>>* GetIndexCache16() const { return mIndexCache16.get(); }
    /// The cache of 32-bit indices.
    BufferDoubleCache<IndexBuffer<unsigned int>>* GetIndexCache32() const { return mIndexCache32.get(); }

protected:
    /// Clears the target's colour, depth and stencil as flags (ClearFlag) ask.
    virtual OBResultEnum DoClear(unsigned flags, const math::Color* colour, float z, unsigned stencil) = 0;
    /// Begins the device scene.
    virtual OBResultEnum DoBeginScene() = 0;
    /// Ends the device scene.
    virtual OBResultEnum DoEndScene() = 0;
    /// Shows the back buffer.
    virtual OBResultEnum DoPresent() = 0;
    /// Draws into texture; null selects the back buffer.
    virtual OBResultEnum DoSetRenderTarget(Texture* texture) = 0;
    /// Selects the program.
    virtual OBResultEnum DoSetShader(ShaderImpl* program) = 0;
    /// Selects the vertex format with that id.
    virtual OBResultEnum DoSetVertexFormat(unsigned formatId) = 0;
    /// Selects the vertex buffer.
    virtual OBResultEnum DoSetVertexBuffer(VertexBufferImpl* buffer) = 0;
    /// Selects the index buffer.
    virtual OBResultEnum DoSetIndexBuffer(IndexBufferImpl* buffer) = 0;
    /// Sets the blend mode (a BlendMode).
    virtual OBResultEnum DoSetBlendMode(int mode) = 0;
    /// Turns the scissor test on or off.
    virtual OBResultEnum DoEnableScissor(bool enable) = 0;
    /// Sets the scissor rectangle: x, y, width, height in device pixels.
    virtual OBResultEnum DoSetScissorRect(const int rect[4]) = 0;
    /// Sets the depth test and, while it is on, the depth write.
    virtual OBResultEnum DoSetDepthState(bool enable, bool write) = 0;
    /// Draws count primitives from vertex first.
    virtual OBResultEnum DoDrawPrimitive(PrimitiveType type, unsigned first, unsigned count) = 0;
    /// Draws count indexed primitives from index firstIndex over the given vertex range.
    virtual OBResultEnum DoDrawIndexedPrimitive(PrimitiveType type, unsigned indexSize, unsigned firstIndex,
                                                unsigned count, unsigned lowestVertex, unsigned vertexCount) = 0;

    /// Deletes the caches, then unloads and deletes the built-in shaders; the backend's
    /// destructor calls it first.
    void DeinitRender();
    /// The command buffer, for the backend to rewind around a device loss.
    CommandBuffer& GetCommandBuffer() { return mCommands; }
    /// When set, a change of target records the scissor enable and rectangle again.
    void SetScissorReRecord(bool reRecord) { mScissorReRecord = reRecord; }
    /// Forgets the state block taken last, so that the next SetState takes its block.
    void ForgetLastStateBlock() { mLastStateBlock = nullptr; }
    /// Stores the projection and viewport transform of a switch of screen mode.
    OBResultEnum TakeScreenParam(const RenderInitParam& param);
    /// The registered buffers, in registration order.
    const std::vector<Buffer*>& GetBuffers() const { return mBuffers; }
    /// The registered textures, in registration order.
    const std::vector<Texture*>& GetTextures() const { return mTextures; }
    /// The registered programs, in registration order.
    const std::vector<ShaderImpl*>& GetShaderImpls() const { return mShaderImpls; }
    /// Takes the device's state to differ from the recorded one (after a failed replay or a
    /// device reset): the next draw records the whole state again, its target first.
    void MarkRecordedStateLost();

    bool mCanScissor = false;        ///< the device has a scissor test (the backend fills it)
    bool mCanAnisotropicMin = false; ///< anisotropic minification (the backend fills it)
    bool mCanAnisotropicMag = false; ///< anisotropic magnification (the backend fills it)
    unsigned mMaxTextureWidth = 0;   ///< the device's texture limit (the backend fills it)
    unsigned mMaxTextureHeight = 0;  ///< the device's texture limit (the backend fills it)

private:
    /// The draw waiting to be recorded, grown by the draws that continue it.
    struct PendingDraw
    {
        bool indexed = false;
        PrimitiveType type = PRIMITIVE_NONE;
        unsigned first = 0;
        unsigned count = 0;
        unsigned lowestVertex = 0;
        unsigned vertexCount = 0;
    };

    OBResultEnum CreateShaders();
    OBResultEnum CreateCaches();
    IndexBufferImpl* QuadPattern();
    OBResultEnum CheckDrawState(bool indexed) const;
    bool NeedsState() const;
    bool TryMerge(const PendingDraw& draw, bool needsState);
    OBResultEnum QueueDraw(const PendingDraw& draw);
    OBResultEnum ApplyState();
    OBResultEnum ApplyTarget();
    OBResultEnum ApplyProgramAndBuffers();
    OBResultEnum ApplyBlendAndScissor();
    OBResultEnum ApplyDepth();
    OBResultEnum RecordOpcode(CommandOpcode opcode);
    OBResultEnum RecordReference(CommandOpcode opcode, const void* object);
    OBResultEnum RecordTarget(Texture* target);
    OBResultEnum RecordDraw(const PendingDraw& draw);
    OBResultEnum ReplayCommand(std::uint32_t opcode);
    OBResultEnum ReplayClear();
    OBResultEnum ReplayScissorRect();
    OBResultEnum ReplayDepthState();
    OBResultEnum ReplayDraw();
    OBResultEnum ReplayDrawIndexed();
    OBResultEnum ReplayShaderVariables();
    OBResultEnum EndFailedReplay(std::uint32_t opcode);
    OBResultEnum EachCache(OBResultEnum (BufferDoubleCacheBase::*step)());

    bool mScissorReRecord = false;
    RenderState mRecorded;
    RenderState mWanted;
    bool mStateDirty = true;
    bool mRecordedStateLost = false;
    const RenderState* mLastStateBlock = nullptr;
    bool mScissorStale = false;
    CommandBuffer mCommands;
    bool mInScene = false;
    bool mDeviceInScene = false;
    PendingDraw mPending;
    math::Matrix4 mProjection;
    float mViewportScaleX = 1.0f;
    float mViewportScaleY = 1.0f;
    float mViewportOffsetX = 0.0f;
    float mViewportOffsetY = 0.0f;
    std::unique_ptr<Shader> mGeomShader;
    std::unique_ptr<ShaderTextured> mTexturedMultShader;
    std::unique_ptr<ShaderTextured> mTexturedTintShader;
    std::vector<std::unique_ptr<BufferDoubleCacheBase>> mVertexCaches;
    std::unique_ptr<BufferDoubleCache<IndexBuffer<unsigned short>>> mIndexCache16;
    std::unique_ptr<BufferDoubleCache<IndexBuffer<unsigned int>>> mIndexCache32;
    std::unique_ptr<IndexBufferImpl> mQuadPattern;
    bool mQuadPatternFailed = false; ///< the pattern could not be made: it is not tried again
    std::vector<Buffer*> mBuffers;
    std::vector<Texture*> mTextures;
    std::vector<ShaderImpl*> mShaderImpls;
};

} // namespace render
