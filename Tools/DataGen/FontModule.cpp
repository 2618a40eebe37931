#include "Tools/DataGen/FontModule.h"

#include "Tools/DataGen/BitmapFontMaker.h"
#include "Tools/DataGen/DataSet.h"
#include "Tools/DataGen/FaceText.h"

namespace datagen
{

namespace
{

/// The three fonts: line height, em, extra boldness, outline, shadow and the air between letters.
/// The game adds no spacing of its own to a font (its layouts add 2 or 3 px to some labels), so
/// the air is small: the letters' outlines meet and do not cover each other's fill.
const FontSpec kFonts[] = {
    {"24", 24, 19.5, 0.9, 1.3, 1.5, 1},
    {"32", 32, 26.0, 1.2, 1.6, 2.0, 1},
    {"42", 42, 34.0, 1.6, 2.0, 3.0, 2},
};

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction

FontModule::FontModule(std::string fontFile) : mFontFile(std::move(fontFile))
{
}

// ---------------------------------------------------------------------------------------------
// Public operations

bool FontModule::Make(DataSet& set)
{
    FaceText face;
    std::string error;
    if (!face.Open(mFontFile, error))
        return set.Fail("data/font", error);
    const std::vector<char32_t> codes = Characters();
    for (const FontSpec& spec : kFonts)
    {
        BitmapFontMaker maker(face, spec);
        if (!maker.Make(codes, set))
            return false;
    }
    return true;
}

std::vector<char32_t> FontModule::Characters()
{
    std::vector<char32_t> codes;
    for (char32_t c = 0x20; c <= 0x7E; ++c)
        codes.push_back(c);
    for (char32_t c = 0xA0; c <= 0xFF; ++c)
        codes.push_back(c);
    return codes;
}

} // namespace datagen
