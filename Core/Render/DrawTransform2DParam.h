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
        if (mTransform.IsGeneralMatrix() || mTransform.IsRotated())
        {
            const math::Matrix3& m = mTransform.GetMatrix();
            ForEachPosition(vertices, format, count,
                            [&m](float* p, unsigned)
                            {
                                const float x = p[0];
                                const float y = p[1];
                                p[0] = m.m[0] * x + m.m[1] * y + m.m[2];
                                p[1] = m.m[3] * x + m.m[4] * y + m.m[5];
                            });
            return OB_OK;
        }
        const math::Vector2& pre = mTransform.GetPreTranslation();
        const math::Vector2& post = mTransform.GetPostTranslation();
        const math::Vector2& scale = mTransform.GetScale();
        const bool addPre = Exceeds(pre);
        const bool scaled = mTransform.IsScaled();
        const bool addPost = Exceeds(post);
        ForEachPosition(vertices, format, count,
                        [&](float* p, unsigned)
                        {
                            if (addPre)
                                p[0] += pre.x, p[1] += pre.y;
                            if (scaled)
                                p[0] *= scale.x, p[1] *= scale.y;
                            if (addPost)
                                p[0] += post.x, p[1] += post.y;
                        });
        return OB_OK;
    }

private:
    static bool Exceeds(const math::Vector2& translation)
    {
        return std::fabs(translation.x) > kSkippedTranslation || std::fabs(translation.y) > kSkippedTranslation;
    }

    math::Transform2D mTransform;
};

} // namespace render
