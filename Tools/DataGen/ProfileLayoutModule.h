#pragma once

#include "Tools/DataGen/Module.h"

namespace datagen
{

/// The profiles dialog's layout "data/gui/profile": the plate with its title ribbon, the close
/// and continue buttons, and the first of the player boxes (the game repeats it 120 pixels
/// lower for each further box, or shows one box 215 pixels lower at the first start): an empty
/// place, a player's box and the current player's box, the name, prompt, question and star total
/// areas, and the confirm, delete and yes buttons.
class ProfileLayoutModule : public Module
{
public:
    /// "profiles layout".
    std::string Name() const override { return "profiles layout"; }
    /// Writes the layout.
    bool Make(DataSet& set) override;
};

} // namespace datagen
