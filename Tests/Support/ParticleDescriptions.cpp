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

magic::ParticleTypeDesc Quarter(float size, float u, float v, bool additive)
{
    magic::ParticleTypeDesc type = Type(10.0f, 10000.0f);
    type.sizes = {{0.0f, size}};
    type.u0 = u + 1.0f / 16, type.v0 = v + 1.0f / 16, type.u1 = u + 7.0f / 16, type.v1 = v + 7.0f / 16;
    type.additive = additive;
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
