#include "Core/Render/GraphicsFriend.h"

#include "Core/Base/LogSite.h"
#include "Core/Math/Transform.h"
#include "Core/Render/DrawParam.h"
#include "Core/Render/Graphics.h"
#include "Core/Render/Render.h"
#include "Core/Render/Shader.h"
#include "Core/Render/VertexPositions.h"

#include <cmath>

namespace render
{

namespace
{

bool Exceeds(const math::Vector3& translation)
{
    return std::fabs(translation.x) > kSkippedTranslation || std::fabs(translation.y) > kSkippedTranslation ||
           std::fabs(translation.z) > kSkippedTranslation;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction and destruction

GraphicsFriend::GraphicsFriend(Graphics* graphics)
{
    SetGraphics(graphics);
}

// ---------------------------------------------------------------------------------------------
// Public operations

void GraphicsFriend::SetGraphics(Graphics* graphics)
{
    mGraphics = graphics;
    mRender = graphics != nullptr ? graphics->GetRender() : nullptr;
    mState = graphics != nullptr ? &graphics->mState : nullptr;
}

// ---------------------------------------------------------------------------------------------
// Protected operations

OBResultEnum GraphicsFriend::CheckBound(const wchar_t* what) const
{
    if (mGraphics != nullptr && mRender != nullptr)
        return OB_OK;
    OB_LOG(L"%s needs a drawing context with a render\n", what);
    return OB_FAIL;
}

OBResultEnum GraphicsFriend::SetShader(Shader* shader) const
{
    if (shader == nullptr || CheckBound(L"A shader's projection") != OB_OK)
        return OB_FAIL;
    return shader->SetProjection(&mGraphics->GetProjection());
}

void GraphicsFriend::SetShaderImpl(ShaderImpl* program)
{
    if (mState == nullptr)
        return;
    mState->shader = program;
    MarkStateDirty();
}

void GraphicsFriend::SetVertexBuffer(VertexBufferImpl* buffer)
{
    if (mState == nullptr)
        return;
    mState->vertexBuffer = buffer;
    MarkStateDirty();
}

void GraphicsFriend::SetIndexBuffer(IndexBufferImpl* buffer)
{
    if (mState == nullptr)
        return;
    mState->indexBuffer = buffer;
    MarkStateDirty();
}

OBResultEnum GraphicsFriend::CommitState()
{
    if (CheckBound(L"Committing the state") != OB_OK)
        return OB_FAIL;
    if (mRender->SetState(mState, mGraphics->mStateDirty) != OB_OK)
        return OB_FAIL;
    mGraphics->mStateDirty = false;
    return OB_OK;
}

OBResultEnum GraphicsFriend::TransformVertices(void* vertices, const VertexFormat& format, unsigned count) const
{
    const math::Transform* transform = mGraphics != nullptr ? mGraphics->GetTransform() : nullptr;
    if (transform == nullptr)
        return OB_OK;
    if (transform->IsGeneral() || transform->IsRotated())
    {
        const math::Matrix4& matrix = transform->GetMatrix();
        ForEachPosition(vertices, format, count,
                        [&matrix](float* p, unsigned)
                        {
                            math::Vector3 point(p[0], p[1], p[2]);
                            matrix.TransformPoint(point);
                            p[0] = point.x, p[1] = point.y, p[2] = point.z;
                        });
        return OB_OK;
    }
    const math::Vector3& pre = transform->GetPreTranslation();
    const math::Vector3& post = transform->GetPostTranslation();
    const math::Vector3& scale = transform->GetScale();
    const bool addPre = Exceeds(pre);
    const bool scaled = transform->IsScaled();
    const bool addPost = Exceeds(post);
    ForEachPosition(vertices, format, count,
                    [&](float* p, unsigned)
                    {
                        if (addPre)
                            p[0] += pre.x, p[1] += pre.y, p[2] += pre.z;
                        if (scaled)
                            p[0] *= scale.x, p[1] *= scale.y, p[2] *= scale.z;
                        if (addPost)
                            p[0] += post.x, p[1] += post.y, p[2] += post.z;
                    });
    return OB_OK;
}

OBResultEnum GraphicsFriend::TransformVertices(DrawParam* performing, void* vertices, const VertexFormat& format,
                                               unsigned count) const
{
    if (performing != nullptr && performing->TransformVertices(vertices, format, count) != OB_OK)
        return OB_FAIL;
    return TransformVertices(vertices, format, count);
}

void GraphicsFriend::OffsetHalfPixel(void* vertices, const VertexFormat& format, unsigned count)
{
    ForEachPosition(vertices, format, count,
                    [](float* p, unsigned)
                    {
                        p[0] -= 0.5f;
                        p[1] -= 0.5f;
                        p[2] = 0.0f;
                    });
}

// ---------------------------------------------------------------------------------------------
// Private helpers

void GraphicsFriend::MarkStateDirty() const
{
    mGraphics->mStateDirty = true;
}

} // namespace render
