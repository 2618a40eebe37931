#include "Core/Math/Transform.h"
#include "Core/Render/BMFont.h"
#include "Core/Render/BufferDoubleCache.h"
#include "Core/Render/DX9/TextureDX9.h"
#include "Core/Render/Graphics.h"
#include "Core/Render/Image.h"
#include "Core/Render/IndexBuffer.h"
#include "Core/Render/SVertex2D.h"
#include "Core/Render/VertexBuffer.h"
#include "Core/Resource/ResourceManager.h"
#include "Tests/Support/CurrentDirectoryGuard.h"
#include "Tests/Support/DeviceFixture.h"
#include "Tests/Support/DeviceTextureRender.h"
#include "Tests/Support/ImageFixtures.h"
#include "Tests/Support/RecordedFrame.h"
#include "Tests/Support/TempFolder.h"
#include "Tests/Support/TestApplication.h"
#include "Tests/Support/TestFiles.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace
{

/// The font fixtures/tiny.fnt, its page made on the stand-in device: a text recorded through a
/// drawing context is drawn there and read back.
class BMFontDeviceTest : public test::DeviceTest
{
protected:
    void SetUp() override
    {
        mGuard.emplace(mFolder.Path());
        test::ResetEngine();
        DeviceTest::SetUp();
        if (HasFatalFailure())
            return;
        mRender.device = mDevice.Get();
        ASSERT_EQ(mRender.Start(kSize, kSize), OB_OK);
    }

    void TearDown() override
    {
        mFont.Reset();
        test::ResetEngine();
        DeviceTest::TearDown();
        mGuard.reset();
    }

    /// The back buffer as one letter per pixel: "." black, "R" red, "G" green, "B" blue, "?" else.
    std::vector<std::string> Letters()
    {
        const std::vector<std::uint32_t> pixels = ReadBackBuffer();
        const std::pair<std::uint32_t, char> known[] = {
            {kBlack, '.'}, {0xFFFF0000, 'R'}, {0xFF00FF00, 'G'}, {0xFF0000FF, 'B'}};
        std::vector<std::string> rows(kSize, std::string(kSize, '?'));
        for (unsigned y = 0; y < kSize; ++y)
        {
            for (unsigned x = 0; x < kSize; ++x)
            {
                for (const auto& [color, letter] : known)
                {
                    if (test::ColorNear(pixels[y * kSize + x], color, 2))
                        rows[y][x] = letter;
                }
            }
        }
        return rows;
    }

    test::TempFolder mFolder;
    std::optional<test::CurrentDirectoryGuard> mGuard;
    test::DeviceTextureRender mRender;
    resource::ResourcePtr mFont;
};

TEST_F(BMFontDeviceTest, ATextLandsOnThePixelsItsGlyphsCover)
{
    mFolder.WriteFile("fonts/tiny.fnt", test::ReadTestFile("Core/Render/fixtures/tiny.fnt"));
    test::WriteImageFixture(mFolder, "fonts/tiny.png", "tiny.png");
    mFont = resource::ResourceManager::Instance()->Get<render::BMFont>(L"fonts/tiny");
    auto* font = mFont.GetAs<render::BMFont>();
    font->SetRender(&mRender);
    ASSERT_EQ(font->Load(), OB_OK);

    // "A" (advance 4) and "B" (advance 3, 1 right of the pen), a space of 2, lines 6 apart, every
    // glyph 1 below the line's top; the text placed at (5, 3).
    const std::wstring text = L"AB A\nB";
    math::Transform place;
    place.Translate(5, 3, 0);
    ASSERT_TRUE(mRender.BeginFrame());
    ASSERT_EQ(mRender.BeginScene(), OB_OK);
    {
        render::Graphics graphics(&mRender);
        graphics.SetFont(font);
        graphics.SetTransform(&place);
        graphics.DrawText(text);
    }
    ASSERT_EQ(mRender.EndScene(), OB_OK);
    ASSERT_EQ(mRender.ExecuteCommandBuffer(), OB_OK);
    ASSERT_EQ(test::RecordingRender::DrawsOnly(mRender.TakeHooks()),
              std::vector<std::string>({"DrawIndexed 3 2 0 8 0 16"}));

    // The recorded quads, drawn on the device as the replay would draw them.
    std::vector<test::Vertex2D> vertices(16);
    const std::vector<render::SVertex2D> recorded = test::Recorded2DVertices(mRender, 0, 16);
    std::memcpy(vertices.data(), recorded.data(), vertices.size() * sizeof(test::Vertex2D));
    const std::vector<unsigned short> words = test::Recorded16Indices(mRender, 0, 24);
    const std::vector<std::uint32_t> indices(words.begin(), words.end());
    const auto* page = static_cast<render::TextureDX9*>(font->GetPage(0)->GetTexture());
    ClearTo(kBlack);
    SetBlendMode(1);
    UseProgram(d3d9::BuiltinProgram::TexturedMultiply, kSize, kSize, page->GetDeviceTexture());
    Draw(test::kFvf2D, sizeof(test::Vertex2D), vertices.data(), 16, d3d9::D3DPT_TRIANGLELIST, 8, indices);

    std::vector<std::string> expected(kSize, std::string(kSize, '.'));
    expected[4] = ".....RRR..BG..RRR...............";
    expected[5] = ".....R.R..GG..R.R...............";
    expected[6] = ".....RRR..GG..RRR...............";
    expected[7] = ".....RRR..GG..RRR...............";
    expected[10] = "......BG........................";
    expected[11] = "......GG........................";
    expected[12] = "......GG........................";
    expected[13] = "......GG........................";
    EXPECT_EQ(Letters(), expected);
}

} // namespace
