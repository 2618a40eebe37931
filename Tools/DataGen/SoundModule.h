#pragma once

#include "Tools/DataGen/Module.h"

#include <string>
#include <utility>
#include <vector>

namespace datagen
{

/// The sound effects: "data/sounds.ini" mapping every logical name the game plays to a file,
/// and the files under "data/sound/", each synthesised (short, mono, Ogg Vorbis).
class SoundModule : public Module
{
public:
    /// "sounds".
    std::string Name() const override { return "sounds"; }
    /// Writes the list and the sounds.
    bool Make(DataSet& set) override;

    /// Every logical name with its file name, in the list's order.
    static const std::vector<std::pair<std::string, std::string>>& Names();
};

} // namespace datagen
