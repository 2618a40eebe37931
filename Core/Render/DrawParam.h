#pragma once

#include "Core/Base/Result.h"

namespace math
{
class Vector2;
}

namespace render
{

class VertexFormat;

/// A pending draw: built by a drawing context's builder (Graphics::DrawImage, ...), optionally
/// moved into a translated or transformed parameter, and drawn when the last pending parameter
/// is destroyed. The payload (image, custom geometry, text, particles) fills the vertices and
/// calls back TransformVertices for the parameter's own transform.
///
/// Parameters live on the caller's stack and are moved, never copied: a move takes the pending
/// draw along, and a parameter that is no longer pending draws nothing. A failed draw is logged
/// and simply does not appear.
class DrawParam
{
public:
    /// Parameters are moved, never copied: a copy would draw twice.
    DrawParam(const DrawParam&) = delete;
    /// See the copy constructor.
    DrawParam& operator=(const DrawParam&) = delete;
    /// A pending parameter is not overwritten: its draw would be lost.
    DrawParam& operator=(DrawParam&&) = delete;
    /// The kinds draw in their own destructors, where their transform is still theirs.
    virtual ~DrawParam() = default;

    /// Applies the parameter's own transform to the positions of count vertices of format.
    virtual OBResultEnum TransformVertices(void* vertices, const VertexFormat& format, unsigned count) = 0;
    /// Applies the parameter's own transform to count points with z 0: what TransformVertices
    /// does to the x and y of positions of four components, for payloads that place their
    /// corners before they write their vertices. By default through TransformVertices on 2D
    /// vertices made of the points; the kinds do it directly.
    virtual OBResultEnum TransformPoints(math::Vector2* points, unsigned count);

    /// True while the draw still has to happen.
    bool IsPending() const { return mPending; }

protected:
    /// A parameter whose draw is pending when pending is set.
    explicit DrawParam(bool pending) : mPending(pending) {}
    /// Takes other's pending draw; other draws nothing any more.
    DrawParam(DrawParam&& other) noexcept : mPending(other.mPending) { other.mPending = false; }

    /// The draw moves elsewhere: this parameter draws nothing any more. Returns whether it was
    /// pending.
    bool Hand()
    {
        const bool pending = mPending;
        mPending = false;
        return pending;
    }

    /// Draws payload when the draw is still pending (and never again); called by the destructor
    /// of every kind, whose TransformVertices the payload calls back.
    template <typename P>
    void Perform(P& payload)
    {
        if (Hand())
            ReportFailure(payload.Draw(this));
    }

private:
    static void ReportFailure(OBResultEnum result);

    bool mPending;
};

} // namespace render
