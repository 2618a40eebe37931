#include "Core/Render/GraphicsFriend.h"

#include "Core/Base/LogSite.h"
#include "Core/Math/Transform.h"
#include "Core/Math/Vector2.h"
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

/// A context transform as applied to one position (x, y, z), set up once for a run of them.
class ContextMap
{
public:
    explicit ContextMap(const math::Transform& transform)
        : mMatrix(transform.IsGeneral() || transform.IsRotated() ? &transform.GetMatrix() : nullptr),
          mPre(transform.GetPreTranslation()), mScale(transform.GetScale()), mPost(transform.GetPostTranslation()),
          mAddPre(Exceeds(mPre)), mScaled(transform.IsScaled()), mAddPost(Exceeds(mPost))
    {
    }

    void Apply(float* p) const
    {
        if (mMatrix != nullptr)
        {
            math::Vector3 point(p[0], p[1], p[2]);
            mMatrix->TransformPoint(point);
            p[0] = point.x, p[1] = point.y, p[2] = point.z;
            return;
        }
        if (mAddPre)
            p[0] += mPre.x, p[1] += mPre.y, p[2] += mPre.z;
        if (mScaled)
            p[0] *= mScale.x, p[1] *= mScale.y, p[2] *= mScale.z;
        if (mAddPost)
            p[0] += mPost.x, p[1] += mPost.y, p[2] += mPost.z;
    }

private:
    const math::Matrix4* mMatrix;
    math::Vector3 mPre;
    math::Vector3 mScale;
    math::Vector3 mPost;
    bool mAddPre;
    bool mScaled;
    bool mAddPost;
};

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
    const ContextMap map(*transform);
    ForEachPosition(vertices, format, count, [&map](float* p, unsigned) { map.Apply(p); });
    return OB_OK;
}

OBResultEnum GraphicsFriend::TransformVertices(DrawParam* performing, void* vertices, const VertexFormat& format,
                                               unsigned count) const
{
    if (performing != nullptr && performing->TransformVertices(vertices, format, count) != OB_OK)
        return OB_FAIL;
    return TransformVertices(vertices, format, count);
}

OBResultEnum GraphicsFriend::TransformPoints(DrawParam* performing, math::Vector2* points, unsigned count) const
{
    if (performing != nullptr && performing->TransformPoints(points, count) != OB_OK)
        return OB_FAIL;
    const math::Transform* transform = mGraphics != nullptr ? mGraphics->GetTransform() : nullptr;
    if (transform == nullptr)
        return OB_OK;
    const ContextMap map(*transform);
    for (unsigned i = 0; i < count; ++i)
    {
        float p[3] = {points[i].x, points[i].y, 0.0f};
        map.Apply(p);
        points[i].x = p[0];
        points[i].y = p[1];
    }
    return OB_OK;
}

void GraphicsFriend::OffsetHalfPixel(void* vertices, const VertexFormat& format, unsigned count)
{
    ForEachPosition(vertices, format, count,
                    [](float* p, unsigned)
                    {
                        OffsetHalfPixel(p[0], p[1]);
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
