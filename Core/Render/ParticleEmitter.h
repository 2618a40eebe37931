#pragma once

#include "Core/Base/Result.h"
#include "Core/Render/GraphicsFriend.h"

namespace render
{

class DrawParam;
struct ParticleDrawInfo;

/// A particle effect drawn through a drawing context. The emitter is not connected to a
/// particle library yet: it stays stopped and its draw emits no particle.
class ParticleEmitter : public GraphicsFriend
{
public:
    /// Draws the emitter's particles through graphics: binds to it, selects the context's image
    /// shader with its projection, and empties the boxes of info (when given); a stopped
    /// emitter draws nothing and reports 0 particles.
    OBResultEnum Draw(Graphics* graphics, DrawParam* performing, ParticleDrawInfo* info);
};

} // namespace render
