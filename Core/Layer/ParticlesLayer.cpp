#include "Core/Layer/ParticlesLayer.h"

#include "Core/Layer/LayerDrawScope.h"
#include "Core/Render/BlendMode.h"
#include "Core/Render/Graphics.h"
#include "Core/Render/ParticleEmitter.h"

namespace layer
{

ParticlesLayer::~ParticlesLayer() = default;

void ParticlesLayer::SetEmitter(render::ParticleEmitter* emitter, bool owned)
{
    mEmitter.Reset(emitter, owned);
}

OBResultEnum ParticlesLayer::DrawSelf(render::Graphics* graphics)
{
    render::ParticleEmitter* emitter = mEmitter.Get();
    if (emitter == nullptr || graphics == nullptr)
        return OB_OK;
    const LayerDrawScope scope(*graphics, *this, render::BLEND_ALPHA);
    graphics->DrawParticles(emitter);
    return OB_OK;
}

} // namespace layer
