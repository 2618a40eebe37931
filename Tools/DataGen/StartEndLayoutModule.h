#pragma once

#include "Tools/DataGen/Module.h"

namespace datagen
{

/// The layout "data/gui/start_end" that the level start and the level summary share: one dialog
/// plate and title ribbon, the quest area whose x and width place the quest cells; for the start
/// the description plate, the quest label and the back, play and upgrades buttons; for the
/// summary the star, score, crystal and quest plates, the three stars (outline and fill), the
/// done mark and the menu, replay and next buttons.
class StartEndLayoutModule : public Module
{
public:
    /// "level start and summary layout".
    std::string Name() const override { return "level start and summary layout"; }
    /// Writes the layout.
    bool Make(DataSet& set) override;
};

} // namespace datagen
