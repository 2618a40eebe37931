#pragma once

namespace render
{

/// The kind of a parameter that draws its payload as it is.
struct TagUntransformed
{
};

/// The kind of a parameter that moves its payload's vertices by an offset.
struct TagTranslate2D
{
};

/// The kind of a parameter that runs its payload's vertices through a 2D transform.
struct TagTransform2D
{
};

/// The part of a draw parameter of kind Tag that holds its payload P (DrawImageParam,
/// DrawCustomParam, DrawTextParam, DrawParticlesParam), through which callers set the payload's
/// options before the draw.
template <typename Tag, typename P>
class DrawParamInterface
{
public:
    /// The payload.
    P& GetPayload() { return mPayload; }
    /// The payload.
    const P& GetPayload() const { return mPayload; }
    /// The payload's members: param->SetAlign(...).
    P* operator->() { return &mPayload; }

protected:
    /// Holds a copy of payload, bound to the same context.
    explicit DrawParamInterface(const P& payload) : mPayload(payload) {}

    P mPayload; ///< what is drawn
};

} // namespace render
