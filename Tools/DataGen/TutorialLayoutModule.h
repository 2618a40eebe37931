#pragma once

#include "Tools/DataGen/Module.h"

namespace datagen
{

/// The tutorial's layout "data/gui/tutorial": the plate with its title ribbon, the picture frame,
/// the step and description areas, the back and next buttons, and the pictures of the pages
/// (art::TutorialPicture), drawn from the game's own pieces.
class TutorialLayoutModule : public Module
{
public:
    /// "tutorial layout".
    std::string Name() const override { return "tutorial layout"; }
    /// Writes the layout.
    bool Make(DataSet& set) override;
};

} // namespace datagen
