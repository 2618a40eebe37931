#pragma once

#include "Tools/DataGen/AudioBuffer.h"

#include <cstdint>
#include <string>
#include <vector>

namespace datagen
{

/// What a piece of music is made of.
struct SongPlan
{
    std::string file;             ///< file name under "data/music/"
    double bpm = 100.0;           ///< tempo, beats a minute (four beats a bar)
    int root = 60;                ///< MIDI note of the key's tonic
    bool minor = false;           ///< natural minor instead of major
    std::vector<int> progression; ///< scale degree (0-based) of each bar's chord, repeated
    int bars = 32;                ///< length in bars
    bool drums = true;            ///< kick, snare and hats (else a soft shaker)
    bool bellLead = true;         ///< the melody on an FM bell (else a plucked string)
    std::uint32_t seed = 1;       ///< the melody's choices
};

/// Composes and renders a loop of music: a pad on the chords, a bass line, a melody built from
/// motifs over the chords, an arpeggio and percussion, with a room reverb. The loop is seamless:
/// what rings past its end is folded onto its start, reverb included, so a player that restarts
/// the file at its end plays on without a click.
class Composer
{
public:
    /// Renders plan as stereo.
    AudioBuffer Render(const SongPlan& plan) const;
};

} // namespace datagen
