#include "Game/Match3/SlotMachine/SlotEffect.h"

#include "Core/Base/LogSite.h"
#include "Core/Base/Strings.h"
#include "Core/Layer/ParticlesLayer.h"
#include "Core/Render/ParticleEmitter.h"
#include "Core/Render/ParticleSystem.h"

layer::ParticlesLayer* MakeSlotEffect(const std::string& name, int loopMode)
{
    auto* effect = new layer::ParticlesLayer();
    render::ParticleSystem* system = render::ParticleSystem::Instance();
    if (system->GetTemplate(name) == nullptr)
    {
        OB_LOG(L"The slot machine's effect '%s' is not in the particle library; it is left out\n",
               base::ToWide(name, 1));
        return effect;
    }
    std::unique_ptr<render::ParticleEmitter> emitter = system->CreateEmitter(name);
    if (emitter == nullptr)
        return effect;
    emitter->SetLoopMode(loopMode);
    emitter->SetPosition(0.0f, 0.0f, 1);
    effect->SetEmitter(emitter.release(), true);
    return effect;
}

render::ParticleEmitter* EmitterOf(const layer::ParticlesLayer* effect)
{
    return effect != nullptr ? effect->GetEmitter() : nullptr;
}

void SetEffectState(const layer::ParticlesLayer* effect, int state)
{
    if (render::ParticleEmitter* emitter = EmitterOf(effect))
        emitter->SetState(state);
}
