#include "Tests/Platform/Magic/MagicFixtures.h"

#include "Platform/Magic/FileFormat.h"

namespace magic::fixtures
{

ParticleTypeDesc Type(float rate, float life)
{
    ParticleTypeDesc type;
    type.rate = rate;
    type.life = life;
    return type;
}

EmitterDesc MakeEmitter(std::vector<ParticleTypeDesc> types)
{
    EmitterDesc emitter;
    emitter.seed = 7;
    emitter.duration = 100000.0f;
    emitter.types = std::move(types);
    return emitter;
}

std::vector<std::uint8_t> Reseal(std::vector<std::uint8_t> bytes)
{
    if (bytes.size() < format::kHeaderSize)
        return bytes;
    const auto put = [&bytes](std::size_t offset, std::uint32_t value) {
        for (std::size_t i = 0; i < 4; ++i)
            bytes[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
    };
    put(8, static_cast<std::uint32_t>(bytes.size()));
    put(format::kChecksumOffset,
        format::Checksum(bytes.data() + format::kHeaderSize, bytes.size() - format::kHeaderSize));
    return bytes;
}

} // namespace magic::fixtures
