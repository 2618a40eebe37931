#pragma once

#include "Tools/DataGen/Module.h"

#include <string>

namespace datagen
{

/// The splash and the notice: "logo/logo.ini" listing two logos, the maker's ("logo/maker.png")
/// and the game's ("logo/game.png"), each 1024 × 768, and "logo/copyright.txt".
class LogoModule : public Module
{
public:
    /// Logos whose lettering comes from the TrueType file at fontFile.
    explicit LogoModule(std::string fontFile);

    /// "logos".
    std::string Name() const override { return "logos"; }
    /// Writes the list, the logos and the notice.
    bool Make(DataSet& set) override;

    /// The notice line.
    static const char* Notice();

private:
    std::string mFontFile;
};

} // namespace datagen
