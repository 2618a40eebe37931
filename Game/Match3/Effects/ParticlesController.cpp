#include "Game/Match3/Effects/ParticlesController.h"

#include "Core/Base/LogSite.h"
#include "Core/Base/Strings.h"
#include "Core/Layer/ParticlesLayer.h"
#include "Core/Render/ParticleEmitter.h"
#include "Core/Render/ParticleSystem.h"

// ---------------------------------------------------------------------------------------------
// Construction and destruction

ParticlesController::~ParticlesController()
{
    for (EffectRecord& record : mRecords)
        delete record.layer;
}

// ---------------------------------------------------------------------------------------------
// Public operations

OBResultEnum ParticlesController::Spawn(const std::string& name, const math::Vector2& position,
                                        layer::ParticlesLayer** out)
{
    layer::ParticlesLayer* made = Create(name, position);
    if (out != nullptr)
        *out = made;
    if (made == nullptr)
        return OB_FAIL;
    Keep(made, EffectRecord());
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
    layer::ParticlesLayer* made = Create(name, position);
    if (out != nullptr)
        *out = made;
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
    Keep(made, record);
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

layer::ParticlesLayer* ParticlesController::Create(const std::string& name, const math::Vector2& position)
{
    render::ParticleSystem* system = render::ParticleSystem::Instance();
    std::unique_ptr<render::ParticleEmitter> emitter =
        system->GetTemplate(name) != nullptr ? system->CreateEmitter(name) : nullptr;
    if (emitter == nullptr)
    {
        if (mReportedNames.insert(name).second)
            OB_LOG(L"The particle effect '%s' cannot be played; it is left out\n", base::ToWide(name, base::ENCODING_UTF8));
        return nullptr;
    }
    emitter->SetPosition(position.x, position.y, 1);
    emitter->SetState(render::ParticleEmitter::STATE_PLAYING);
    auto* made = new layer::ParticlesLayer();
    made->SetEmitter(emitter.release(), true);
    return made;
}

void ParticlesController::Keep(layer::ParticlesLayer* made, EffectRecord record)
{
    record.layer = made;
    mRecords.push_back(record);
    AddChild(made);
}

void ParticlesController::Remove(std::size_t index)
{
    EffectRecord record = mRecords[index];
    mRecords.erase(mRecords.begin() + static_cast<std::ptrdiff_t>(index));
    if (record.finish)
        record.finish->Invoke(record.layer);
    RemoveChild(record.layer);
    delete record.layer;
}
