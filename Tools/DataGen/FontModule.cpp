#include "Tools/DataGen/FontModule.h"

#include "Tools/DataGen/BitmapFontMaker.h"
#include "Tools/DataGen/DataSet.h"
#include "Tools/DataGen/GposKerning.h"

#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H

#include <memory>

namespace datagen
{

namespace
{

/// The three fonts: line height, em, outline, shadow and the air the game takes back again.
const FontSpec kFonts[] = {
    {"24", 24, 19.5, 1.6, 1.5, 3},
    {"32", 32, 26.0, 2.0, 2.0, 4},
    {"42", 42, 34.0, 2.6, 3.0, 5},
};

struct LibraryCloser
{
    void operator()(FT_Library library) const { FT_Done_FreeType(library); }
};
struct FaceCloser
{
    void operator()(FT_Face face) const { FT_Done_Face(face); }
};

/// The face's "GPOS" table, empty when it has none.
std::string GposTable(FT_Face face)
{
    FT_ULong length = 0;
    if (FT_Load_Sfnt_Table(face, TTAG_GPOS, 0, nullptr, &length) != 0 || length == 0)
        return {};
    std::string table(length, '\0');
    if (FT_Load_Sfnt_Table(face, TTAG_GPOS, 0, reinterpret_cast<FT_Byte*>(table.data()), &length) != 0)
        return {};
    return table;
}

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
    FT_Library rawLibrary = nullptr;
    if (FT_Init_FreeType(&rawLibrary) != 0)
        return set.Fail("data/font", "FreeType cannot start");
    const std::unique_ptr<FT_LibraryRec_, LibraryCloser> library(rawLibrary);
    FT_Face rawFace = nullptr;
    if (FT_New_Face(library.get(), mFontFile.c_str(), 0, &rawFace) != 0)
        return set.Fail("data/font", "the face " + mFontFile + " cannot be opened");
    const std::unique_ptr<FT_FaceRec_, FaceCloser> face(rawFace);
    GposKerning kerning;
    if (!kerning.Load(GposTable(face.get())))
        return set.Fail("data/font", "the face " + mFontFile + " has no readable kerning (GPOS) table");
    const std::vector<char32_t> codes = Characters();
    for (const FontSpec& spec : kFonts)
    {
        BitmapFontMaker maker(face.get(), kerning, spec);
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
