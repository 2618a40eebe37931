#include "Core/Render/BMFont.h"
#include "Core/Render/Graphics.h"
#include "Core/Render/Image.h"
#include "Core/Resource/ResourceManager.h"
#include "Tests/Support/FontFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace
{

using render::BMFont;
using Replacements = std::vector<std::pair<std::string, std::string>>;

/// Two glyphs on one page, "b" kerned after "a".
std::string Descriptor()
{
    return test::MakeFnt({"page0.png"}, {{97, 0, 0, 8, 10, 1, 2, 10}, {98, 2, 4, 6, 4, 1, 2, 10}}, {{97, 98, -5}});
}

/// text with every occurrence of each pair's first text replaced by its second.
std::string Replaced(std::string text, const Replacements& replacements)
{
    for (const auto& [from, to] : replacements)
    {
        for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
            text.replace(at, from.size(), to);
    }
    return text;
}

class BMFontTest : public test::FontFixture
{
};

TEST_F(BMFontTest, ADescriptorLoadsItsValuesGlyphsKerningAndPages)
{
    BMFont* font = LoadFont("plain", Descriptor());
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->GetBase(), 16);
    EXPECT_EQ(font->GetSize(), 20) << "the info size, not the line height";
    EXPECT_EQ(font->GetDescent(), 4);
    EXPECT_EQ(font->GetLineAdvance(), 20);
    EXPECT_EQ(font->GetLineGap(), 0);
    const render::BMFontDescriptor& kept = font->GetDescriptor();
    EXPECT_EQ(kept.face, "Test");
    EXPECT_FALSE(kept.bold);
    EXPECT_TRUE(kept.italic);
    EXPECT_EQ(kept.antialiasing, 2);
    EXPECT_EQ(std::vector<int>(kept.padding, kept.padding + 4), std::vector<int>({1, 2, 3, 4}));
    EXPECT_EQ(kept.spacing[0], 1.5f);
    EXPECT_EQ(kept.lineHeight, 24);
    EXPECT_EQ(kept.scaleW, 8);

    EXPECT_TRUE(font->HasGlyph(98));
    EXPECT_FALSE(font->HasGlyph(99));
    const render::BMFontGlyph* b = font->FindGlyph(L'b');
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(std::vector<float>({b->x, b->y, b->width, b->height, b->xOffset, b->yOffset, b->xAdvance}),
              std::vector<float>({2, 4, 6, 4, 1, 2, 10}));
    EXPECT_EQ(b->channel, 15);
    EXPECT_EQ(b->kerning.at(97), -5);
    ASSERT_NE(font->GetPage(0), nullptr);
    EXPECT_EQ(font->GetPage(0)->GetWidth(), 8u);
    EXPECT_EQ(mRender.GetTextures().size(), 1u);

    // Lengths are multiplied by the content scale; the page scale is kept as it is.
    render::BMFontDescriptor scaled;
    ASSERT_EQ(scaled.Parse(Descriptor(), 2.0f, L"scaled"), OB_OK);
    const render::BMFontGlyph& big = scaled.glyphs.at(98);
    EXPECT_EQ(std::vector<float>({scaled.size, scaled.base, scaled.lineHeight, scaled.scaleW}),
              std::vector<float>({40, 32, 48, 8}));
    EXPECT_EQ(std::vector<float>({big.x, big.y, big.width, big.height, big.xOffset, big.yOffset, big.xAdvance}),
              std::vector<float>({4, 8, 12, 8, 2, 4, 20}));
    EXPECT_EQ(big.kerning.at(97), -10);
}

