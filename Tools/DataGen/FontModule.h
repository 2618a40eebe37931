#pragma once

#include "Tools/DataGen/Module.h"

#include <string>
#include <vector>

namespace datagen
{

/// The game's three bitmap fonts, "data/font/24", "32" and "42", rasterised from one rounded
/// TrueType face: every character of Latin-1 (printable ASCII and U+00A0..U+00FF) in each.
class FontModule : public Module
{
public:
    /// Fonts from the TrueType file at fontFile.
    explicit FontModule(std::string fontFile);

    /// "fonts".
    std::string Name() const override { return "fonts"; }
    /// Writes the three descriptors and their pages.
    bool Make(DataSet& set) override;

    /// The characters every font holds, in code order.
    static std::vector<char32_t> Characters();

private:
    std::string mFontFile;
};

} // namespace datagen
