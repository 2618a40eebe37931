#include "Tests/Support/FontFixture.h"

#include "Core/Render/BMFont.h"
#include "Core/Render/BufferDoubleCache.h"
#include "Core/Render/Graphics.h"
#include "Core/Render/VertexBuffer.h"
#include "Core/Resource/ResourceManager.h"
#include "Tests/Support/ImageFixtures.h"
#include "Tests/Support/RecordedFrame.h"

#include <algorithm>
#include <cstring>
#include <sstream>

namespace test
{

// ---------------------------------------------------------------------------------------------
// Free functions

std::string MakeFnt(const std::vector<std::string>& pages, const std::vector<FntGlyph>& glyphs,
                    const std::vector<FntKerning>& kernings)
{
    std::ostringstream fnt;
    fnt << "<?xml version=\"1.0\"?>\n<font>\n"
        << "  <info face=\"Test\" size=\"20\" bold=\"0\" italic=\"1\" charset=\"\" unicode=\"1\" stretchH=\"100\""
           " smooth=\"1\" aa=\"2\" padding=\"1,2,3,4\" spacing=\"1.5,2\" outline=\"0\"/>\n"
        << "  <common lineHeight=\"24\" base=\"16\" scaleW=\"8\" scaleH=\"8\" pages=\"" << pages.size()
        << "\" packed=\"0\" alphaChnl=\"0\" redChnl=\"4\" greenChnl=\"4\" blueChnl=\"4\"/>\n  <pages>\n";
    for (std::size_t id = 0; id < pages.size(); ++id)
        fnt << "    <page id=\"" << id << "\" file=\"" << pages[id] << "\"/>\n";
    fnt << "  </pages>\n  <chars count=\"" << glyphs.size() << "\">\n";
    for (const FntGlyph& g : glyphs)
    {
        fnt << "    <char id=\"" << g.id << "\" x=\"" << g.x << "\" y=\"" << g.y << "\" width=\"" << g.width
            << "\" height=\"" << g.height << "\" xoffset=\"" << g.xOffset << "\" yoffset=\"" << g.yOffset
            << "\" xadvance=\"" << g.xAdvance << "\" page=\"" << g.page << "\" chnl=\"15\"/>\n";
    }
    fnt << "  </chars>\n";
    if (!kernings.empty())
    {
        fnt << "  <kernings count=\"" << kernings.size() << "\">\n";
        for (const FntKerning& k : kernings)
            fnt << "    <kerning first=\"" << k.first << "\" second=\"" << k.second << "\" amount=\"" << k.amount
                << "\"/>\n";
        fnt << "  </kernings>\n";
    }
    fnt << "</font>\n";
    return fnt.str();
}

ShapedFont MakeShapedFont(const std::string& pageFile, const std::vector<GlyphShape>& glyphs,
                          const std::vector<FntKerning>& kernings)
{
    ShapedFont font;
    std::vector<FntGlyph> placed;
    unsigned x = 0;
    for (const GlyphShape& g : glyphs)
    {
        const auto width = static_cast<unsigned>(g.rows.empty() ? 0 : g.rows.front().size());
        const auto height = static_cast<unsigned>(g.rows.size());
        placed.push_back(FntGlyph{g.id, static_cast<float>(x), 0.0f, static_cast<float>(width),
                                  static_cast<float>(height), g.xOffset, g.yOffset, g.xAdvance});
        x += width + 1;
        font.pageHeight = std::max(font.pageHeight, height);
    }
    font.pageWidth = std::max(x, 1u);
    font.pageHeight = std::max(font.pageHeight, 1u);
    font.page.assign(static_cast<std::size_t>(font.pageWidth) * font.pageHeight, 0x00000000u);
    for (std::size_t i = 0; i < glyphs.size(); ++i)
    {
        const auto left = static_cast<unsigned>(placed[i].x);
        for (std::size_t row = 0; row < glyphs[i].rows.size(); ++row)
        {
            const std::string& texels = glyphs[i].rows[row];
            for (std::size_t column = 0; column < texels.size(); ++column)
            {
                if (texels[column] == 'X')
                    font.page[row * font.pageWidth + left + column] = 0xFFFFFFFFu;
            }
        }
    }
    font.descriptor = MakeFnt({pageFile}, placed, kernings);
    return font;
}

// ---------------------------------------------------------------------------------------------
// Fixture

void FontFixture::SetUp()
{
    DiskFixture::SetUp();
    WriteImageFixture(mFolder, "fonts/page0.png", "picture.png");
    WriteImageFixture(mFolder, "fonts/page1.png", "alpha_ramp.png");
    ASSERT_EQ(mRender.Start(800, 600), OB_OK);
}

void FontFixture::TearDown()
{
    mFonts.clear();
    DiskFixture::TearDown();
}

render::BMFont* FontFixture::LoadFont(const std::string& name, const std::string& descriptor, OBResultEnum* result)
{
    mFolder.WriteFile("fonts/" + name + ".fnt", descriptor);
    const std::wstring resourceName = L"fonts/" + std::wstring(name.begin(), name.end());
    mFonts.push_back(resource::ResourceManager::Instance()->Get<render::BMFont>(resourceName));
    auto* font = mFonts.back().GetAs<render::BMFont>();
    font->SetRender(&mRender);
    const OBResultEnum loaded = font->Load();
    if (result != nullptr)
        *result = loaded;
    return loaded == OB_OK ? font : nullptr;
}

std::vector<std::string> FontFixture::Frame(const std::function<void(render::Graphics&)>& body)
{
    return RecordFrame(mRender, body);
}

std::vector<render::SVertex2D> FontFixture::Vertices(unsigned first, unsigned count) const
{
    return Recorded2DVertices(mRender, first, count);
}

} // namespace test
