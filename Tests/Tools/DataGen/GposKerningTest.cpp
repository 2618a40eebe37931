#include "Tools/DataGen/GposKerning.h"
#include "Tools/DataGen/FaceText.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

/// Big-endian 16-bit words as bytes.
std::string Words(std::initializer_list<int> words)
{
    std::string bytes;
    for (const int word : words)
    {
        bytes.push_back(static_cast<char>((word >> 8) & 0xFF));
        bytes.push_back(static_cast<char>(word & 0xFF));
    }
    return bytes;
}

TEST(GposKerningTest, ReadsPairAdjustmentsOfTheKernFeature)
{
    // Header 10 bytes; feature list at 10; feature at 18; lookup list at 24; lookup at 28;
    // pair subtable at 36: format 1, coverage at +18, value formats 4 and 0, one pair set at +12;
    // pair set at 48: one record (second glyph 9, x advance -40); coverage at 54: glyph 5.
    std::string table = Words({1, 0, 0, 10, 24});
    table += Words({1}) + "kern" + Words({8});
    table += Words({0, 1, 0});
    table += Words({1, 4});
    table += Words({2, 0, 1, 8});
    table += Words({1, 18, 4, 0, 1, 12});
    table += Words({1, 9, -40 & 0xFFFF});
    table += Words({1, 1, 5});
    datagen::GposKerning kerning;
    ASSERT_TRUE(kerning.Load(table));
    EXPECT_EQ(kerning.Amount(5, 9), -40);
    EXPECT_EQ(kerning.Amount(9, 5), 0);
    EXPECT_EQ(kerning.Amount(5, 8), 0);

    // Cut anywhere, the table reads as less kerning, never outside its bytes.
    for (std::size_t length = 0; length < table.size(); ++length)
    {
        datagen::GposKerning cut;
        cut.Load(table.substr(0, length));
        EXPECT_LE(cut.Amount(5, 9), 0);
    }
}

TEST(GposKerningTest, TheGameFaceKernsItsClassicPairs)
{
    datagen::FaceText face;
    std::string error;
    ASSERT_TRUE(face.Open(OB_DATAGEN_FONT, error)) << error;
    const auto index = [&](char32_t c) { return static_cast<std::uint16_t>(FT_Get_Char_Index(face.Face(), c)); };
    EXPECT_LT(face.Kerning().Amount(index('A'), index('V')), 0);
    EXPECT_LT(face.Kerning().Amount(index('T'), index('o')), 0);
    EXPECT_EQ(face.Kerning().Amount(index('H'), index('H')), 0);
}

} // namespace
