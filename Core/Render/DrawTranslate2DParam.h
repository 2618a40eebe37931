#pragma once

#include "Core/Math/Vector2.h"
#include "Core/Render/DrawParam.h"
#include "Core/Render/DrawParamInterface.h"
#include "Core/Render/VertexPositions.h"

namespace render
{

/// A pending draw of payload P moved by an offset: x and y of every position of 3 or 4
/// components get the offset added; other positions are left alone.
template <typename P>
class DrawTranslate2DParam final : public DrawParam, public DrawParamInterface<TagTranslate2D, P>
{
public:
    /// A draw of payload moved by (dx, dy), pending when pending is set.
    DrawTranslate2DParam(const P& payload, float dx, float dy, bool pending)
        : DrawParam(pending), DrawParamInterface<TagTranslate2D, P>(payload), mOffsetX(dx), mOffsetY(dy)
    {
    }
    /// Takes other's pending draw.
    DrawTranslate2DParam(DrawTranslate2DParam&&) noexcept = default;
    /// Draws when still pending.
    ~DrawTranslate2DParam() override { this->Perform(this->mPayload); }

    /// Adds the offset to x and y.
    OBResultEnum TransformVertices(void* vertices, const VertexFormat& format, unsigned count) override
    {
        ForEachPosition(vertices, format, count,
                        [this](float* p, unsigned components)
                        {
                            if (components != 3 && components != 4)
                                return;
                            p[0] += mOffsetX;
                            p[1] += mOffsetY;
                        });
        return OB_OK;
    }
    /// Adds the offset to every point.
    OBResultEnum TransformPoints(math::Vector2* points, unsigned count) override
    {
        for (unsigned i = 0; i < count; ++i)
        {
            points[i].x += mOffsetX;
            points[i].y += mOffsetY;
        }
        return OB_OK;
    }

private:
    float mOffsetX;
    float mOffsetY;
};

} // namespace render
