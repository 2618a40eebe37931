#include "Core/Layer/ParticlesLayer.h"

#include "Core/Layer/LayerDrawScope.h"
#include "Core/Render/BlendMode.h"
#include "Core/Render/Graphics.h"
#include "Core/Render/ParticleEmitter.h"

namespace layer
{

ParticlesLayer::~ParticlesLayer()
{
    if (mOwned)
        delete mEmitter;
}

void ParticlesLayer::SetEmitter(render::ParticleEmitter* emitter, bool owned)
{
    if (mOwned && mEmitter != emitter)
        delete mEmitter;
    mEmitter = emitter;
    mOwned = owned && emitter != nullptr;
}

OBResultEnum ParticlesLayer::DrawSelf(render::Graphics* graphics)
{
    if (mEmitter == nullptr || graphics == nullptr)
        return OB_OK;
    const LayerDrawScope scope(*graphics, *this, render::BLEND_ALPHA);
    graphics->DrawParticles(mEmitter);
    return OB_OK;
}

} // namespace layer
