#pragma once

namespace math
{
class BoundingBox;
}

namespace render
{

/// What a particle emitter's draw reports: the particles drawn and, when boxes are given, the
/// extent of their quads before and after the draw parameter's transform.
struct ParticleDrawInfo
{
    int count = 0;                                  ///< particles drawn
    math::BoundingBox* rawBounds = nullptr;         ///< extent before the parameter's transform, or null
    math::BoundingBox* transformedBounds = nullptr; ///< extent after it, or null
};

} // namespace render
