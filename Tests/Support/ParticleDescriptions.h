#pragma once

// Particle libraries to write with the particle library's writer, for the tests of the library
// and of the engine's particle classes.

#include "Platform/Magic/Description.h"

#include <string>
#include <vector>

namespace test
{

namespace particles
{

/// A particle type emitting rate particles a second that live life ms: atlas 0, white, 16 pixels,
/// at rest, no spreads.
magic::ParticleTypeDesc Type(float rate, float life);

/// A type of Type (10, 10000) whose particles of one size draw the quarter of picture.png (8 × 8)
/// whose top-left corner is at texture coordinates (u, v): red (0, 0), green (0.5, 0), blue
/// (0, 0.5). The frame keeps half a texel from the quarter's edges, so that filtering reads the
/// quarter alone.
magic::ParticleTypeDesc Quarter(float size, float u, float v, bool additive);

/// An emitter of the types: a 100 s timeline played from 0, seed 7.
magic::EmitterDesc MakeEmitter(std::vector<magic::ParticleTypeDesc> types);

/// A folder entry holding an effect called name.
magic::EntryDesc Effect(const std::string& name, const magic::EmitterDesc& emitter);

/// A folder entry called name holding entries.
magic::EntryDesc Folder(const std::string& name, std::vector<magic::EntryDesc> entries);

} // namespace particles

} // namespace test
