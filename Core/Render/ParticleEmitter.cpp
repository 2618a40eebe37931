#include "Core/Render/ParticleEmitter.h"

#include "Core/Base/LogSite.h"
#include "Core/Math/BoundingBox.h"
#include "Core/Math/Color.h"
#include "Core/Render/BlendMode.h"
#include "Core/Render/BufferDoubleCache.h"
#include "Core/Render/DrawParam.h"
#include "Core/Render/FillQuad.h"
#include "Core/Render/Graphics.h"
#include "Core/Render/Image.h"
#include "Core/Render/IndexBuffer.h"
#include "Core/Render/ParticleDrawInfo.h"
#include "Core/Render/ParticleSystem.h"
#include "Core/Render/Render.h"
#include "Core/Render/SVertex2D.h"
#include "Core/Render/ShaderTextured.h"
#include "Core/Render/VertexBuffer.h"
#include "Core/Render/VertexFormatRegistry.h"
#include "Platform/Magic/Magic.h"

#include <cmath>

namespace render
{

namespace
{

/// Puts the context's blend mode back, on every path out of a draw.
class BlendModeKeeper
{
public:
    explicit BlendModeKeeper(Graphics& graphics) : mGraphics(graphics), mMode(graphics.GetBlendMode()) {}
    ~BlendModeKeeper()
    {
        if (mGraphics.GetBlendMode() != mMode)
            mGraphics.SetBlendMode(mMode);
    }
    BlendModeKeeper(const BlendModeKeeper&) = delete;
    BlendModeKeeper& operator=(const BlendModeKeeper&) = delete;

private:
    Graphics& mGraphics;
    int mMode;
};

/// The particle's colour under the context's: channel by channel, packed as 0xAARRGGBB.
unsigned Tinted(std::uint32_t particle, const math::Color& context)
{
    math::Color colour;
    colour.SetARGB(particle);
    colour.r *= context.r;
    colour.g *= context.g;
    colour.b *= context.b;
    colour.a *= context.a;
    return colour.ToARGB();
}

/// Grows box (when given) by the positions of count vertices.
void Extend(math::BoundingBox* box, const SVertex2D* vertices, unsigned count)
{
    if (box == nullptr)
        return;
    for (unsigned i = 0; i < count; ++i)
        box->Extend({vertices[i].x, vertices[i].y, vertices[i].z});
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction and destruction

ParticleEmitter::ParticleEmitter(int handle) : mHandle(handle)
{
}

ParticleEmitter::~ParticleEmitter()
{
    if (mHandle > 0)
        magic::Magic_UnloadEmitter(mHandle);
}

// ---------------------------------------------------------------------------------------------
// Public operations

void ParticleEmitter::SetState(int state)
{
    if (state == mState)
        return;
    if (mHandle <= 0)
    {
        OB_LOG(L"A particle emitter without a library emitter cannot change its state\n");
        return;
    }
    switch (state)
    {
    case STATE_PLAYING:
        Play();
        break;
    case STATE_INTERRUPTED:
        Interrupt();
        break;
    case STATE_STOPPED:
        Stop();
        break;
    default:
        OB_LOG(L"A particle emitter has no state %d; it stays as it is\n", state);
        return;
    }
    mState = state;
}

void ParticleEmitter::Update(double dt)
{
    if (mState == STATE_STOPPED)
        return;
    if (!std::isfinite(dt) || dt < 0.0)
    {
        OB_LOG(L"A particle emitter cannot advance by a negative or unknown time; it stays as it is\n");
        return;
    }
    const double time = magic::Magic_IsInterpolationMode(mHandle) ? dt * 1000.0 : magic::Magic_GetUpdateTime(mHandle);
    if (magic::Magic_Update(mHandle, time))
        return;
    // The effect has finished; an interrupted one has left its interval by itself.
    if (mState == STATE_PLAYING)
        magic::Magic_Stop(mHandle);
    mState = STATE_STOPPED;
}

void ParticleEmitter::SetPosition(float x, float y, int mode)
{
    magic::Magic_SetEmitterPositionMode(mHandle, mode);
    const magic::MagicPoint position{x, y};
    magic::Magic_SetEmitterPosition(mHandle, &position);
}

math::Vector2 ParticleEmitter::GetPosition() const
{
    magic::MagicPoint position;
    magic::Magic_GetEmitterPosition(mHandle, &position);
    return {position.x, position.y};
}

void ParticleEmitter::SetLoopMode(int mode)
{
    const bool kept = mode == magic::MAGIC_LOOP_REPEAT || mode == magic::MAGIC_LOOP_FOREVER;
    magic::Magic_SetLoopMode(mHandle, kept ? mode : magic::MAGIC_LOOP_ONCE);
}

void ParticleEmitter::SetRandomMode(int mode)
{
    magic::Magic_SetRandomMode(mHandle, mode);
}

OBResultEnum ParticleEmitter::Draw(Graphics* graphics, DrawParam* performing, ParticleDrawInfo* info)
{
    SetGraphics(graphics);
    if (CheckBound(L"A particle draw") != OB_OK)
        return OB_FAIL;
    ShaderTextured* shader = graphics->GetImageShader();
    if (shader == nullptr)
    {
        OB_LOG(L"A particle draw needs an image shader (a started render); nothing is drawn\n");
        return OB_FAIL;
    }
    SetShaderImpl(shader->GetImpl());
    if (SetShader(shader) != OB_OK)
        return OB_FAIL;
    const BlendModeKeeper keeper(*graphics);
    if (info != nullptr && info->rawBounds != nullptr)
        info->rawBounds->SetEmpty();
    if (info != nullptr && info->transformedBounds != nullptr)
        info->transformedBounds->SetEmpty();

    int total = 0;
    if (mState != STATE_STOPPED && magic::Magic_InInterval(mHandle))
    {
        magic::MagicRenderedList list;
        magic::Magic_CreateFirstRenderedParticlesList(mHandle, &list);
        for (; list.count > 0; magic::Magic_CreateNextRenderedParticlesList(&list))
        {
            Image* atlas = FindAtlas(list.texture);
            if (atlas == nullptr)
                continue;
            if (DrawList(list.count, atlas, list.additive != 0, performing, info) != OB_OK)
                return OB_FAIL;
            total += list.count;
        }
    }
    if (info != nullptr)
        info->count = total;
    return OB_OK;
}

// ---------------------------------------------------------------------------------------------
// Private helpers

void ParticleEmitter::Play()
{
    if (magic::Magic_IsInterrupt(mHandle))
        magic::Magic_SetInterrupt(mHandle, false);
    // A stopped effect starts over; an interrupted one that still plays goes on.
    if (mState == STATE_STOPPED || !magic::Magic_InInterval(mHandle))
        magic::Magic_EmitterToInterval1(mHandle, 1.0f, 0);
}

void ParticleEmitter::Interrupt()
{
    if (mState == STATE_STOPPED || !magic::Magic_InInterval(mHandle))
        magic::Magic_EmitterToInterval1(mHandle, 1.0f, 0);
    magic::Magic_SetInterrupt(mHandle, true);
}

void ParticleEmitter::Stop()
{
    // An interrupted effect is left to the library as it is.
    if (mState == STATE_PLAYING)
        magic::Magic_Stop(mHandle);
}

OBResultEnum ParticleEmitter::DrawList(int count, Image* atlas, bool additive, DrawParam* performing,
                                       ParticleDrawInfo* info)
{
    Graphics* graphics = GetGraphics();
    graphics->SetBlendMode(additive ? BLEND_ADDITIVE : BLEND_ALPHA);
    ShaderTextured* shader = graphics->GetImageShader();
    if (shader->SetTexture(atlas->GetTexture()) != OB_OK)
        return OB_FAIL;

    const auto n = static_cast<unsigned>(count);
    auto* vertexCache = GetRender()->GetVertexCache<SVertex2D>();
    auto* indexCache = GetRender()->GetIndexCache32();
    SVertex2D* vertices = nullptr;
    CacheAllocation<VertexBuffer<SVertex2D>> vertexRoom;
    unsigned* indices = nullptr;
    CacheAllocation<IndexBuffer<unsigned>> indexRoom;
    if (vertexCache == nullptr || indexCache == nullptr ||
        vertexCache->Allocate(4 * n, vertices, vertexRoom) != OB_OK ||
        indexCache->Allocate(6 * n, indices, indexRoom) != OB_OK)
    {
        OB_LOG(L"The frame's caches have no room for %d particles (outside a scene?); they are not drawn\n", count);
        return OB_FAIL;
    }

    const math::Color& colour = graphics->GetColor();
    for (unsigned k = 0; k < n; ++k)
    {
        magic::MagicParticleQuad quad;
        if (magic::Magic_GetNextParticleVertexes(&quad) != magic::MAGIC_OK)
        {
            OB_LOG(L"The particle library listed fewer particles than the %d it counted; the list is not drawn\n",
                   count);
            return OB_FAIL;
        }
        const unsigned diffuse = Tinted(quad.color, colour);
        for (unsigned j = 0; j < 4; ++j)
        {
            const magic::MagicVertex& corner = quad.corners[j];
            vertices[4 * k + j] = {corner.x, corner.y, 0.0f, 1.0f, diffuse, 0xFFFFFFFFu, corner.u, corner.v};
        }
        FillQuadIndices(indices + 6 * k, vertexRoom.first + 4 * k);
    }

    const VertexFormat& format = *VertexFormatRegistry::Get(SVertex2D::kFormatId);
    if (atlas->MapUV(vertices, 4 * n, 0, format) != OB_OK)
        return OB_FAIL;
    Extend(info != nullptr ? info->rawBounds : nullptr, vertices, 4 * n);
    if (performing != nullptr && performing->TransformVertices(vertices, format, 4 * n) != OB_OK)
        return OB_FAIL;
    Extend(info != nullptr ? info->transformedBounds : nullptr, vertices, 4 * n);
    if (TransformVertices(vertices, format, 4 * n) != OB_OK)
        return OB_FAIL;
    OffsetHalfPixel(vertices, format, 4 * n);

    SetVertexBuffer(vertexRoom.buffer->GetImpl());
    SetIndexBuffer(indexRoom.buffer->GetImpl());
    if (CommitState() != OB_OK)
        return OB_FAIL;
    return GetRender()->DrawIndexedPrimitive(PRIMITIVE_TRIANGLE_LIST, indexRoom.first, 2 * n, vertexRoom.first, 4 * n);
}

Image* ParticleEmitter::FindAtlas(int index)
{
    const ParticleSystem* system = ParticleSystem::Existing();
    Image* atlas = system != nullptr ? system->GetAtlasImage(index) : nullptr;
    if (atlas != nullptr && atlas->GetTexture() != nullptr)
        return atlas;
    // Said once per emitter: the draw repeats every frame.
    if (!mMissingAtlasLogged)
        OB_LOG(L"A particle list draws from atlas image %d, which does not exist; such lists are skipped\n", index);
    mMissingAtlasLogged = true;
    return nullptr;
}

} // namespace render
