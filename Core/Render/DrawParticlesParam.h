#pragma once

#include "Core/Base/Result.h"
#include "Core/Render/GraphicsFriend.h"

namespace math
{
class BoundingBox;
}

namespace render
{

class DrawParam;
class ParticleEmitter;

/// The payload of a particle draw: an emitter's current particles, drawn through the context.
class DrawParticlesParam : public GraphicsFriend
{
public:
    /// emitter's particles, drawn through graphics.
    DrawParticlesParam(Graphics* graphics, ParticleEmitter* emitter);

    /// Where the draw writes the number of particles drawn; may be null.
    void SetCountOut(int* count) { mCountOut = count; }
    /// Boxes that the draw sets to the particles' extent before and after the parameter's
    /// transform; either may be null.
    void SetBoundsOut(math::BoundingBox* raw, math::BoundingBox* transformed);

    /// Hands the context, performing and the outputs to the emitter's draw; on success writes
    /// the particle count. The emitter's failure is returned.
    OBResultEnum Draw(DrawParam* performing);

private:
    ParticleEmitter* mEmitter;
    int* mCountOut = nullptr;
    math::BoundingBox* mRawBounds = nullptr;
    math::BoundingBox* mTransformedBounds = nullptr;
};

} // namespace render
