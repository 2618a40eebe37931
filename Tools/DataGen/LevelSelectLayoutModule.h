#pragma once

#include "Tools/DataGen/Module.h"

namespace datagen
{

/// The level select's layout "data/gui/level_select": the dialog plate with the chapter's title
/// ribbon and picture (each chapter's own landscape, taken from its background), the level
/// button template (laid out so that 7, 7 and 6 buttons fit the lock area with equal margins),
/// the lock overlay, the page arrows, the chapter's star count and the menu and upgrades buttons.
class LevelSelectLayoutModule : public Module
{
public:
    /// "level select layout".
    std::string Name() const override { return "level select layout"; }
    /// Writes the layout.
    bool Make(DataSet& set) override;
};

} // namespace datagen
