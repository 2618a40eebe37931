#pragma once

#include "Core/Base/MaybeOwned.h"
#include "Core/Layer/Layer.h"

namespace render
{
class ParticleEmitter;
}

namespace layer
{

/// A layer showing a particle emitter's particles through the layer's transform and colour.
/// It has no content of its own, so it is never hit.
class ParticlesLayer : public Layer
{
public:
    /// A layer without an emitter.
    ParticlesLayer() = default;
    /// Deletes the emitter when the layer owns it.
    ~ParticlesLayer() override;

    /// Shows emitter (null: none), owned when owned; an emitter owned before is deleted first.
    void SetEmitter(render::ParticleEmitter* emitter, bool owned);
    /// The emitter shown, or null.
    render::ParticleEmitter* GetEmitter() const { return mEmitter.Get(); }

    /// Draws the particles, always alpha-blended (the effect blends its own additive particles).
    OBResultEnum DrawSelf(render::Graphics* graphics) override;

private:
    base::MaybeOwned<render::ParticleEmitter> mEmitter; ///< deleted with the layer when owned
};

} // namespace layer
