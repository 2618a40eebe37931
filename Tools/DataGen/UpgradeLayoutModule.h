#pragma once

#include "Tools/DataGen/Module.h"

namespace datagen
{

/// The upgrade shop's layout "data/gui/upgrade": the plate "tale" (1024 wide at the screen's
/// top-left, the base of everything else), the carousel strip with the seven upgrades' active and
/// inactive medallions, the page dots, the title, description, price and crystal areas, the
/// five level marks on their plate, and the plus and done buttons.
class UpgradeLayoutModule : public Module
{
public:
    /// "upgrade shop layout".
    std::string Name() const override { return "upgrade shop layout"; }
    /// Writes the layout.
    bool Make(DataSet& set) override;
};

} // namespace datagen
