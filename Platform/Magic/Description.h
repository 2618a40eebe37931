#pragma once

// A particle library in memory: what a particle file holds (Magic.h describes the format and
// the meaning of every field). The writer turns it into bytes; the reader checks bytes and fills it.

#include <cstdint>
#include <string>
#include <vector>

namespace magic
{

/// A size at a point of a particle's life.
struct SizeKey
{
    float position = 0.0f; ///< normalised age, 0..1
    float size = 0.0f;     ///< edge of the particle's square, pixels

    /// Field-wise equality.
    bool operator==(const SizeKey&) const = default;
};

/// A colour at a point of a particle's life.
struct ColorKey
{
    float position = 0.0f;   ///< normalised age, 0..1
    std::uint32_t color = 0; ///< 0xAARRGGBB

    /// Field-wise equality.
    bool operator==(const ColorKey&) const = default;
};

/// One kind of particle an emitter emits.
struct ParticleTypeDesc
{
    bool additive = false;                                     ///< additive blending rather than normal alpha blending
    std::uint32_t atlas = 0;                                   ///< index of the atlas image
    float u0 = 0.0f;                                           ///< frame: left texture coordinate
    float v0 = 0.0f;                                           ///< frame: top texture coordinate
    float u1 = 1.0f;                                           ///< frame: right texture coordinate
    float v1 = 1.0f;                                           ///< frame: bottom texture coordinate
    float rate = 0.0f;                                         ///< particles per second
    float life = 1000.0f;                                      ///< lifetime, ms
    float lifeSpread = 0.0f;                                   ///< lifetime spread, ms
    float speed = 0.0f;                                        ///< pixels per second
    float speedSpread = 0.0f;                                  ///< speed spread, pixels per second
    float direction = 0.0f;                                    ///< degrees, clockwise on screen from the x axis
    float directionSpread = 0.0f;                              ///< direction spread, degrees
    float gravityX = 0.0f;                                     ///< pixels per second squared
    float gravityY = 0.0f;                                     ///< pixels per second squared
    float angle = 0.0f;                                        ///< angle at birth, degrees
    float angleSpread = 0.0f;                                  ///< angle spread, degrees
    float spin = 0.0f;                                         ///< degrees per second
    float spinSpread = 0.0f;                                   ///< spin spread, degrees per second
    std::vector<SizeKey> sizes{SizeKey{0.0f, 16.0f}};          ///< size over life
    std::vector<ColorKey> colors{ColorKey{0.0f, 0xFFFFFFFFu}}; ///< colour and alpha over life

    /// Field-wise equality.
    bool operator==(const ParticleTypeDesc&) const = default;
};

/// An emitter: its timeline and the particle types it emits, drawn in order.
struct EmitterDesc
{
    bool interpolation = true;           ///< interpolation mode at load
    std::uint32_t seed = 0;              ///< seed of the random draws
    float step = 1000.0f / 60.0f;        ///< the library's own update step, ms
    float duration = 1000.0f;            ///< length of the timeline, ms
    float interval1 = 0.0f;              ///< where playback starts on the timeline, ms
    std::vector<ParticleTypeDesc> types; ///< the particle types

    /// Field-wise equality.
    bool operator==(const EmitterDesc&) const = default;
};

/// An entry of a folder: a folder with entries of its own, or an emitter.
struct EntryDesc
{
    std::string name;               ///< unique within its folder
    bool isEmitter = false;         ///< an emitter entry (else a folder)
    EmitterDesc emitter;            ///< the emitter, for an emitter entry
    std::vector<EntryDesc> entries; ///< the folder's entries, for a folder entry

    /// Field-wise equality.
    bool operator==(const EntryDesc&) const = default;
};

/// A whole particle library: the atlas image names and the root folder's entries.
struct LibraryDesc
{
    std::vector<std::string> atlases; ///< atlas image file names; index = texture index
    std::vector<EntryDesc> entries;   ///< the root folder's entries, in order

    /// Field-wise equality.
    bool operator==(const LibraryDesc&) const = default;
};

} // namespace magic
