#pragma once

#include "Core/Math/Transform2D.h"
#include "Core/Render/DrawParam.h"
#include "Core/Render/DrawParamInterface.h"
#include "Core/Render/VertexPositions.h"

#include <cmath>

namespace render
{

/// A pending draw of payload P through a 2D transform of its own (x and y of every position).
/// Further Translate, Rotate and Scale calls append to that transform.
template <typename P>
class DrawTransform2DParam final : public DrawParam, public DrawParamInterface<TagTransform2D, P>
{
public:
    /// A draw of payload through transform, pending when pending is set.
    DrawTransform2DParam(const P& payload, const math::Transform2D& transform, bool pending)
        : DrawParam(pending), DrawParamInterface<TagTransform2D, P>(payload), mTransform(transform)
    {
    }
    /// Takes other's pending draw.
    DrawTransform2DParam(DrawTransform2DParam&&) noexcept = default;
    /// Draws when still pending.
    ~DrawTransform2DParam() override { this->Perform(this->mPayload); }

    /// Moves by (dx, dy) after the earlier operations.
    DrawTransform2DParam& Translate(float dx, float dy)
    {
        mTransform.Translate(dx, dy);
        return *this;
    }
    /// Rotates by angle (radians) after the earlier operations.
    DrawTransform2DParam& Rotate(float angle)
    {
        mTransform.Rotate(angle);
        return *this;
    }
    /// Scales by (sx, sy) after the earlier operations.
    DrawTransform2DParam& Scale(float sx, float sy)
    {
        mTransform.Scale(sx, sy);
        return *this;
    }

    /// Rotated or general transforms go through the matrix; otherwise the pre-translation,
    /// scale and post-translation apply from the parameters, translations of 0.0002 or less
    /// being skipped.
    OBResultEnum TransformVertices(void* vertices, const VertexFormat& format, unsigned count) override
    {
        const PointMap map(mTransform);
        ForEachPosition(vertices, format, count, [&map](float* p, unsigned) { map.Apply(p[0], p[1]); });
        return OB_OK;
    }
    /// The points through the transform, as TransformVertices moves x and y.
    OBResultEnum TransformPoints(math::Vector2* points, unsigned count) override
    {
        const PointMap map(mTransform);
        for (unsigned i = 0; i < count; ++i)
            map.Apply(points[i].x, points[i].y);
        return OB_OK;
    }

private:
    /// The transform as applied to one point (x, y), set up once for a run of points.
    class PointMap
    {
    public:
        explicit PointMap(math::Transform2D& transform)
            : mMatrix(transform.IsGeneralMatrix() || transform.IsRotated() ? &transform.GetMatrix() : nullptr),
              mPre(transform.GetPreTranslation()), mScale(transform.GetScale()), mPost(transform.GetPostTranslation()),
              mAddPre(Exceeds(mPre)), mScaled(transform.IsScaled()), mAddPost(Exceeds(mPost))
        {
        }

        void Apply(float& x, float& y) const
        {
            if (mMatrix != nullptr)
            {
                const float* m = mMatrix->m;
                const float inX = x;
                const float inY = y;
                x = m[0] * inX + m[1] * inY + m[2];
                y = m[3] * inX + m[4] * inY + m[5];
                return;
            }
            if (mAddPre)
                x += mPre.x, y += mPre.y;
            if (mScaled)
                x *= mScale.x, y *= mScale.y;
            if (mAddPost)
                x += mPost.x, y += mPost.y;
        }

    private:
        static bool Exceeds(const math::Vector2& translation)
        {
            return std::fabs(translation.x) > kSkippedTranslation || std::fabs(translation.y) > kSkippedTranslation;
        }

        const math::Matrix3* mMatrix;
        math::Vector2 mPre;
        math::Vector2 mScale;
        math::Vector2 mPost;
        bool mAddPre;
        bool mScaled;
        bool mAddPost;
    };

    math::Transform2D mTransform;
};

} // namespace render
