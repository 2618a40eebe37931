#include "Tests/Support/ParticleDescriptions.h"

namespace test
{

namespace particles
{

magic::ParticleTypeDesc Type(float rate, float life)
{
    magic::ParticleTypeDesc type;
    type.rate = rate;
    type.life = life;
    return type;
}

magic::EmitterDesc MakeEmitter(std::vector<magic::ParticleTypeDesc> types)
{
    magic::EmitterDesc emitter;
    emitter.seed = 7;
    emitter.duration = 100000.0f;
    emitter.types = std::move(types);
    return emitter;
}

magic::EntryDesc Effect(const std::string& name, const magic::EmitterDesc& emitter)
{
    return magic::EntryDesc{name, true, emitter, {}};
}

magic::EntryDesc Folder(const std::string& name, std::vector<magic::EntryDesc> entries)
{
    return magic::EntryDesc{name, false, {}, std::move(entries)};
}

} // namespace particles

} // namespace test
