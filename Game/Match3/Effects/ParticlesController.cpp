#include "Game/Match3/Effects/ParticlesController.h"

#include "Core/Base/LogSite.h"
#include "Core/Base/Strings.h"
#include "Core/Layer/ParticlesLayer.h"
#include "Core/Render/ParticleEmitter.h"
#include "Core/Render/ParticleSystem.h"

#include <utility>

// ---------------------------------------------------------------------------------------------
// Construction and destruction

ParticlesController::ParticlesController() = default;

ParticlesController::~ParticlesController() = default;

// ---------------------------------------------------------------------------------------------
// Public operations

OBResultEnum ParticlesController::Spawn(const std::string& name, const math::Vector2& position,
                                        layer::ParticlesLayer** out)
{
    LayerHolder<layer::ParticlesLayer> made = Create(name, position);
    if (out != nullptr)
        *out = made.Get();
    if (made == nullptr)
        return OB_FAIL;
    Keep(std::move(made), EffectRecord());
    return OB_OK;
}

OBResultEnum ParticlesController::SpawnNamed(const char* name, const math::Vector2& position,
                                             layer::ParticlesLayer** out)
{
    return Spawn(name != nullptr ? name : "", position, out);
}

OBResultEnum ParticlesController::SpawnTimed(const std::string& name, const math::Vector2& position, float preAdvance,
                                             float duration, bool removeAtEnd, const FinishDelegate& finish,
                                             layer::ParticlesLayer** out)
{
    LayerHolder<layer::ParticlesLayer> made = Create(name, position);
    if (out != nullptr)
        *out = made.Get();
    if (made == nullptr)
        return OB_FAIL;
    if (preAdvance != 0.0f)
    {
        made->GetEmitter()->Update(0.0);
        made->GetEmitter()->Update(preAdvance);
    }
    EffectRecord record;
    record.timed = true;
    record.duration = duration;
    record.removeAtEnd = removeAtEnd;
    record.finish = finish;
    Keep(std::move(made), std::move(record));
    return OB_OK;
}

OBResultEnum ParticlesController::Update(float dt)
{
    std::size_t i = 0;
    while (i < mRecords.size())
    {
        EffectRecord& record = mRecords[i];
        render::ParticleEmitter* emitter = record.layer->GetEmitter();
        emitter->Update(dt);
        if (record.timed)
        {
            record.elapsed += dt;
            if (record.elapsed >= record.duration)
            {
                if (record.removeAtEnd)
                {
                    Remove(i);
                    return OB_OK;
                }
                emitter->SetState(render::ParticleEmitter::STATE_INTERRUPTED);
                record.timed = false;
            }
        }
        if (emitter->GetState() == render::ParticleEmitter::STATE_STOPPED)
            Remove(i);
        else
            ++i;
    }
    return OB_OK;
}

// ---------------------------------------------------------------------------------------------
// Private helpers

LayerHolder<layer::ParticlesLayer> ParticlesController::Create(const std::string& name, const math::Vector2& position)
{
    render::ParticleSystem* system = render::ParticleSystem::Instance();
    std::unique_ptr<render::ParticleEmitter> emitter =
        system->GetTemplate(name) != nullptr ? system->CreateEmitter(name) : nullptr;
    if (emitter == nullptr)
    {
        if (mReportedNames.insert(name).second)
            OB_LOG(L"The particle effect '%s' cannot be played; it is left out\n",
                   base::ToWide(name, base::ENCODING_UTF8));
        return {};
    }
    emitter->SetPosition(position.x, position.y, 1);
    emitter->SetState(render::ParticleEmitter::STATE_PLAYING);
    LayerHolder<layer::ParticlesLayer> made = LayerHolder<layer::ParticlesLayer>::Make();
    made->SetEmitter(emitter.release(), true);
    return made;
}

void ParticlesController::Keep(LayerHolder<layer::ParticlesLayer> made, EffectRecord record)
{
    layer::ParticlesLayer* child = made.Get();
    record.layer = std::move(made);
    mRecords.push_back(std::move(record));
    AddChild(child);
}

void ParticlesController::Remove(std::size_t index)
{
    EffectRecord record = std::move(mRecords[index]);
    mRecords.erase(mRecords.begin() + static_cast<std::ptrdiff_t>(index));
    if (record.finish)
        record.finish->Invoke(record.layer.Get());
}
