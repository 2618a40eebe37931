#pragma once

#include "Tools/DataGen/Module.h"

#include "Platform/Magic/Description.h"

#include <string>
#include <vector>

namespace datagen
{

/// The particle effects: "data/fx/fx2.ptc" in our particle format with every effect the game
/// spawns (each stops by itself when played once), its atlas "data/fx/particles.png", and the
/// lightning strip picture "data/fx/lightning.png".
class ParticleModule : public Module
{
public:
    /// "particles".
    std::string Name() const override { return "particles"; }
    /// Writes the library, its atlas and the lightning strip.
    bool Make(DataSet& set) override;

    /// The library written to "fx2.ptc".
    static magic::LibraryDesc Library();
    /// The names of every effect, in the library's order.
    static std::vector<std::string> EffectNames();
};

} // namespace datagen
