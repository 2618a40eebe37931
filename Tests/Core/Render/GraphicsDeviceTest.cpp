#include "Core/Render/BufferDoubleCache.h"
#include "Core/Render/Graphics.h"
#include "Core/Render/Image.h"
#include "Core/Render/IndexBuffer.h"
#include "Core/Render/SVertex2D.h"
#include "Core/Render/VertexBuffer.h"
#include "Tests/Support/DeviceFixture.h"
#include "Tests/Support/RecordedFrame.h"
#include "Tests/Support/RecordingRender.h"
#include "Tests/Support/RecordingTexture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace
{

using render::Graphics;

/// A pixel of the back buffer.
struct Pixel
{
    unsigned x, y;
    bool operator==(const Pixel&) const = default;
};

/// The quad of a picture of 1 × 8 pixels as a drawing context records it over the recording
/// backend (kSize × kSize, pixel projection), drawn on the stand-in device as the recorded draw
/// would draw it.
class GraphicsDeviceTest : public test::DeviceTest
{
protected:
    /// Records draw on a back-buffer context; quad and indices get the first 2D quad.
    static void Record(const std::function<void(Graphics&, render::Image&)>& draw, std::vector<test::Vertex2D>& quad,
                       std::vector<std::uint32_t>& indices)
    {
        test::RecordingRender recorder;
        ASSERT_EQ(recorder.Start(kSize, kSize), OB_OK);
        render::Image column(std::make_unique<test::RecordingTexture>(&recorder, "column", 1, 8));
        ASSERT_TRUE(recorder.BeginFrame());
        ASSERT_EQ(recorder.BeginScene(), OB_OK);
        {
            Graphics graphics(&recorder);
            draw(graphics, column);
        }
        ASSERT_EQ(recorder.EndScene(), OB_OK);
        const std::vector<render::SVertex2D> vertices = test::Recorded2DVertices(recorder, 0, 4);
        quad.resize(4);
        std::memcpy(quad.data(), vertices.data(), 4 * sizeof(test::Vertex2D));
        const std::vector<unsigned short> words = test::Recorded16Indices(recorder, 0, 6);
        indices.insert(indices.end(), words.begin(), words.end());
    }

    /// The pixels of the back buffer that are not black; each must be white.
    std::vector<Pixel> LitPixels()
    {
        const std::vector<std::uint32_t> pixels = ReadBackBuffer();
        std::vector<Pixel> lit;
        for (unsigned y = 0; y < kSize; ++y)
        {
            for (unsigned x = 0; x < kSize; ++x)
            {
                const std::uint32_t pixel = pixels[y * kSize + x];
                if (pixel == kBlack)
                    continue;
                EXPECT_EQ(pixel, 0xFFFFFFFFu) << x << ", " << y;
                lit.push_back({x, y});
            }
        }
        return lit;
    }
};

TEST_F(GraphicsDeviceTest, AnImageOnePixelWideLandsOnExactlyOneColumn)
{
    static_assert(sizeof(test::Vertex2D) == sizeof(render::SVertex2D));
    struct Case
    {
        const char* name;
        std::function<void(Graphics&, render::Image&)> draw;
        unsigned column;
    };
    const Case cases[] = {
        {"left aligned at 5", [](Graphics& g, render::Image& i) { g.DrawImage(&i).Translate(5, 2); }, 5},
        {"left aligned at 5.25", [](Graphics& g, render::Image& i) { g.DrawImage(&i).Translate(5.25f, 2); }, 5},
        {"right aligned at 5",
         [](Graphics& g, render::Image& i)
         {
             auto image = g.DrawImage(&i);
             image->SetAlign(1, 0);
             image.Translate(5, 2);
         },
         4},
        {"centred at 5",
         [](Graphics& g, render::Image& i)
         {
             auto image = g.DrawImage(&i);
             image->SetAlign(2, 0);
             image.Translate(5, 2);
         },
         4},
        {"through a transform at 9", [](Graphics& g, render::Image& i) { g.DrawImage(&i).Scale(1, 1).Translate(9, 2); },
         9},
    };
    const std::vector<std::uint32_t> white(8, 0xFFFFFFFF);
    test::Ref<d3d9::IDirect3DTexture9> texture(MakeTexture(1, 8, d3d9::D3DFMT_A8R8G8B8, white.data()));
    UseProgram(d3d9::BuiltinProgram::TexturedMultiply, kSize, kSize, texture.Get());
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::vector<test::Vertex2D> quad;
        std::vector<std::uint32_t> indices;
        Record(c.draw, quad, indices);
        ClearTo(kBlack);
        Draw(test::kFvf2D, sizeof(test::Vertex2D), quad.data(), 4, d3d9::D3DPT_TRIANGLELIST, 2, indices);
        std::vector<Pixel> expected;
        for (unsigned y = 2; y < 10; ++y)
            expected.push_back({c.column, y});
        EXPECT_EQ(LitPixels(), expected);
    }
}

} // namespace
