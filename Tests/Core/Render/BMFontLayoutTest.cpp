#include "Core/Math/Transform.h"
#include "Core/Render/BMFont.h"
#include "Core/Render/Graphics.h"
#include "Tests/Support/FontFixture.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace
{

using render::BMFont;
using render::TextLayout;

/// A quad's top-left corner before the half-pixel offset.
struct Corner
{
    float x, y;
    bool operator==(const Corner&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Corner& c)
{
    return out << "(" << c.x << ", " << c.y << ")";
}

/// Laid-out texts in a font whose glyphs have round advances: "a" and "b" 10 ("b" kerned by −5
/// after "a"), "c" 11, "?" 12, space 5, tab 7, "z" 0; every glyph but "z" sits 1 right and 2
/// down of the pen; "p" lies on page 1, the rest on page 0. Size 20: lines are 20 apart.
class BMFontLayoutTest : public test::FontFixture
{
protected:
    void SetUp() override
    {
        FontFixture::SetUp();
        mFont = LoadFont("round", test::MakeFnt({"page0.png", "page1.png"},
                                                {{97, 0, 0, 8, 10, 1, 2, 10},
                                                 {98, 2, 4, 6, 4, 1, 2, 10},
                                                 {99, 0, 0, 8, 10, 1, 2, 11},
                                                 {63, 0, 0, 8, 10, 1, 2, 12},
                                                 {32, 0, 0, 0, 0, 0, 0, 5},
                                                 {9, 0, 0, 0, 0, 0, 0, 7},
                                                 {122, 0, 0, 4, 4, 0, 0, 0},
                                                 {112, 0, 0, 8, 1, 1, 2, 10, 1}},
                                                {{97, 98, -5}}));
        ASSERT_NE(mFont, nullptr);
    }

    /// Draws text with layout (and the vertical offset) at the origin: the corners of the quads
    /// drawn, in order. The draws must cover exactly the quads written.
    std::vector<Corner> Draw(const std::wstring& text, const TextLayout& layout)
    {
        const std::vector<std::string> hooks = Frame(
            [&](render::Graphics& graphics)
            {
                graphics.SetFont(mFont);
                auto param = graphics.DrawText(text);
                param->SetLayout(layout);
            });
        unsigned drawn = 0;
        for (const std::string& draw : test::RecordingRender::DrawsOnly(hooks))
        {
            std::istringstream words(draw);
            std::string name;
            unsigned type = 0, indexSize = 0, first = 0, count = 0, lowest = 0, vertices = 0;
            words >> name >> type >> indexSize >> first >> count >> lowest >> vertices;
            EXPECT_EQ(first, 6 * (drawn / 4)) << draw;
            EXPECT_EQ(lowest, drawn) << draw;
            EXPECT_EQ(vertices, 2 * count) << draw;
            drawn += vertices;
        }
        std::vector<Corner> corners;
        const std::vector<render::SVertex2D> vertices = Vertices(0, drawn);
        for (unsigned v = 0; v < drawn; v += 4)
            corners.push_back({vertices[v].x + 0.5f, vertices[v].y + 0.5f});
        return corners;
    }

    BMFont* mFont = nullptr;
};

/// A layout with a wrap width, an alignment and justification choices.
TextLayout Layout(float maxWidth, int align = 0, bool fitWidth = true, bool justifyLetters = true)
{
    TextLayout layout;
    layout.maxWidth = maxWidth;
    layout.lineAlign = align;
    layout.fitWidth = fitWidth;
    layout.justifyLetters = justifyLetters;
    return layout;
}

TEST_F(BMFontLayoutTest, GlyphsLandWhereLinesBreakWrapAndAlign)
{
    TextLayout indented = Layout(30);
    indented.firstLineIndent = 7;
    TextLayout spaced;
    spaced.letterSpacing = 2;
    spaced.lineSpacing = 3;
    TextLayout withFallback;
    withFallback.fallback = '?';
    struct Case
    {
        const char* what;
        std::wstring text;
        TextLayout layout;
        float verticalOffset;
        std::vector<Corner> corners;
        float width, height;
    };
    // clang-format off
    const Case cases[] = {
        {"a line break; kerning in the width only", L"ab\nba", {}, 0, {{1, 2}, {11, 2}, {1, 22}, {11, 22}}, 20, 40},
        {"words wrap at a space", L"aaa aaa", Layout(50), 0,
         {{1, 2}, {11, 2}, {21, 2}, {1, 22}, {11, 22}, {21, 22}}, 30, 40},
        {"a word cut at its second letter", L"aa", Layout(15), 0, {{1, 2}, {1, 22}}, 10, 40},
        {"a word cut at every second letter", L"aaa", Layout(15), 0, {{1, 2}, {1, 22}, {1, 42}}, 10, 60},
        {"a glyph wider than the wrap width", L"a\na", Layout(5), 0, {{1, 2}, {1, 22}}, 10, 40},
        {"a word cut at its third letter", L"aaaa", Layout(25), 0, {{1, 2}, {11, 2}, {1, 22}, {11, 22}}, 20, 40},
        {"kerning keeps a word from wrapping", L"aab", Layout(26), 0, {{1, 2}, {11, 2}, {21, 2}}, 25, 20},
        {"centred in the wrap width", L"aac", Layout(100, 2, false), 0, {{36, 2}, {46, 2}, {56, 2}}, 100, 20},
        {"right-aligned", L"aac", Layout(100, 1, false), 0, {{70, 2}, {80, 2}, {90, 2}}, 100, 20},
        {"justified at the spaces of a wrapped line", L"aa aa aaaa", Layout(50, 3, false), 0,
         {{1, 2}, {11, 2}, {31, 2}, {41, 2}, {1, 22}, {11, 22}, {21, 22}, {31, 22}}, 50, 40},
        {"justified letters of a cut word", L"aaaaaa", Layout(46, 3, false), 0,
         {{1, 2}, {13, 2}, {25, 2}, {37, 2}, {1, 22}, {11, 22}}, 46, 40},
        {"letters not spread", L"aaaaaa", Layout(46, 3, false, false), 0,
         {{1, 2}, {11, 2}, {21, 2}, {31, 2}, {1, 22}, {11, 22}}, 46, 40},
        {"the indent starts a paragraph only", L"aa aa", indented, 0, {{8, 2}, {18, 2}, {1, 22}, {11, 22}}, 27, 40},
        {"letter and line spacing, vertical offset", L"ab\na", spaced, -2, {{1, 0}, {13, 0}, {1, 23}}, 19, 43},
        {"characters the font lacks are skipped", L"a#b", {}, 0, {{1, 2}, {11, 2}}, 20, 20},
        {"the fallback stands in for them", L"a#b", withFallback, 0, {{1, 2}, {11, 2}, {23, 2}}, 32, 20},
        {"tabs and spaces move the pen", L"a\ta  a", {}, 0, {{1, 2}, {18, 2}, {38, 2}}, 47, 20},
        {"a last glyph without advance", L"a\nz", {}, 0, {{1, 2}, {0, 20}}, 10, 40},
        {"a code beyond 16 bits", L"a\U00010061", {}, 0, {{1, 2}}, 10, 20},
        {"spaces only", L"   ", {}, 0, {}, 0, 20},
        {"no text", L"", {}, 0, {}, 0, 20},
    };
    // clang-format on
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        mFont->SetVerticalOffset(c.verticalOffset);
        float size[2] = {-1, -1};
        {
            auto measure = mFont->MeasureText(c.text);
            measure->SetLayout(c.layout);
            measure->SetSizeOut(&size[0], &size[1]);
        }
        EXPECT_EQ(size[0], c.width);
        EXPECT_EQ(size[1], c.height);
        EXPECT_EQ(Draw(c.text, c.layout), c.corners);
    }
}

TEST_F(BMFontLayoutTest, LinesRecordTheirCharactersSpacesAndHowTheyEnded)
{
    struct Line
    {
        std::size_t first, count;
        float width;
        int spaces;
        float indent;
        bool wrapped;
        bool operator==(const Line&) const = default;
    };
    TextLayout indented;
    indented.firstLineIndent = 4;
    struct Case
    {
        const char* what;
        std::wstring text;
        TextLayout layout;
        std::vector<Line> lines;
    };
    // clang-format off
    const Case cases[] = {
        {"a break", L"ab\nca", {}, {{0, 2, 15, 0, 0, false}, {3, 2, 21, 0, 0, false}}},
        {"a break after spaces", L"a  \nb", indented, {{0, 1, 14, 0, 4, false}, {4, 1, 14, 0, 4, false}}},
        {"a wrap at a space", L"aaa aaa", Layout(50), {{0, 3, 30, 0, 0, true}, {4, 3, 30, 0, 0, false}}},
        {"spaces inside a wrapped line", L"aa aa aaaa", Layout(50),
         {{0, 5, 45, 1, 0, true}, {6, 4, 40, 0, 0, false}}},
        {"a cut at the second letter", L"aa", Layout(15), {{0, 1, 10, 0, 0, true}, {1, 1, 10, 0, 0, false}}},
        {"leading spaces are in a cut line's width", L" aa", Layout(12),
         {{0, 1, 5, 0, 0, true}, {1, 1, 10, 0, 0, true}, {2, 1, 10, 0, 0, false}}},
    };
    // clang-format on
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        BMFont::TextLines lines;
        mFont->LayoutLines(c.text, c.layout, nullptr, lines);
        std::vector<Line> laid;
        for (std::size_t l = 0; l < lines.Size(); ++l)
        {
            const render::TextLine& line = lines[l];
            laid.push_back({line.first, line.count, line.width, line.spaceCount, line.indent, line.wrapped});
        }
        EXPECT_EQ(laid, c.lines);
    }
}

