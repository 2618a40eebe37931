#pragma once

#include <string>

namespace layer
{
class ParticlesLayer;
}

namespace render
{
class ParticleEmitter;
}

/// A particles layer (owned by the caller) playing the effect name at (0, 0) in loop mode
/// loopMode; without an emitter (logged) when the particle system does not know the name.
layer::ParticlesLayer* MakeSlotEffect(const std::string& name, int loopMode);
/// The emitter of effect, or null.
render::ParticleEmitter* EmitterOf(const layer::ParticlesLayer* effect);
/// Sets the state of effect's emitter (a render::ParticleEmitter state) when it has one.
void SetEffectState(const layer::ParticlesLayer* effect, int state);