TEST_F(BMFontTest, AnUnloadedFontKeepsItsGlyphsButDrawsNothing)
{
    BMFont* font = LoadFont("plain", Descriptor());
    ASSERT_NE(font, nullptr);
    ASSERT_EQ(font->UnLoad(), OB_OK);
    EXPECT_TRUE(mRender.GetTextures().empty()) << "the pages are released";
    EXPECT_EQ(font->GetPage(0), nullptr);
    EXPECT_TRUE(font->HasGlyph(97));

    const std::wstring text = L"ab";
    float width = 0;
    {
        auto measure = font->MeasureText(text);
        measure->SetSizeOut(&width, nullptr);
    }
    EXPECT_EQ(width, 15) << "measuring needs no page";
    const auto hooks = Frame(
        [&](render::Graphics& graphics)
        {
            graphics.SetFont(font);
            graphics.DrawText(text);
        });
    EXPECT_TRUE(test::RecordingRender::DrawsOnly(hooks).empty());
    EXPECT_TRUE(LogMentions(L"has no picture for page 0"));

    ASSERT_EQ(font->Load(), OB_OK);
    EXPECT_NE(font->GetPage(0), nullptr);
}

TEST_F(BMFontTest, ABrokenOrHostileDescriptorFailsTheLoadSayingWhy)
{
    struct Case
    {
        const char* what;
        Replacements replacements;
        const wchar_t* logged; ///< null: the descriptor loads
    };
    // clang-format off
    const Case cases[] = {
        {"cut XML", {{"</font>", ""}}, L"is not well-formed XML"},
        {"another root", {{"font>", "fnt>"}}, L"no \"font\" element"},
        {"no info", {{"<info ", "<inf0 "}}, L"no \"info\" element"},
        {"no face", {{"face=\"Test\" ", ""}}, L"\"info\" has no \"face\" attribute"},
        {"a size with a unit", {{"size=\"20\"", "size=\"20px\""}}, L"\"size\" is \"20px\", not a number"},
        {"a bold that is no bool", {{"bold=\"0\"", "bold=\"maybe\""}}, L"not true or false"},
        {"neither charset", {{"charset=\"\" ", ""}}, L"\"info\" has no \"charset\" attribute"},
        {"not Unicode", {{"unicode=\"1\"", "unicode=\"0\""}}, L"only Unicode fonts"},
        {"three paddings", {{"padding=\"1,2,3,4\"", "padding=\"1,2,3\""}}, L"not 4 numbers separated by commas"},
        {"five paddings", {{"padding=\"1,2,3,4\"", "padding=\"1,2,3,4,5\""}}, L"not 4 numbers"},
        {"a spacing that is no number", {{"spacing=\"1.5,2\"", "spacing=\"1.5,x\""}}, L"not 2 numbers"},
        {"packed", {{"packed=\"0\"", "packed=\"1\""}}, L"\"packed\" is 1; it must be 0"},
        {"glyphs in red only", {{"redChnl=\"4\"", "redChnl=\"0\""}}, L"\"redChnl\" is 0; it must be 4"},
        {"outline in alpha", {{"alphaChnl=\"0\"", "alphaChnl=\"1\""}}, L"\"alphaChnl\" is 1; it must be 0"},
        {"a negative page count", {{"pages=\"1\"", "pages=\"-1\""}}, L"\"pages\" is -1; it must be from 0 to 1024"},
        {"a huge page count", {{"pages=\"1\"", "pages=\"2000000000\""}}, L"\"pages\" is 2000000000"},
        {"a page count beyond int", {{"pages=\"1\"", "pages=\"99999999999\""}}, L"not a whole number"},
        {"no pages", {{"pages>", "pagez>"}}, L"no \"pages\" element"},
        {"a page id at the count", {{"page id=\"0\"", "page id=\"1\""}}, L"page id 1 is outside the font's 1 pages"},
        {"a negative page id", {{"page id=\"0\"", "page id=\"-1\""}}, L"page id -1 is outside"},
        {"a page without file", {{" file=\"page0.png\"", ""}}, L"\"page\" has no \"file\" attribute"},
        {"a page file that is not there", {{"page0.png", "gone.png"}}, L"page 0 ('fonts/gone.png') cannot be loaded"},
        {"a second page that is not there",
         {{"pages=\"1\"", "pages=\"2\""}, {"</pages>", "<page id=\"1\" file=\"gone.png\"/></pages>"}},
         L"page 1 ('fonts/gone.png') cannot be loaded"},
        {"no chars", {{"<chars ", "<charz "}, {"</chars>", "</charz>"}}, L"no \"chars\" element"},
        {"a glyph without advance", {{" xadvance=\"10\"", ""}}, L"\"char\" has no \"xadvance\" attribute"},
        {"a glyph on a page past the count", {{"page=\"0\"", "page=\"3\""}}, L"glyph 97 lies on page 3"},
        {"a glyph on a page no file names",
         {{"pages=\"1\"", "pages=\"2\""}, {"page=\"0\" chnl", "page=\"1\" chnl"}},
         L"glyph 97 lies on page 1, which the font does not have"},
        {"a kerning pair of a missing glyph", {{"second=\"98\"", "second=\"99\""}}, L"names glyph 99"},
        // Codes past 16 bits would wrap onto other characters ("a" is 97, "b" 98).
        {"a glyph id past 65535", {{"char id=\"97\"", "char id=\"65633\""}},
         L"\"char\" attribute \"id\" is \"65633\", not a character code from 0 to 65535"},
        {"a negative glyph id", {{"char id=\"97\"", "char id=\"-65439\""}}, L"\"id\" is \"-65439\", not a character code"},
        {"a kerning character past 65535", {{"first=\"97\"", "first=\"65633\""}}, L"\"first\" is \"65633\""},
        {"a kerned glyph past 65535", {{"second=\"98\"", "second=\"65634\""}}, L"\"second\" is \"65634\""},
        // The descriptors that load come last: until then no page may be kept.
        {"chasrset for charset", {{"charset=", "chasrset="}}, nullptr},
        {"no kerning", {{"kernings", "kerningz"}}, nullptr},
    };
    // clang-format on
    int n = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        ClearLog();
        OBResultEnum result = OB_OK;
        BMFont* font = LoadFont("case" + std::to_string(n++), Replaced(Descriptor(), c.replacements), &result);
        if (c.logged == nullptr)
        {
            EXPECT_NE(font, nullptr);
            continue;
        }
        EXPECT_NE(result, OB_OK);
        EXPECT_EQ(font, nullptr);
        EXPECT_TRUE(LogMentions(c.logged));
        EXPECT_TRUE(mRender.GetTextures().empty()) << "a failed load keeps no page";
    }

    // A font without descriptor file.
    ClearLog();
    auto handle = resource::ResourceManager::Instance()->Get<BMFont>(L"fonts/missing");
    EXPECT_NE(handle.GetAs<BMFont>()->Load(), OB_OK);
    EXPECT_TRUE(LogMentions(L"Font 'fonts/missing': 'fonts/missing.fnt' cannot be opened"));
}

