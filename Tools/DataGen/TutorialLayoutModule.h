#pragma once

#include "Tools/DataGen/Module.h"

namespace datagen
{

/// The tutorial's layout "data/gui/tutorial": the plate with its title ribbon, the picture frame,
/// the step and description areas, the back and next buttons, and the ten page pictures drawn
/// from the game's own pieces: dragging a path (1), quests and stars (2), a straight figure (3),
/// a bonus from every fourth figure (4), the slot machine's jars (5) and reels (6), the time bar
/// (7) and the clock running on after the quests (8), the chained bonuses of L and S figures (9)
/// and the upgrades bought with crystals (10).
class TutorialLayoutModule : public Module
{
public:
    /// "tutorial layout".
    std::string Name() const override { return "tutorial layout"; }
    /// Writes the layout.
    bool Make(DataSet& set) override;
};

} // namespace datagen
