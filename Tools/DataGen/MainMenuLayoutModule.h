#pragma once

#include "Tools/DataGen/Module.h"

#include <string>

namespace datagen
{

/// The main menu's layout "data/gui/main_menu": the meadow behind everything (sky and far hills
/// behind the menu's drifting clouds, the near meadow in front of them, both across the widest
/// screen), the game's logo with sparkles either side, the play button, the player's name plate
/// with the players button, and the options and exit buttons.
class MainMenuLayoutModule : public Module
{
public:
    /// A module drawing the logo's title with the TrueType font at fontFile.
    explicit MainMenuLayoutModule(std::string fontFile);

    /// "main menu layout".
    std::string Name() const override { return "main menu layout"; }
    /// Writes the layout.
    bool Make(DataSet& set) override;

private:
    std::string mFontFile;
};

} // namespace datagen