TEST_F(BMFontTest, LengthsMustStayFiniteOnceScaled)
{
    struct Case
    {
        const char* what;
        Replacements replacements;
        float scale;
        const wchar_t* logged; ///< null: the descriptor parses
    };
    // clang-format off
    const Case cases[] = {
        {"the largest advance, unscaled", {{"xadvance=\"10\"", "xadvance=\"3e38\""}}, 1.0f, nullptr},
        {"the largest advance, doubled", {{"xadvance=\"10\"", "xadvance=\"3e38\""}}, 2.0f,
         L"\"char\" attribute \"xadvance\" is \"3e38\", not a number that stays finite when scaled"},
        {"a size doubled", {{"size=\"20\"", "size=\"-3e38\""}}, 2.0f, L"\"size\" is \"-3e38\""},
        {"a base doubled", {{"base=\"16\"", "base=\"2e38\""}}, 2.0f, L"\"base\" is \"2e38\""},
        {"a kerning amount doubled", {{"amount=\"-5\"", "amount=\"3e38\""}}, 2.0f, L"\"amount\" is \"3e38\""},
        {"an advance beyond float", {{"xadvance=\"10\"", "xadvance=\"1e39\""}}, 1.0f, L"\"xadvance\" is \"1e39\""},
    };
    // clang-format on
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        ClearLog();
        render::BMFontDescriptor descriptor;
        const OBResultEnum result = descriptor.Parse(Replaced(Descriptor(), c.replacements), c.scale, L"scaled");
        if (c.logged == nullptr)
        {
            EXPECT_EQ(result, OB_OK);
            continue;
        }
        EXPECT_EQ(result, OB_FAIL);
        EXPECT_TRUE(LogMentions(c.logged));
    }
}

} // namespace
