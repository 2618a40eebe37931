#include "Tests/Tools/DataGen/SheetFixture.h"

#include "Core/Math/BoundingBox.h"
#include "Core/Math/Color.h"
#include "Core/Math/Transform.h"
#include "Core/Render/BMFont.h"
#include "Core/Render/Graphics.h"
#include "Core/Render/TextLayout.h"
#include "Tests/Support/PngFile.h"

#include <filesystem>

namespace test
{

math::Color Hex(std::uint32_t rgb)
{
    return math::Color(((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, 1.0f);
}

std::filesystem::path SheetFixture::SheetPath(const std::string& name)
{
    return std::filesystem::path(OB_CONTACT_SHEETS) / name;
}

void SheetFixture::SetUp()
{
    DataRenderFixture::SetUp();
    for (const wchar_t* name : {L"data/font/24", L"data/font/32", L"data/font/42"})
    {
        mFonts.push_back(resource::ResourceManager::Instance()->Get<render::BMFont>(name));
        render::BMFont* font = mFonts.back().GetAs<render::BMFont>();
        ASSERT_NE(font, nullptr);
        font->SetRender(GetRender());
        ASSERT_EQ(font->Load(), OB_OK);
    }
}

void SheetFixture::TearDown()
{
    mFonts.clear();
    DataRenderFixture::TearDown();
}

render::BMFont* SheetFixture::Font(int index) const
{
    return mFonts[static_cast<std::size_t>(index)].GetAs<render::BMFont>();
}

namespace
{

/// The letter spacing the game gives each font.
constexpr float kGameSpacing[] = {-2.0f, -3.0f, -4.0f};

} // namespace

float SheetFixture::TextWidth(int font, const std::wstring& text, std::optional<float> letterSpacing) const
{
    math::BoundingBox box;
    {
        auto measure = Font(font)->MeasureText(text);
        render::TextLayout layout;
        layout.letterSpacing = letterSpacing.value_or(kGameSpacing[font] + 2.0f);
        measure->SetLayout(layout);
        measure->SetBoundsOut(&box);
    }
    return box.max.x - box.min.x;
}

void SheetFixture::Text(render::Graphics& graphics, int font, const std::wstring& text, float x, float y, float scale,
                        float width, int lineAlign, int horizontal, int vertical, std::optional<float> letterSpacing)
{
    math::Transform place;
    place.Scale(scale, scale, 1);
    place.Translate(x, y, 0);
    graphics.SetColor(math::Color(1, 1, 1, 1));
    graphics.SetFont(Font(font));
    graphics.SetTransform(&place);
    {
        auto draw = graphics.DrawText(text);
        render::TextLayout layout;
        layout.letterSpacing = letterSpacing.value_or(kGameSpacing[font] + 2.0f);
        layout.maxWidth = width;
        layout.lineAlign = lineAlign;
        layout.lineSpacing = width > 0.0f ? -5.0f : 0.0f;
        draw->SetLayout(layout);
        draw->SetAlign(horizontal, vertical);
    }
    graphics.SetTransform(nullptr);
}

void SheetFixture::Sheet(const std::string& name, const std::function<void(render::Graphics&)>& body)
{
    ASSERT_EQ(mScreen->Frame(body), OB_OK);
    const SurfacePixels frame = mScreen->ReadBackBuffer();
    const std::filesystem::path path = SheetPath(name);
    EXPECT_TRUE(WritePng(path, frame.width, frame.height, frame.values)) << path;
}

} // namespace test