TEST_F(BMFontLayoutTest, EachRunOfGlyphsOnOnePageIsOneDrawOfItsPage)
{
    const std::wstring text = L"bapa";
    math::Transform place;
    place.Translate(100, 50, 0);
    const std::vector<std::string> hooks = Frame(
        [&](render::Graphics& graphics)
        {
            graphics.SetFont(mFont);
            graphics.SetColor({1, 0, 0, 1});
            graphics.SetTintAmount(1);
            graphics.SetTransform(&place);
            auto param = graphics.DrawText(text);
            param->SetAlign(1, 0);
        });
    std::vector<std::string> textured;
    for (const std::string& hook : hooks)
    {
        if (hook.rfind("SetTexture", 0) == 0 || hook.rfind("DrawIndexed", 0) == 0)
            textured.push_back(hook);
    }
    EXPECT_EQ(textured, std::vector<std::string>({"SetTexture TextureSampler tex0", "DrawIndexed 3 2 0 4 0 8",
                                                  "SetTexture TextureSampler tex1", "DrawIndexed 3 2 12 2 8 4",
                                                  "SetTexture TextureSampler tex0", "DrawIndexed 3 2 18 2 12 4"}));

    // Every run is aligned against the whole text (40 wide) and placed by the context.
    const std::vector<render::SVertex2D> v = Vertices(0, 16);
    EXPECT_EQ(Corner({v[0].x + 0.5f, v[0].y + 0.5f}), Corner({61, 52})) << "b";
    EXPECT_EQ(Corner({v[8].x + 0.5f, v[8].y + 0.5f}), Corner({81, 52})) << "p";
    EXPECT_EQ(Corner({v[12].x + 0.5f, v[12].y + 0.5f}), Corner({91, 52})) << "the last a";
    // Texture coordinates of the glyph's rectangle on its page: b on the 8 × 8 page, p on the 8 × 1 one.
    EXPECT_EQ(std::vector<float>({v[0].u, v[0].v, v[2].u, v[2].v}), std::vector<float>({0.25f, 0.5f, 1, 1}));
    EXPECT_EQ(std::vector<float>({v[8].u, v[8].v, v[10].u, v[10].v}), std::vector<float>({0, 0, 1, 1}));
    for (const render::SVertex2D& vertex : v)
    {
        EXPECT_EQ(vertex.diffuse, 0xFFFF0000u);
        EXPECT_EQ(vertex.specular, 0xFF00u);
    }
}

TEST_F(BMFontLayoutTest, TextsBeyondTheInlineRecordsLayOutWhole)
{
    // 1100 lines overflow the 1024 kept in place, 300 page runs the 256.
    std::wstring lines;
    for (int i = 0; i < 1100; ++i)
        lines += L"a\n";
    std::wstring runs;
    for (int i = 0; i < 150; ++i)
        runs += L"ap";
    float height = 0;
    {
        auto measure = mFont->MeasureText(lines);
        measure->SetSizeOut(nullptr, &height);
    }
    EXPECT_EQ(height, 20 + 1099 * 20);
    const std::vector<Corner> corners = Draw(lines, {});
    ASSERT_EQ(corners.size(), 1100u);
    EXPECT_EQ(corners.back(), Corner({1, 2 + 1099 * 20}));

    const std::vector<std::string> hooks = Frame(
        [&](render::Graphics& graphics)
        {
            graphics.SetFont(mFont);
            graphics.DrawText(runs);
        });
    EXPECT_EQ(test::RecordingRender::DrawsOnly(hooks).size(), 300u);
}

} // namespace
