#pragma once

#include "Tools/DataGen/Module.h"

namespace datagen
{

/// The game-data document "data/levels.xml" with its three sheets: "levels" (the 160 levels of
/// LevelPlan), "upgrades" (costs and values of the seven upgrades at levels 0..5, from Balance.h,
/// the numbers the shop's texts quote) and "slotmachine" (the rewards for one to five equal reel
/// icons). A level that breaks a design rule (no quest or more than three, a target of 0 or above
/// its bound) fails the run.
class LevelsModule : public Module
{
public:
    /// "levels".
    std::string Name() const override { return "levels"; }
    /// Writes the document.
    bool Make(DataSet& set) override;
};

} // namespace datagen
