#include "Core/Render/Render.h"

#include "Core/Base/LogSite.h"
#include "Core/File/ImageContainer.h"
#include "Core/Math/Color.h"
#include "Core/Render/BufferDoubleCache.h"
#include "Core/Render/BufferDoubleCacheCreator.h"
#include "Core/Render/FillQuad.h"
#include "Core/Render/IndexBuffer.h"
#include "Core/Render/IndexBufferImpl.h"
#include "Core/Render/RenderTarget.h"
#include "Core/Render/ResourceTexture.h"
#include "Core/Render/Shader.h"
#include "Core/Render/ShaderImpl.h"
#include "Core/Render/ShaderTextured.h"
#include "Core/Render/Texture.h"
#include "Core/Render/VertexBufferImpl.h"
#include "Core/Render/VertexFormatRegistry.h"
#include "Core/Resource/ResourceManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace render
{

namespace
{

/// Primitives per vertex step of a merge: a draw continues another when it starts where the
/// other ends. Strips and fans share vertices between primitives and never merge.
unsigned MergeFactor(PrimitiveType type)
{
    switch (type)
    {
    case PRIMITIVE_POINT_LIST:
        return 1;
    case PRIMITIVE_LINE_LIST:
        return 2;
    case PRIMITIVE_TRIANGLE_LIST:
        return 3;
    default:
        return 0;
    }
}

/// value truncated toward zero, held within the int range (NaN gives 0).
int TruncateToInt(float value)
{
    if (std::isnan(value))
        return 0;
    const double truncated = std::trunc(static_cast<double>(value));
    const double low = std::numeric_limits<int>::min();
    const double high = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(truncated, low, high));
}

bool SameRect(const float a[4], const float b[4])
{
    return a[0] == b[0] && a[1] == b[1] && a[2] == b[2] && a[3] == b[3];
}

/// out := a shader of kind S over the program that create makes, with its variables bound.
template <typename S>
OBResultEnum MakeShader(Render* render, OBResultEnum (Render::*create)(std::unique_ptr<ShaderImpl>&),
                        std::unique_ptr<S>& out)
{
    std::unique_ptr<ShaderImpl> program;
    if ((render->*create)(program) != OB_OK || !program)
        return OB_FAIL;
    out = std::make_unique<S>(std::move(program), render);
    return out->BindVariables();
}

template <typename T>
void EraseFirst(std::vector<T*>& list, T* object)
{
    const auto found = std::find(list.begin(), list.end(), object);
    if (found != list.end())
        list.erase(found);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction and destruction

Render::Render() = default;

Render::~Render()
{
    DeinitRender();
}

// ---------------------------------------------------------------------------------------------
// Public operations

OBResultEnum Render::InitRender(app::Window*, const RenderInitParam& param)
{
    OBResultEnum result = CreateShaders();
    if (result != OB_OK)
        return result;
    result = CreateCaches();
    if (result != OB_OK)
        return result;
    result = TakeScreenParam(param);
    if (result != OB_OK)
        return result;
    ResetState();
    return OB_OK;
}

OBResultEnum Render::MakeProjection(float width, float height, bool, math::Matrix4* out)
{
    if (out == nullptr || !(width > 0.0f) || !(height > 0.0f))
    {
        OB_LOG(L"A projection needs a matrix and a positive size\n");
        return OB_FAIL;
    }
    out->SetIdentity();
    out->m[0] = 2.0f / width;
    out->m[5] = -2.0f / height;
    out->m[10] = 1.0f;
    out->m[12] = -1.0f;
    out->m[13] = 1.0f;
    out->m[14] = 0.0f;
    return OB_OK;
}

OBResultEnum Render::TransformRect(const float rect[4], int out[4])
{
    out[0] = TruncateToInt(rect[0] * mWanted.viewportScaleX + mWanted.viewportOffsetX);
    out[1] = TruncateToInt(rect[1] * mWanted.viewportScaleY + mWanted.viewportOffsetY);
    out[2] = TruncateToInt(rect[2] * mWanted.viewportScaleX);
    out[3] = TruncateToInt(rect[3] * mWanted.viewportScaleY);
    return OB_OK;
}

bool Render::BeginFrame()
{
    if (mInScene)
    {
        OB_LOG(L"The last frame left its scene open; it is closed unrecorded\n");
        mInScene = false;
        EachCache(&BufferDoubleCacheBase::End);
    }
    if (mCommands.GetPosition() != 0)
        MarkRecordedStateLost();
    mCommands.Rewind();
    mPending = PendingDraw();
    return CheckDevice();
}

OBResultEnum Render::BeginScene()
{
    mInScene = true;
    if (RecordOpcode(COMMAND_BEGIN_SCENE) != OB_OK)
        return OB_FAIL;
    return EachCache(&BufferDoubleCacheBase::Begin);
}

OBResultEnum Render::EndScene()
{
    mInScene = false;
    OBResultEnum result = EachCache(&BufferDoubleCacheBase::End);
    if (FlushDraw() != OB_OK)
        result = OB_FAIL;
    if (RecordOpcode(COMMAND_END_SCENE) != OB_OK)
        result = OB_FAIL;
    return result;
}

OBResultEnum Render::Present()
{
    return RecordOpcode(COMMAND_PRESENT);
}

OBResultEnum Render::CreateRenderTarget(unsigned width, unsigned height, std::unique_ptr<RenderTarget>& out,
                                        bool pixelProjection)
{
    std::unique_ptr<Texture> texture;
    OBResultEnum result = CreateTexture(texture);
    if (result != OB_OK || !texture)
        return OB_FAIL;
    result = texture->InitRenderTarget(width, height);
    if (result != OB_OK)
        return result;
    out = std::make_unique<RenderTarget>(std::move(texture), pixelProjection);
    return OB_OK;
}

OBResultEnum Render::CreateImage(const std::wstring& name, file::ImageContainer* container, std::unique_ptr<Image>& out,
                                 base::ImageInfo* info)
{
    const std::wstring resourceName = container != nullptr ? container->GetRootPath() + name : name;
    // The local share goes on every path out; the picture keeps a share of its own.
    const resource::ResourcePtr handle =
        resource::ResourceManager::Instance()->Get<resource::ResourceTexture>(resourceName);
    if (!handle)
        return OB_FAIL;
    auto* texture = handle.GetAs<resource::ResourceTexture>();
    OBResultEnum result = texture->SetRender(this);
    if (result == OB_OK && container != nullptr)
        result = texture->SetLayoutNode(container, name);
    if (result == OB_OK && !texture->IsLoaded())
        result = texture->Load();
    if (result != OB_OK)
        return result;
    out = std::make_unique<Image>();
    out->SetTexture(handle);
    if (info != nullptr)
        *info = texture->GetImageInfo();
    return OB_OK;
}

OBResultEnum Render::ExecuteCommandBuffer()
{
    if (RecordOpcode(COMMAND_END) != OB_OK || mCommands.Rewind() != OB_OK)
        return EndFailedReplay(COMMAND_END);
    for (;;)
    {
        std::uint32_t opcode = COMMAND_END;
        if (mCommands.ReadU32(opcode) != OB_OK)
            return EndFailedReplay(opcode);
        if (opcode == COMMAND_END)
            break;
        if (ReplayCommand(opcode) != OB_OK)
            return EndFailedReplay(opcode);
    }
    return mCommands.Rewind();
}

OBResultEnum Render::Clear(unsigned flags, const math::Color* colour, float z, unsigned stencil)
{
    if (FlushDraw() != OB_OK || ApplyTarget() != OB_OK)
        return OB_FAIL;
    const math::Color none;
    const math::Color& value = colour != nullptr ? *colour : none;
    if (RecordOpcode(COMMAND_CLEAR) != OB_OK || mCommands.WriteU32(flags) != OB_OK ||
        mCommands.WriteF32(value.r) != OB_OK || mCommands.WriteF32(value.g) != OB_OK ||
        mCommands.WriteF32(value.b) != OB_OK || mCommands.WriteF32(value.a) != OB_OK ||
        mCommands.WriteF32(z) != OB_OK || mCommands.WriteU32(stencil) != OB_OK)
        return OB_FAIL;
    return OB_OK;
}

OBResultEnum Render::DrawPrimitive(PrimitiveType type, unsigned first, unsigned count)
{
    if (count == 0)
        return OB_OK;
    if (CheckDrawState(false) != OB_OK)
        return OB_FAIL;
    PendingDraw draw;
    draw.type = type;
    draw.first = first;
    draw.count = count;
    return QueueDraw(draw);
}

OBResultEnum Render::DrawIndexedPrimitive(PrimitiveType type, unsigned firstIndex, unsigned count,
                                          unsigned lowestVertex, unsigned vertexCount)
{
    if (count == 0)
        return OB_OK;
    if (CheckDrawState(true) != OB_OK)
        return OB_FAIL;
    PendingDraw draw;
    draw.indexed = true;
    draw.type = type;
    draw.first = firstIndex;
    draw.count = count;
    draw.lowestVertex = lowestVertex;
    draw.vertexCount = vertexCount;
    return QueueDraw(draw);
}

OBResultEnum Render::SetTarget(const RenderState* block)
{
    if (block == nullptr)
        return OB_FAIL;
    if (block->target == mWanted.target)
        return OB_OK;
    mWanted.target = block->target;
    mWanted.viewportScaleX = block->viewportScaleX;
    mWanted.viewportScaleY = block->viewportScaleY;
    mWanted.viewportOffsetX = block->viewportOffsetX;
    mWanted.viewportOffsetY = block->viewportOffsetY;
    mStateDirty = true;
    return OB_OK;
}

OBResultEnum Render::SetState(const RenderState* block, bool force)
{
    if (block == nullptr)
        return OB_FAIL;
    if (block == mLastStateBlock && !force)
        return OB_OK;
    mLastStateBlock = block;
    SetTarget(block);
    const auto take = [this](auto& wanted, const auto& value)
    {
        if (wanted == value)
            return;
        wanted = value;
        mStateDirty = true;
    };
    take(mWanted.shader, block->shader);
    take(mWanted.vertexBuffer, block->vertexBuffer);
    take(mWanted.indexBuffer, block->indexBuffer);
    take(mWanted.blendMode, block->blendMode);
    take(mWanted.scissorEnable, block->scissorEnable);
    if (mWanted.scissorEnable && !SameRect(mWanted.scissorRect, block->scissorRect))
    {
        std::copy(block->scissorRect, block->scissorRect + 4, mWanted.scissorRect);
        mStateDirty = true;
    }
    take(mWanted.depthEnable, block->depthEnable);
    if (mWanted.depthEnable)
        take(mWanted.depthWrite, block->depthWrite);
    return OB_OK;
}

void Render::ResetState()
{
    RenderState state;
    state.viewportScaleX = mViewportScaleX;
    state.viewportScaleY = mViewportScaleY;
    state.viewportOffsetX = mViewportOffsetX;
    state.viewportOffsetY = mViewportOffsetY;
    mRecorded = state;
    mWanted = state;
    mRecordedStateLost = false;
}

OBResultEnum Render::FlushDraw()
{
    const PendingDraw draw = mPending;
    mPending = PendingDraw();
    if (draw.count == 0)
        return OB_OK;
    return RecordDraw(draw);
}

OBResultEnum Render::AllocateQuadIndices(unsigned firstVertex, unsigned count, QuadIndices& out)
{
    auto* cache = mIndexCache16.get();
    if (cache == nullptr || !cache->IsInFrame())
        return OB_FAIL;
    const unsigned indices = 6 * count;
    const bool patterned = firstVertex % 4 == 0 && firstVertex / 4 + count <= kQuadPatternQuads;
    if (!cache->MainHasRoom(indices) && patterned && QuadPattern() != nullptr)
    {
        out = {mQuadPattern.get(), firstVertex / 4 * 6};
        return OB_OK;
    }
    unsigned short* written = nullptr;
    CacheAllocation<IndexBuffer<unsigned short>> room;
    if (cache->Allocate(indices, written, room) != OB_OK)
        return OB_FAIL;
    for (unsigned quad = 0; quad < count; ++quad)
        FillQuadIndices(written + 6 * quad, firstVertex + 4 * quad);
    out = {room.buffer->GetImpl(), room.first};
    return OB_OK;
}

void Render::RegisterBuffer(Buffer* buffer)
{
    mBuffers.push_back(buffer);
}

void Render::UnregisterBuffer(Buffer* buffer)
{
    EraseFirst(mBuffers, buffer);
    if (static_cast<Buffer*>(mRecorded.vertexBuffer) == buffer || static_cast<Buffer*>(mRecorded.indexBuffer) == buffer)
    {
        if (static_cast<Buffer*>(mRecorded.vertexBuffer) == buffer)
            mRecorded.vertexBuffer = nullptr;
        if (static_cast<Buffer*>(mRecorded.indexBuffer) == buffer)
            mRecorded.indexBuffer = nullptr;
        MarkRecordedStateLost();
    }
    if (static_cast<Buffer*>(mWanted.vertexBuffer) == buffer)
        mWanted.vertexBuffer = nullptr;
    if (static_cast<Buffer*>(mWanted.indexBuffer) == buffer)
        mWanted.indexBuffer = nullptr;
}

void Render::RegisterTexture(Texture* texture)
{
    mTextures.push_back(texture);
}

void Render::UnregisterTexture(Texture* texture)
{
    EraseFirst(mTextures, texture);
    if (mRecorded.target == texture)
    {
        mRecorded.target = nullptr;
        MarkRecordedStateLost();
    }
    if (mWanted.target == texture)
    {
        mWanted.target = nullptr;
        mStateDirty = true;
    }
}

void Render::RegisterShaderImpl(ShaderImpl* program)
{
    mShaderImpls.push_back(program);
}

void Render::UnregisterShaderImpl(ShaderImpl* program)
{
    EraseFirst(mShaderImpls, program);
    if (mRecorded.shader == program)
    {
        mRecorded.shader = nullptr;
        MarkRecordedStateLost();
    }
    if (mWanted.shader == program)
    {
        mWanted.shader = nullptr;
        mStateDirty = true;
    }
}

void Render::GetGeomShader(resource::ResourcePtr& out) const
{
    out = resource::ResourcePtr(mGeomShader.get(), nullptr);
}

void Render::GetTexturedMultShader(resource::ResourcePtr& out) const
{
    out = resource::ResourcePtr(mTexturedMultShader.get(), nullptr);
}

void Render::GetTexturedTintShader(resource::ResourcePtr& out) const
{
    out = resource::ResourcePtr(mTexturedTintShader.get(), nullptr);
}

// ---------------------------------------------------------------------------------------------
// Protected operations

void Render::DeinitRender()
{
    mQuadPattern.reset();
    mQuadPatternFailed = false;
    mVertexCaches.clear();
    mIndexCache16.reset();
    mIndexCache32.reset();
    for (Shader* shader : {static_cast<Shader*>(mGeomShader.get()), static_cast<Shader*>(mTexturedMultShader.get()),
                           static_cast<Shader*>(mTexturedTintShader.get())})
    {
        if (shader != nullptr)
            shader->UnLoad();
    }
    mGeomShader.reset();
    mTexturedMultShader.reset();
    mTexturedTintShader.reset();
}

OBResultEnum Render::TakeScreenParam(const RenderInitParam& param)
{
    if (param.pixelProjection)
    {
        const OBResultEnum result =
            MakeProjection(static_cast<float>(param.width), static_cast<float>(param.height), false, &mProjection);
        if (result != OB_OK)
            return result;
    }
    else
    {
        mProjection = param.projection;
    }
    mViewportScaleX = param.viewportScaleX;
    mViewportScaleY = param.viewportScaleY;
    mViewportOffsetX = param.viewportOffsetX;
    mViewportOffsetY = param.viewportOffsetY;
    return OB_OK;
}

// ---------------------------------------------------------------------------------------------
// Private helpers: start-up

OBResultEnum Render::CreateShaders()
{
    OBResultEnum result = MakeShader(this, &Render::CreateGeomShaderImpl, mGeomShader);
    if (result != OB_OK)
        return result;
    result = MakeShader(this, &Render::CreateTexturedMultShaderImpl, mTexturedMultShader);
    if (result != OB_OK)
        return result;
    return MakeShader(this, &Render::CreateTexturedTintShaderImpl, mTexturedTintShader);
}

OBResultEnum Render::CreateCaches()
{
    const unsigned count = VertexFormatRegistry::GetCount();
    mVertexCaches.clear();
    mVertexCaches.resize(count);
    for (unsigned id = 0; id < count; ++id)
    {
        const VertexFormat& format = *VertexFormatRegistry::Get(id);
        const BufferDoubleCacheCreator* creator = VertexFormatRegistry::GetCacheCreator(id);
        if (creator == nullptr || (format.GetInitialCacheSize() == 0 && format.GetGrowthSize() == 0))
            continue;
        const OBResultEnum result =
            creator->Create(this, format.GetInitialCacheSize(), format.GetGrowthSize(), mVertexCaches[id]);
        if (result != OB_OK)
            return result;
    }
    OBResultEnum result = BufferDoubleCache<IndexBuffer<unsigned short>>::Create(this, kIndexCache16Size,
                                                                                 kIndexCache16Growth, mIndexCache16);
    if (result != OB_OK)
        return result;
    return BufferDoubleCache<IndexBuffer<unsigned int>>::Create(this, kIndexCache32Size, kIndexCache32Growth,
                                                                mIndexCache32);
}

IndexBufferImpl* Render::QuadPattern()
{
    if (mQuadPattern || mQuadPatternFailed)
        return mQuadPattern.get();
    constexpr unsigned kIndices = 6 * kQuadPatternQuads;
    std::unique_ptr<IndexBufferImpl> pattern;
    void* memory = nullptr;
    unsigned granted = 0;
    if (CreateIndexBuffer(sizeof(unsigned short), kIndices, false, pattern) != OB_OK || !pattern ||
        pattern->Lock() != OB_OK || pattern->Reserve(kIndices, memory, granted) != OB_OK || granted != kIndices)
    {
        OB_LOG(L"The quad index pattern cannot be made; quads keep taking indices from the frame's cache\n");
        mQuadPatternFailed = true;
        return nullptr;
    }
    auto* indices = static_cast<unsigned short*>(memory);
    for (unsigned quad = 0; quad < kQuadPatternQuads; ++quad)
        FillQuadIndices(indices + 6 * quad, 4 * quad);
    if (pattern->Unlock() != OB_OK)
    {
        OB_LOG(L"The quad index pattern cannot be written; quads keep taking indices from the frame's cache\n");
        mQuadPatternFailed = true;
        return nullptr;
    }
    mQuadPattern = std::move(pattern);
    return mQuadPattern.get();
}

// ---------------------------------------------------------------------------------------------
// Private helpers: draws and state

OBResultEnum Render::CheckDrawState(bool indexed) const
{
    if (mWanted.shader == nullptr || mWanted.vertexBuffer == nullptr)
    {
        OB_LOG(L"A draw needs a shader program and a vertex buffer; it is dropped\n");
        return OB_FAIL;
    }
    if (indexed && mWanted.indexBuffer == nullptr)
    {
        OB_LOG(L"An indexed draw needs an index buffer; it is dropped\n");
        return OB_FAIL;
    }
    return OB_OK;
}

bool Render::NeedsState() const
{
    return mStateDirty || (mWanted.shader != nullptr && mWanted.shader->IsChanged());
}

bool Render::TryMerge(const PendingDraw& draw, bool needsState)
{
    // The rule that ends a batch: another kind of draw (plain or indexed, another primitive
    // type), nothing pending, a type whose primitives share vertices, a gap or overlap in the
    // vertex (or index) range, or a state the next draw needs recorded first.
    const unsigned factor = MergeFactor(draw.type);
    if (mPending.indexed != draw.indexed || mPending.type != draw.type || mPending.count == 0 || factor == 0 ||
        needsState)
        return false;
    if (static_cast<std::uint64_t>(mPending.first) + static_cast<std::uint64_t>(mPending.count) * factor != draw.first)
        return false;
    mPending.count += draw.count;
    if (draw.indexed)
    {
        const unsigned low = std::min(mPending.lowestVertex, draw.lowestVertex);
        const unsigned end =
            std::max(mPending.lowestVertex + mPending.vertexCount, draw.lowestVertex + draw.vertexCount);
        mPending.lowestVertex = low;
        mPending.vertexCount = end - low;
    }
    return true;
}

OBResultEnum Render::QueueDraw(const PendingDraw& draw)
{
    const bool needsState = NeedsState();
    if (TryMerge(draw, needsState))
        return OB_OK;
    if (FlushDraw() != OB_OK)
        return OB_FAIL;
    if (needsState && ApplyState() != OB_OK)
        return OB_FAIL;
    mPending = draw;
    return OB_OK;
}

OBResultEnum Render::ApplyState()
{
    if (mStateDirty)
    {
        if (ApplyTarget() != OB_OK || ApplyProgramAndBuffers() != OB_OK || ApplyBlendAndScissor() != OB_OK ||
            ApplyDepth() != OB_OK)
            return OB_FAIL;
        mStateDirty = false;
        mRecordedStateLost = false;
    }
    ShaderImpl* program = mWanted.shader;
    if (program == nullptr || !program->IsChanged())
        return OB_OK;
    if (RecordReference(COMMAND_SHADER_VARIABLES, program) != OB_OK)
        return OB_FAIL;
    return program->WriteVariables(mCommands);
}

OBResultEnum Render::ApplyTarget()
{
    if (!mRecordedStateLost && mWanted.target == mRecorded.target)
        return OB_OK;
    if (RecordTarget(mWanted.target) != OB_OK)
        return OB_FAIL;
    // A new target resets the device's scissor rectangle: the next draw records its state.
    mRecorded.target = mWanted.target;
    mScissorStale = true;
    mStateDirty = true;
    return OB_OK;
}

OBResultEnum Render::ApplyProgramAndBuffers()
{
    const bool all = mRecordedStateLost;
    if (all || mWanted.shader != mRecorded.shader)
    {
        if (RecordReference(COMMAND_SET_SHADER, mWanted.shader) != OB_OK)
            return OB_FAIL;
        ShaderImpl* old = mRecorded.shader;
        mRecorded.shader = mWanted.shader;
        if (old != nullptr && old->OnUnbind() != OB_OK)
            return OB_FAIL;
        if (mWanted.shader != nullptr && mWanted.shader->OnBind() != OB_OK)
            return OB_FAIL;
    }
    VertexBufferImpl* vertices = mWanted.vertexBuffer;
    if (all || vertices != mRecorded.vertexBuffer)
    {
        // A format command only when the format actually changes.
        const bool formatChanged =
            mRecorded.vertexBuffer == nullptr || mRecorded.vertexBuffer->GetFormatId() != vertices->GetFormatId();
        if ((all || formatChanged) &&
            (RecordOpcode(COMMAND_VERTEX_FORMAT) != OB_OK || mCommands.WriteU32(vertices->GetFormatId()) != OB_OK))
            return OB_FAIL;
        if (RecordReference(COMMAND_VERTEX_BUFFER, vertices) != OB_OK)
            return OB_FAIL;
        mRecorded.vertexBuffer = vertices;
    }
    if (all || mWanted.indexBuffer != mRecorded.indexBuffer)
    {
        if (RecordReference(COMMAND_INDEX_BUFFER, mWanted.indexBuffer) != OB_OK)
            return OB_FAIL;
        mRecorded.indexBuffer = mWanted.indexBuffer;
    }
    return OB_OK;
}

OBResultEnum Render::ApplyBlendAndScissor()
{
    const bool all = mRecordedStateLost;
    // A target recorded since the scissor was (by a draw or a clear) reset the device's
    // scissor, so a backend may ask for it again.
    const bool reRecord = mScissorStale && mScissorReRecord;
    if (all || mWanted.blendMode != mRecorded.blendMode)
    {
        if (RecordOpcode(COMMAND_BLEND_MODE) != OB_OK ||
            mCommands.WriteU32(static_cast<std::uint32_t>(mWanted.blendMode)) != OB_OK)
            return OB_FAIL;
        mRecorded.blendMode = mWanted.blendMode;
    }
    if (all || reRecord || mWanted.scissorEnable != mRecorded.scissorEnable)
    {
        if (RecordOpcode(COMMAND_SCISSOR_ENABLE) != OB_OK ||
            mCommands.WriteByte(mWanted.scissorEnable ? 1 : 0) != OB_OK)
            return OB_FAIL;
        mRecorded.scissorEnable = mWanted.scissorEnable;
    }
    if (all || reRecord || (mWanted.scissorEnable && !SameRect(mWanted.scissorRect, mRecorded.scissorRect)))
    {
        int rect[4] = {};
        TransformRect(mWanted.scissorRect, rect);
        if (RecordOpcode(COMMAND_SCISSOR_RECT) != OB_OK)
            return OB_FAIL;
        for (const int value : rect)
        {
            if (mCommands.WriteI32(value) != OB_OK)
                return OB_FAIL;
        }
        std::copy(mWanted.scissorRect, mWanted.scissorRect + 4, mRecorded.scissorRect);
        mScissorStale = false;
    }
    return OB_OK;
}

OBResultEnum Render::ApplyDepth()
{
    const bool enable = mWanted.depthEnable;
    if (!mRecordedStateLost && enable == mRecorded.depthEnable &&
        (!enable || mWanted.depthWrite == mRecorded.depthWrite))
        return OB_OK;
    if (RecordOpcode(COMMAND_DEPTH_STATE) != OB_OK || mCommands.WriteByte(enable ? 1 : 0) != OB_OK)
        return OB_FAIL;
    if (enable && mCommands.WriteByte(mWanted.depthWrite ? 1 : 0) != OB_OK)
        return OB_FAIL;
    mRecorded.depthEnable = enable;
    mRecorded.depthWrite = mWanted.depthWrite;
    return OB_OK;
}

// ---------------------------------------------------------------------------------------------
// Private helpers: recording

OBResultEnum Render::RecordOpcode(CommandOpcode opcode)
{
    return mCommands.WriteU32(opcode);
}

OBResultEnum Render::RecordReference(CommandOpcode opcode, const void* object)
{
    return mCommands.WriteOpcodeAndReference(opcode, object);
}

OBResultEnum Render::RecordTarget(Texture* target)
{
    if (target == nullptr)
        return RecordOpcode(COMMAND_SET_BACK_BUFFER);
    return RecordReference(COMMAND_SET_TARGET, target);
}

OBResultEnum Render::RecordDraw(const PendingDraw& draw)
{
    if (!draw.indexed)
    {
        return mCommands.WriteWords({COMMAND_DRAW, static_cast<std::uint32_t>(draw.type), draw.first, draw.count});
    }
    if (mRecorded.indexBuffer == nullptr)
    {
        OB_LOG(L"An indexed draw lost its index buffer before it was recorded; it is dropped\n");
        return OB_FAIL;
    }
    return mCommands.WriteWords({COMMAND_DRAW_INDEXED, static_cast<std::uint32_t>(draw.type),
                                 mRecorded.indexBuffer->GetElementSize(), draw.first, draw.count, draw.lowestVertex,
                                 draw.vertexCount});
}

// ---------------------------------------------------------------------------------------------
// Private helpers: replay

OBResultEnum Render::ReplayCommand(std::uint32_t opcode)
{
    Texture* target = nullptr;
    ShaderImpl* program = nullptr;
    VertexBufferImpl* vertices = nullptr;
    IndexBufferImpl* indices = nullptr;
    std::uint32_t word = 0;
    std::uint8_t flag = 0;
    switch (opcode)
    {
    case COMMAND_CLEAR:
        return ReplayClear();
    case COMMAND_BEGIN_SCENE:
        if (DoBeginScene() != OB_OK)
            return OB_FAIL;
        mDeviceInScene = true;
        return OB_OK;
    case COMMAND_END_SCENE:
        mDeviceInScene = false;
        return DoEndScene();
    case COMMAND_PRESENT:
        return DoPresent();
    case COMMAND_SET_TARGET:
        return mCommands.ReadReference(target) != OB_OK ? OB_FAIL : DoSetRenderTarget(target);
    case COMMAND_SET_BACK_BUFFER:
        return DoSetRenderTarget(nullptr);
    case COMMAND_SET_SHADER:
        return mCommands.ReadReference(program) != OB_OK ? OB_FAIL : DoSetShader(program);
    case COMMAND_SHADER_VARIABLES:
        return ReplayShaderVariables();
    case COMMAND_VERTEX_FORMAT:
        return mCommands.ReadU32(word) != OB_OK ? OB_FAIL : DoSetVertexFormat(word);
    case COMMAND_VERTEX_BUFFER:
        return mCommands.ReadReference(vertices) != OB_OK ? OB_FAIL : DoSetVertexBuffer(vertices);
    case COMMAND_INDEX_BUFFER:
        return mCommands.ReadReference(indices) != OB_OK ? OB_FAIL : DoSetIndexBuffer(indices);
    case COMMAND_BLEND_MODE:
        return mCommands.ReadU32(word) != OB_OK ? OB_FAIL : DoSetBlendMode(static_cast<int>(word));
    case COMMAND_SCISSOR_ENABLE:
        return mCommands.ReadByte(flag) != OB_OK ? OB_FAIL : DoEnableScissor(flag != 0);
    case COMMAND_SCISSOR_RECT:
        return ReplayScissorRect();
    case COMMAND_DEPTH_STATE:
        return ReplayDepthState();
    case COMMAND_DRAW:
        return ReplayDraw();
    case COMMAND_DRAW_INDEXED:
        return ReplayDrawIndexed();
    default:
        return OB_OK; // 15 and unknown opcodes carry no payload
    }
}

OBResultEnum Render::ReplayClear()
{
    std::uint32_t flags = 0;
    math::Color colour;
    float z = 0.0f;
    std::uint32_t stencil = 0;
    if (mCommands.ReadU32(flags) != OB_OK || mCommands.ReadF32(colour.r) != OB_OK ||
        mCommands.ReadF32(colour.g) != OB_OK || mCommands.ReadF32(colour.b) != OB_OK ||
        mCommands.ReadF32(colour.a) != OB_OK || mCommands.ReadF32(z) != OB_OK || mCommands.ReadU32(stencil) != OB_OK)
        return OB_FAIL;
    return DoClear(flags, &colour, z, stencil);
}

OBResultEnum Render::ReplayScissorRect()
{
    int rect[4] = {};
    for (int& value : rect)
    {
        std::int32_t read = 0;
        if (mCommands.ReadI32(read) != OB_OK)
            return OB_FAIL;
        value = read;
    }
    return DoSetScissorRect(rect);
}

OBResultEnum Render::ReplayDepthState()
{
    std::uint8_t enable = 0;
    std::uint8_t write = 0;
    if (mCommands.ReadByte(enable) != OB_OK)
        return OB_FAIL;
    if (enable != 0 && mCommands.ReadByte(write) != OB_OK)
        return OB_FAIL;
    return DoSetDepthState(enable != 0, write != 0);
}

OBResultEnum Render::ReplayDraw()
{
    std::uint32_t values[3] = {};
    if (mCommands.ReadWords(values, 3) != OB_OK)
        return OB_FAIL;
    return DoDrawPrimitive(static_cast<PrimitiveType>(values[0]), values[1], values[2]);
}

OBResultEnum Render::ReplayDrawIndexed()
{
    std::uint32_t values[6] = {};
    if (mCommands.ReadWords(values, 6) != OB_OK)
        return OB_FAIL;
    return DoDrawIndexedPrimitive(static_cast<PrimitiveType>(values[0]), values[1], values[2], values[3], values[4],
                                  values[5]);
}

OBResultEnum Render::ReplayShaderVariables()
{
    ShaderImpl* program = nullptr;
    if (mCommands.ReadReference(program) != OB_OK || program == nullptr)
        return OB_FAIL;
    return program->ReadVariables(mCommands);
}

OBResultEnum Render::EndFailedReplay(std::uint32_t opcode)
{
    OB_LOG(L"The frame's replay failed at command %d; its remaining commands are dropped\n", static_cast<int>(opcode));
    if (mDeviceInScene)
    {
        mDeviceInScene = false;
        DoEndScene();
    }
    mCommands.Rewind();
    MarkRecordedStateLost();
    return OB_FAIL;
}

OBResultEnum Render::EachCache(OBResultEnum (BufferDoubleCacheBase::*step)())
{
    // Every cache takes the step, even after a failure, so that none stays open or closed
    // alone; the first failure is returned.
    OBResultEnum result = OB_OK;
    const auto take = [&](BufferDoubleCacheBase* cache)
    {
        if (cache != nullptr && (cache->*step)() != OB_OK)
            result = OB_FAIL;
    };
    for (const auto& cache : mVertexCaches)
        take(cache.get());
    take(mIndexCache16.get());
    take(mIndexCache32.get());
    return result;
}

void Render::MarkRecordedStateLost()
{
    // Variables recorded but never applied are sent again as well.
    mRecordedStateLost = true;
    mStateDirty = true;
    for (ShaderImpl* program : mShaderImpls)
        program->InvalidateVariables();
}

} // namespace render
