#pragma once

// Small particle libraries for the particle library's tests.

#include "Platform/Magic/Description.h"

#include <cstdint>
#include <vector>

namespace magic::fixtures
{

/// A particle type emitting rate particles a second that live life ms: atlas 0, white, 16 pixels,
/// at rest, no spreads.
ParticleTypeDesc Type(float rate, float life);

/// An emitter of the types: a 100 s timeline played from 0, seed 7.
EmitterDesc MakeEmitter(std::vector<ParticleTypeDesc> types);

/// The file's bytes with the header's size and checksum made to fit them again.
std::vector<std::uint8_t> Reseal(std::vector<std::uint8_t> bytes);

} // namespace magic::fixtures
