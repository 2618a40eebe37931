#include "Core/Render/Graphics.h"

#include "Core/Base/LogSite.h"
#include "Core/Math/Vector3.h"
#include "Core/Render/BlendMode.h"
#include "Core/Render/BufferDoubleCache.h"
#include "Core/Render/FillQuad.h"
#include "Core/Render/Image.h"
#include "Core/Render/IndexBuffer.h"
#include "Core/Render/Render.h"
#include "Core/Render/RenderTarget.h"
#include "Core/Render/SVertexGeom.h"
#include "Core/Render/Shader.h"
#include "Core/Render/ShaderTextured.h"
#include "Core/Render/Texture.h"
#include "Core/Render/VertexBuffer.h"
#include "Core/Render/VertexFormatRegistry.h"

namespace render
{

namespace
{

/// A custom draw that will not happen, for a builder that could not prepare its geometry.
DrawUntransformedParam<DrawCustomParam> NoGeometry(Graphics* graphics, Shader* shader)
{
    OB_LOG(L"The frame's caches have no room for a line or rectangle (outside a scene?); it is not drawn\n");
    const VertexFormat& format = *VertexFormatRegistry::Get(SVertexGeom::kFormatId);
    return DrawUntransformedParam<DrawCustomParam>(
        DrawCustomParam(graphics, PRIMITIVE_NONE, nullptr, format, 0, 0, nullptr, shader), false);
}

/// count geometry vertices from the render's cache in colour, at the corners; null when the
/// cache has no room.
SVertexGeom* GeometryVertices(Render* render, const math::Vector3* corners, unsigned count, unsigned colour,
                              CacheAllocation<VertexBuffer<SVertexGeom>>& room)
{
    auto* cache = render != nullptr ? render->GetVertexCache<SVertexGeom>() : nullptr;
    SVertexGeom* vertices = nullptr;
    if (cache == nullptr || cache->Allocate(count, vertices, room) != OB_OK)
        return nullptr;
    for (unsigned i = 0; i < count; ++i)
        vertices[i] = {corners[i].x, corners[i].y, corners[i].z, colour};
    return vertices;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction and destruction

Graphics::Graphics(Render* render) : mRender(render)
{
    if (mRender == nullptr)
    {
        OB_LOG(L"A drawing context needs a render; it draws nothing\n");
        return;
    }
    TakeShaders();
    mState.viewportScaleX = mRender->GetViewportScaleX();
    mState.viewportScaleY = mRender->GetViewportScaleY();
    mState.viewportOffsetX = mRender->GetViewportOffsetX();
    mState.viewportOffsetY = mRender->GetViewportOffsetY();
    mState.blendMode = BLEND_ALPHA;
}

Graphics::Graphics(RenderTarget* target) : mTarget(target)
{
    Texture* texture = target != nullptr ? target->GetTexture() : nullptr;
    mRender = texture != nullptr ? texture->GetRender() : nullptr;
    if (mRender == nullptr)
    {
        OB_LOG(L"A drawing context needs a render target with a texture; it draws nothing\n");
        return;
    }
    if (!mRender->IsInScene())
    {
        mBeganScene = true;
        if (mRender->BeginScene() != OB_OK)
            OB_LOG(L"The scene of a render-target pass did not begin cleanly\n");
    }
    TakeShaders();
    mState.target = texture;
    mState.viewportScaleX = target->GetViewportScaleX();
    mState.viewportScaleY = target->GetViewportScaleY();
    mState.viewportOffsetX = target->GetViewportOffsetX();
    mState.viewportOffsetY = target->GetViewportOffsetY();
    mState.blendMode = BLEND_ALPHA;
}

Graphics::~Graphics()
{
    if (mBeganScene)
        OB_LOG(L"A render-target pass was not flushed; its scene stays open\n");
}

// ---------------------------------------------------------------------------------------------
// Public operations

OBResultEnum Graphics::Clear(unsigned flags, const math::Color& colour, float z, unsigned stencil)
{
    if (mRender == nullptr || mRender->SetTarget(&mState) != OB_OK)
        return OB_FAIL;
    return mRender->Clear(flags, &colour, z, stencil);
}

OBResultEnum Graphics::Flush()
{
    if (!mBeganScene)
        return OB_OK;
    mBeganScene = false;
    if (mRender->EndScene() != OB_OK)
        return OB_FAIL;
    return mRender->ExecuteCommandBuffer();
}

DrawUntransformedParam<DrawImageParam> Graphics::DrawImage(Image* image)
{
    const float w = image != nullptr ? static_cast<float>(image->GetWidth()) : 0.0f;
    const float h = image != nullptr ? static_cast<float>(image->GetHeight()) : 0.0f;
    return DrawImageRect(image, 0.0f, 0.0f, w, h);
}

DrawUntransformedParam<DrawImageParam> Graphics::DrawImageRect(Image* image, float x, float y, float w, float h)
{
    return DrawUntransformedParam<DrawImageParam>(DrawImageParam(this, image, x, y, w, h));
}

DrawUntransformedParam<DrawTextParam> Graphics::DrawText(const std::wstring& text)
{
    return DrawUntransformedParam<DrawTextParam>(DrawTextParam(this, &text, mFont));
}

DrawUntransformedParam<DrawParticlesParam> Graphics::DrawParticles(ParticleEmitter* emitter)
{
    return DrawUntransformedParam<DrawParticlesParam>(DrawParticlesParam(this, emitter));
}

DrawUntransformedParam<DrawCustomParam> Graphics::DrawLine(const math::Vector3& a, const math::Vector3& b)
{
    const math::Vector3 ends[2] = {a, b};
    CacheAllocation<VertexBuffer<SVertexGeom>> room;
    SVertexGeom* vertices = GeometryVertices(mRender, ends, 2, GetColorWord(), room);
    if (vertices == nullptr)
        return NoGeometry(this, mGeomShader);
    const VertexFormat& format = *VertexFormatRegistry::Get(SVertexGeom::kFormatId);
    return DrawUntransformedParam<DrawCustomParam>(DrawCustomParam(this, PRIMITIVE_LINE_LIST, vertices, format,
                                                                   room.first, 2, room.buffer->GetImpl(), mGeomShader));
}

DrawUntransformedParam<DrawCustomParam> Graphics::FillRect(float x, float y, float w, float h)
{
    const math::Vector3 corners[4] = {{x, y, 0.0f}, {x + w, y, 0.0f}, {x + w, y + h, 0.0f}, {x, y + h, 0.0f}};
    CacheAllocation<VertexBuffer<SVertexGeom>> room;
    SVertexGeom* vertices = GeometryVertices(mRender, corners, 4, GetColorWord(), room);
    auto* indexCache = mRender != nullptr ? mRender->GetIndexCache32() : nullptr;
    unsigned* indices = nullptr;
    CacheAllocation<IndexBuffer<unsigned>> indexRoom;
    if (vertices == nullptr || indexCache == nullptr || indexCache->Allocate(6, indices, indexRoom) != OB_OK)
        return NoGeometry(this, mGeomShader);
    const unsigned a = room.first;
    FillQuadIndices(indices, a);
    const VertexFormat& format = *VertexFormatRegistry::Get(SVertexGeom::kFormatId);
    DrawCustomParam payload(this, PRIMITIVE_TRIANGLE_LIST, vertices, format, a, 4, room.buffer->GetImpl(), mGeomShader);
    payload.SetIndices(indexRoom.first, 6, indexRoom.buffer->GetImpl());
    return DrawUntransformedParam<DrawCustomParam>(payload);
}

void Graphics::SetColor(const math::Color& colour)
{
    mColor = colour;
    mColorWord = colour.ToARGB();
}

void Graphics::SetTintAmount(float amount)
{
    mTintAmount = amount;
    // The low byte of the amount × 255 truncated, packed the way a colour channel is.
    const unsigned t = math::Color(0.0f, 0.0f, amount, 0.0f).ToARGB() & 0xFFu;
    mTintWord = (t << 8) | (255u - t);
}

void Graphics::SetBlendMode(int mode)
{
    mState.blendMode = mode;
    mStateDirty = true;
}

void Graphics::SetShaderType(int type)
{
    if (type == mShaderType || mRender == nullptr)
        return;
    if (type == SHADER_TEXTURED_MULT)
        mImageShader = mRender->GetTexturedMultShader();
    else if (type == SHADER_TEXTURED_TINT)
        mImageShader = mRender->GetTexturedTintShader();
    else
        return;
    mShaderType = type;
}

void Graphics::SetShader(ShaderTextured* shader)
{
    mShaderType = SHADER_CUSTOM;
    mImageShader = shader != nullptr ? shader : (mRender != nullptr ? mRender->GetTexturedMultShader() : nullptr);
}

const math::Matrix4& Graphics::GetProjection() const
{
    if (mTarget != nullptr)
        return mTarget->GetProjection();
    static const math::Matrix4 sIdentity;
    return mRender != nullptr ? mRender->GetProjection() : sIdentity;
}

// ---------------------------------------------------------------------------------------------
// Private helpers

void Graphics::TakeShaders()
{
    mGeomShader = mRender->GetGeomShader();
    mImageShader = mRender->GetTexturedMultShader();
}

} // namespace render
