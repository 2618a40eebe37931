#include "Core/Math/Color.h"
#include "Core/Math/Transform.h"
#include "Core/Render/BMFont.h"
#include "Core/Render/ClearFlag.h"
#include "Core/Render/DX9/RenderDX9.h"
#include "Core/Render/Graphics.h"
#include "Core/Render/ParticleEmitter.h"
#include "Core/Render/TextLayout.h"
#include "Tests/Support/DeviceFixture.h"
#include "Tests/Support/DiskFixture.h"
#include "Tests/Support/ImageFixtures.h"
#include "Tests/Support/PngFile.h"
#include "Tests/Support/SceneAssets.h"
#include "Tests/Support/TestFiles.h"
#include "Tests/Support/WindowRender.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace
{

constexpr unsigned kWidth = 128;
constexpr unsigned kHeight = 96;

// Colours whose channels are 0, 0.25 or 1, so that packing them (truncating) is exact.
constexpr std::uint32_t kBackground = 0xFF3F3F3F; // (0.25, 0.25, 0.25)
constexpr std::uint32_t kRed = 0xFFFF0000;
constexpr std::uint32_t kMagenta = 0xFFFF00FF;
constexpr std::uint32_t kYellow = 0xFFFFFF00;

const math::Color kBackgroundColor(0.25f, 0.25f, 0.25f, 1.0f);
const math::Color kWhiteColor(1.0f, 1.0f, 1.0f, 1.0f);
const math::Color kBlueColor(0.0f, 0.0f, 1.0f, 1.0f);
const math::Color kMagentaColor(1.0f, 0.0f, 1.0f, 1.0f);
const math::Color kYellowColor(1.0f, 1.0f, 0.0f, 1.0f);

/// Where the frame puts things (see DrawScene).
constexpr int kTranslatedX = 12;
constexpr int kRotatedX = 24, kRotatedY = 8;
constexpr int kScaledX = 36;
constexpr int kTintedX = 56;
constexpr float kTintAmount = 0.75f; // green 191 weights the colour, blue 64 the texture
constexpr int kRectX = 68, kRectY = 2, kRectWidth = 10, kRectHeight = 6;
constexpr int kTextX = 8, kTextY = 24;
constexpr int kEmitterX = 40, kEmitterY = 80;
constexpr double kEffectAge = 0.35; // three sparks and three glows, born at 100, 200 and 300 ms

/// Two lines aligned right; "B" after "A" is kerned by -1, which narrows the first line.
const std::wstring kText = L"AB\nBA B";

/// What one pixel of the frame should be, and which element put it there.
struct Expected
{
    std::uint32_t colour = kBackground;
    int tolerance = 0; ///< per channel; only where filtering mixes texels
    const char* element = "background";
};

/// One frame through a drawing context on a RenderDX9 in a window of the Win32 stand-in, with
/// the pictures, font and effect of SceneAssets: the back buffer is compared pixel by pixel with
/// what each draw must produce, and written to a PNG under the build folder.
class WholeFrameTest : public test::DiskFixture
{
protected:
    void SetUp() override
    {
        DiskFixture::SetUp();
        mScreen = std::make_unique<test::WindowRender>();
        ASSERT_EQ(mScreen->Start(kWidth, kHeight), OB_OK);
        ASSERT_EQ(mAssets.Load(mFolder, mScreen->GetRender()), OB_OK);
    }

    void TearDown() override
    {
        mAssets.Release();
        mScreen.reset();
        DiskFixture::TearDown();
    }

    /// The frame: the picture as it is, translated, turned a quarter, doubled and tinted in a
    /// row, a filled rectangle, two lines of text, the sparks.
    void DrawScene(render::Graphics& graphics, render::ParticleEmitter* sparks)
    {
        graphics.Clear(render::CLEAR_TARGET, kBackgroundColor, 1.0f, 0);
        render::Image* picture = mAssets.GetPicture();
        graphics.DrawImage(picture);
        graphics.DrawImage(picture).Translate(kTranslatedX, 0);
        graphics.DrawImage(picture).Rotate(std::numbers::pi_v<float> / 2).Translate(kRotatedX, kRotatedY);
        graphics.DrawImage(picture).Scale(2, 2).Translate(kScaledX, 0);

        graphics.SetShaderType(render::Graphics::SHADER_TEXTURED_TINT);
        graphics.SetTintAmount(kTintAmount);
        graphics.SetColor(kBlueColor);
        graphics.DrawImage(picture).Translate(kTintedX, 0);
        graphics.SetShaderType(render::Graphics::SHADER_TEXTURED_MULT);
        graphics.SetTintAmount(0.0f);

        graphics.SetColor(kMagentaColor);
        graphics.FillRect(kRectX, kRectY, kRectWidth, kRectHeight);

        graphics.SetColor(kYellowColor);
        graphics.SetFont(mAssets.GetFont());
        math::Transform place;
        place.Translate(kTextX, kTextY, 0);
        graphics.SetTransform(&place);
        {
            auto text = graphics.DrawText(kText);
            render::TextLayout layout;
            layout.lineAlign = 1;
            text->SetLayout(layout);
        }
        graphics.SetTransform(nullptr);

        graphics.SetColor(kWhiteColor);
        graphics.DrawParticles(sparks);
    }

    /// The whole frame as the draws must make it.
    static std::vector<Expected> ExpectedFrame()
    {
        std::vector<Expected> frame(kWidth * kHeight);
        const auto set = [&frame](int x, int y, std::uint32_t colour, const char* element, int tolerance = 0)
        {
            ASSERT_TRUE(x >= 0 && y >= 0 && x < static_cast<int>(kWidth) && y < static_cast<int>(kHeight));
            frame[static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x)] = {colour, tolerance, element};
        };
        // The picture's texels are opaque or wholly transparent: drawn 1:1 a texel is the pixel.
        const auto over = [](std::uint32_t texel) { return (texel >> 24) == 0 ? kBackground : texel; };
        for (int py = 0; py < 8; ++py)
        {
            for (int px = 0; px < 8; ++px)
            {
                const std::uint32_t texel = test::PicturePixel(static_cast<unsigned>(px), static_cast<unsigned>(py));
                set(px, py, over(texel), "untransformed picture");
                set(kTranslatedX + px, py, over(texel), "translated picture");
                // A quarter turn maps (x, y) to (y, -x): the picture's top row becomes its left
                // column, read upwards.
                set(kRotatedX + py, kRotatedY - 1 - px, over(texel), "rotated picture");
                set(kTintedX + px, py, over(Tinted(texel)), "tinted picture");
            }
        }
        for (int y = 0; y < 16; ++y)
        {
            for (int x = 0; x < 16; ++x)
            {
                const auto [colour, mixed] = Doubled(x, y);
                set(kScaledX + x, y, colour, "scaled picture", mixed ? 3 : 0);
            }
        }
        for (int y = kRectY; y < kRectY + kRectHeight; ++y)
        {
            for (int x = kRectX; x < kRectX + kRectWidth; ++x)
                set(x, y, kMagenta, "rectangle");
        }
        ExpectText(set);
        ExpectSparks(set);
        return frame;
    }

    /// Texel of the picture drawn with the tint shader in blue at kTintAmount: texel × 64/255 +
    /// blue × 191/255, with the texel's alpha.
    static std::uint32_t Tinted(std::uint32_t texel)
    {
        const auto channel = [texel](int shift) { return ((texel >> shift) & 0xFF) == 0xFF ? 64u : 0u; };
        return (texel & 0xFF000000u) | channel(16) << 16 | channel(8) << 8 | std::min(channel(0) + 191u, 255u);
    }

    /// Pixel (x, y) of the picture drawn twice its size: the texels around (x + 0.5) / 2 − 0.5,
    /// mixed bilinearly (clamped at the edges), over the background; mixed is true when the
    /// texels differ (and rounding may differ by a step or two).
    static std::pair<std::uint32_t, bool> Doubled(int x, int y)
    {
        const auto taps = [](int i)
        {
            const float s = (static_cast<float>(i) + 0.5f) / 2.0f - 0.5f;
            const int below = static_cast<int>(std::floor(s));
            return std::tuple<int, int, float>(std::clamp(below, 0, 7), std::clamp(below + 1, 0, 7), s - below);
        };
        const auto [x0, x1, fx] = taps(x);
        const auto [y0, y1, fy] = taps(y);
        const std::uint32_t texels[4] = {test::PicturePixel(x0, y0), test::PicturePixel(x1, y0),
                                         test::PicturePixel(x0, y1), test::PicturePixel(x1, y1)};
        const float weights[4] = {(1 - fx) * (1 - fy), fx * (1 - fy), (1 - fx) * fy, fx * fy};
        float mix[4] = {}; // a, r, g, b
        for (int i = 0; i < 4; ++i)
        {
            for (int c = 0; c < 4; ++c)
                mix[c] += weights[i] * static_cast<float>((texels[i] >> (24 - 8 * c)) & 0xFF) / 255.0f;
        }
        std::uint32_t colour = 0xFF000000u;
        for (int c = 1; c < 4; ++c)
        {
            const float background = static_cast<float>((kBackground >> (24 - 8 * c)) & 0xFF) / 255.0f;
            const float value = mix[c] * mix[0] + background * (1.0f - mix[0]);
            colour |= static_cast<std::uint32_t>(std::lround(value * 255.0f)) << (24 - 8 * c);
        }
        const bool mixed = std::any_of(texels + 1, texels + 4, [&](std::uint32_t t) { return t != texels[0]; });
        return {colour, mixed};
    }

    /// The glyphs of kText. The first line is 7 wide (4 + 4 − 1 of kerning), the second 15
    /// (4 + 4 + 3 + 4), so the first starts 8 right of the second; kerning narrows the line but
    /// does not move "B" within it. Lines are 20 apart; a glyph's texels start 2 below the line.
    template <typename Set>
    static void ExpectText(const Set& set)
    {
        struct Placed
        {
            char glyph;
            int x, y;
        };
        const Placed placed[] = {
            {'A', 8, 0}, {'B', 12, 0}, {'B', 0, 20}, {'A', 4, 20}, {'B', 11, 20},
        };
        for (const Placed& p : placed)
        {
            const auto& glyphs = test::SceneAssets::SceneGlyphs();
            const auto shape =
                std::find_if(glyphs.begin(), glyphs.end(), [&](const test::GlyphShape& g) { return g.id == p.glyph; });
            for (std::size_t row = 0; row < shape->rows.size(); ++row)
            {
                for (std::size_t column = 0; column < shape->rows[row].size(); ++column)
                {
                    if (shape->rows[row][column] == 'X')
                        set(kTextX + p.x + static_cast<int>(column), kTextY + p.y + 2 + static_cast<int>(row), kYellow,
                            "text");
                }
            }
        }
    }

    /// The sparks at kEffectAge: three glows on the emitter added together (green saturates),
    /// three red sparks 10, 30 and 50 pixels to its right (ages 50, 150 and 250 ms).
    template <typename Set>
    static void ExpectSparks(const Set& set)
    {
        const auto square = [&set](int centreX, float size, std::uint32_t colour, const char* element)
        {
            const int half = static_cast<int>(size) / 2;
            for (int y = kEmitterY - half; y < kEmitterY + half; ++y)
            {
                for (int x = centreX - half; x < centreX + half; ++x)
                    set(x, y, colour, element);
            }
        };
        square(kEmitterX, test::kGlowSize, (kBackground & 0xFFFF00FFu) | 0x0000FF00u, "glow");
        for (const int age : {50, 150, 250})
            square(kEmitterX + static_cast<int>(test::kSparkSpeed) * age / 1000, test::kSparkSize, kRed, "spark");
    }

    /// Every pixel of frame as expected says (the first 20 that are not are listed).
    static void ExpectFrame(const test::SurfacePixels& frame, const std::vector<Expected>& expected)
    {
        int wrong = 0;
        for (unsigned y = 0; y < kHeight; ++y)
        {
            for (unsigned x = 0; x < kWidth; ++x)
            {
                const Expected& e = expected[y * kWidth + x];
                const std::uint32_t pixel = frame.At(x, y);
                if (test::ColorNear(pixel, e.colour, e.tolerance))
                    continue;
                if (++wrong <= 20)
                    ADD_FAILURE() << e.element << " at " << x << ", " << y << ": " << test::Hex(pixel) << ", not "
                                  << test::Hex(e.colour);
            }
        }
        EXPECT_EQ(wrong, 0) << "pixels unlike the draws";
    }

    std::unique_ptr<test::WindowRender> mScreen;
    test::SceneAssets mAssets;
};

TEST_F(WholeFrameTest, EveryDrawLandsOnItsPixels)
{
    const std::unique_ptr<render::ParticleEmitter> sparks =
        test::SceneAssets::CreateSparks(static_cast<float>(kEmitterX), static_cast<float>(kEmitterY), kEffectAge);
    ASSERT_NE(sparks, nullptr);
    const std::vector<Expected> expected = ExpectedFrame();
    // The second frame writes the caches' other buffers and records its state over the first's.
    for (const char* frameName : {"first frame", "second frame"})
    {
        SCOPED_TRACE(frameName);
        ASSERT_EQ(mScreen->Frame([&](render::Graphics& graphics) { DrawScene(graphics, sparks.get()); }), OB_OK);
        const test::SurfacePixels frame = mScreen->ReadBackBuffer();
        ASSERT_EQ(frame.width, kWidth);
        ASSERT_EQ(frame.height, kHeight);
        EXPECT_TRUE(test::WritePng(test::OutputFolder() + "/whole_frame.png", frame.width, frame.height, frame.values));
        ExpectFrame(frame, expected);
    }
}

} // namespace
