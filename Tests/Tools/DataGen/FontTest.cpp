#include "Core/Render/BMFont.h"
#include "Core/Render/Image.h"
#include "Core/Resource/ResourceManager.h"
#include "Tests/Tools/DataGen/DataFixture.h"

#include <gtest/gtest.h>

namespace
{

class FontTest : public test::DataRenderFixture
{
};

TEST_F(FontTest, TheThreeFontsLoadWithTheirPagesAndKerning)
{
    const std::pair<const wchar_t*, float> fonts[] = {
        {L"data/font/24", 24}, {L"data/font/32", 32}, {L"data/font/42", 42}};
    for (const auto& [name, size] : fonts)
    {
        SCOPED_TRACE(std::string(name, name + wcslen(name)));
        resource::ResourcePtr handle = resource::ResourceManager::Instance()->Get<render::BMFont>(name);
        auto* font = handle.GetAs<render::BMFont>();
        ASSERT_NE(font, nullptr);
        font->SetRender(GetRender());
        ASSERT_EQ(font->Load(), OB_OK);
        EXPECT_EQ(font->GetSize(), size);
        ASSERT_NE(font->GetPage(0), nullptr);
        // Latin-1 whole, and the face's kerning: "V" after "A" moves closer.
        for (unsigned short c = 0x20; c <= 0xFF; ++c)
            EXPECT_TRUE((c >= 0x7F && c < 0xA0) || font->HasGlyph(c)) << "U+" << c;
        const render::BMFontGlyph* v = font->FindGlyph(L'V');
        ASSERT_NE(v, nullptr);
        ASSERT_EQ(v->kerning.count(L'A'), 1u);
        EXPECT_LT(v->kerning.at(L'A'), 0.0f);
        // Capitals sit inside the line box: a line of "H" measures the font's size high.
        float measured[2] = {};
        ASSERT_EQ(font->RenderText(nullptr, nullptr, L"Hg", render::TextLayout(), measured), OB_OK);
        EXPECT_EQ(measured[1], size);
        const render::BMFontGlyph* h = font->FindGlyph(L'H');
        EXPECT_GE(h->yOffset, 0.0f);
        EXPECT_LE(h->yOffset + h->height, size + 2.0f);
    }
    ExpectCleanLog();
}

} // namespace
