#pragma once

// Small particle libraries for the particle library's tests, and readers of what it renders.

#include "Platform/Magic/Description.h"
#include "Platform/Magic/Magic.h"
#include "Tests/Support/ParticleDescriptions.h"

#include <cstdint>
#include <vector>

namespace magic::fixtures
{

using ::test::particles::MakeEmitter;
using ::test::particles::Type;

/// Opens the library's file; a test failure when it is rejected.
MagicFile Open(const LibraryDesc& library);

/// Loads the emitter from a library that holds only it (as "e") and the atlases "a.png", "b.png".
MagicEmitter Load(const EmitterDesc& emitter);

/// Loads the emitter, gives it the loop mode and moves it to interval 1.
MagicEmitter Start(const EmitterDesc& emitter, int loopMode = MAGIC_LOOP_REPEAT);

/// One rendered list as read back through the list and quad calls.
struct DrawnList
{
    int texture;                          ///< the list's atlas index
    bool additive;                        ///< the list's blending
    std::vector<MagicParticleQuad> quads; ///< its particles
};

/// Every rendered list of the emitter, read through the library's calls.
std::vector<DrawnList> Render(MagicEmitter emitter);

/// Every quad of every rendered list of the emitter, in order.
std::vector<MagicParticleQuad> Quads(MagicEmitter emitter);

/// The centre of a quad: the mean of its corners.
MagicPoint Centre(const MagicParticleQuad& quad);

/// The file's bytes with the header's size and checksum made to fit them again.
std::vector<std::uint8_t> Reseal(std::vector<std::uint8_t> bytes);

} // namespace magic::fixtures
