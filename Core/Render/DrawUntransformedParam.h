#pragma once

#include "Core/Math/Transform2D.h"
#include "Core/Render/DrawImageParam.h"
#include "Core/Render/DrawParam.h"
#include "Core/Render/DrawParamInterface.h"
#include "Core/Render/DrawTransform2DParam.h"
#include "Core/Render/DrawTranslate2DParam.h"

#include <concepts>

namespace render
{

/// A pending draw of payload P as it is. A pending image draw can be moved into a translated
/// or transformed one (Translate, Rotate, Scale): the new parameter takes the draw along with a
/// copy of the payload bound to the same context, and this one draws nothing any more.
template <typename P>
class DrawUntransformedParam final : public DrawParam, public DrawParamInterface<TagUntransformed, P>
{
public:
    /// A draw of payload, pending when pending is set (a builder that could not prepare the
    /// draw hands out one that is not).
    explicit DrawUntransformedParam(const P& payload, bool pending = true)
        : DrawParam(pending), DrawParamInterface<TagUntransformed, P>(payload)
    {
    }
    /// Takes other's pending draw.
    DrawUntransformedParam(DrawUntransformedParam&&) noexcept = default;
    /// Draws when still pending.
    ~DrawUntransformedParam() override { this->Perform(this->mPayload); }

    /// Leaves the vertices as they are.
    OBResultEnum TransformVertices(void*, const VertexFormat&, unsigned) override { return OB_OK; }
    /// Leaves the points as they are.
    OBResultEnum TransformPoints(math::Vector2*, unsigned) override { return OB_OK; }

    /// The draw moved by (dx, dy).
    DrawTranslate2DParam<P> Translate(float dx, float dy) requires std::same_as<P, DrawImageParam>
    {
        return DrawTranslate2DParam<P>(this->mPayload, dx, dy, Hand());
    }
    /// The draw rotated by angle (radians).
    DrawTransform2DParam<P> Rotate(float angle) requires std::same_as<P, DrawImageParam>
    {
        math::Transform2D transform;
        transform.Rotate(angle);
        return DrawTransform2DParam<P>(this->mPayload, transform, Hand());
    }
    /// The draw scaled by (sx, sy).
    DrawTransform2DParam<P> Scale(float sx, float sy) requires std::same_as<P, DrawImageParam>
    {
        math::Transform2D transform;
        transform.Scale(sx, sy);
        return DrawTransform2DParam<P>(this->mPayload, transform, Hand());
    }
};

} // namespace render
