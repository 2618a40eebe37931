#include "Core/Layer/ImageLayer.h"
#include "Core/Layer/ParticlesLayer.h"
#include "Core/Layer/ProgressLayer.h"
#include "Core/Layer/TextLayer.h"
#include "Core/Render/ParticleEmitter.h"
#include "Tests/Support/LayerFrameFixture.h"
#include "Tests/Support/TestFiles.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace
{

constexpr std::uint32_t kRed = 0xFFFF0000;
constexpr std::uint32_t kGreen = 0xFF00FF00;
constexpr std::uint32_t kBlue = 0xFF0000FF;
constexpr std::uint32_t kYellow = 0xFFFFFF00;
constexpr std::uint32_t kBackground = test::LayerFrameFixture::kBackground;

/// One pixel an element must produce.
struct Check
{
    unsigned x, y;
    std::uint32_t colour;
    int tolerance = 0;
};

/// One element of the frame: the layers it adds under the root, and the pixels it must give.
/// Each element keeps to its own part of the frame.
struct Element
{
    const char* name;
    std::function<void(const test::LayerFrameFixture&, layer::Layer& root)> build;
    std::function<std::vector<Check>()> checks;
};

/// A new layer under parent showing the assets' picture (8 × 8: red, green / blue, transparent
/// quadrants).
layer::ImageLayer* Picture(const test::LayerFrameFixture& frame, layer::Layer& parent)
{
    auto* picture = new layer::ImageLayer;
    picture->SetImage(frame.mAssets.GetPicture(), false);
    parent.AddChild(picture);
    return picture;
}

/// The texels "X" of glyph id of the assets' font drawn with its pen at (x, y), in colour.
std::vector<Check> GlyphChecks(char id, unsigned x, unsigned y, std::uint32_t colour)
{
    std::vector<Check> checks;
    for (const test::GlyphShape& shape : test::SceneAssets::SceneGlyphs())
    {
        if (shape.id != id)
            continue;
        for (std::size_t row = 0; row < shape.rows.size(); ++row)
        {
            for (std::size_t column = 0; column < shape.rows[row].size(); ++column)
            {
                const bool inked = shape.rows[row][column] == 'X';
                checks.push_back({x + static_cast<unsigned>(column), y + 2 + static_cast<unsigned>(row),
                                  inked ? colour : kBackground});
            }
        }
    }
    return checks;
}

const Element kElements[] = {
    {"picture at (4, 4)",
     [](const test::LayerFrameFixture& t, layer::Layer& root) {
         Picture(t, root)->SetPosition({4, 4, 0});
     },
     [] {
         return std::vector<Check>{{5, 5, kRed}, {10, 5, kGreen}, {5, 10, kBlue}, {10, 10, kBackground}};
     }},
    {"picture at (2, 2) in a parent at (20, 0) scaled twice",
     [](const test::LayerFrameFixture& t, layer::Layer& root)
     {
         auto* parent = new layer::Layer;
         root.AddChild(parent);
         parent->SetX(20);
         parent->SetScale({2, 2, 1});
         Picture(t, *parent)->SetPosition({2, 2, 0});
     },
     [] {
         return std::vector<Check>{{26, 6, kRed}, {37, 6, kGreen}, {26, 17, kBlue}, {37, 17, kBackground}};
     }},
    {"picture in a half-faded parent",
     [](const test::LayerFrameFixture& t, layer::Layer& root)
     {
         auto* parent = new layer::Layer;
         root.AddChild(parent);
         parent->SetAlpha(0.5f);
         Picture(t, *parent)->SetPosition({48, 4, 0});
     },
     [] {
         return std::vector<Check>{{49, 5, 0xFF9F1F1F, 2}, {54, 10, kBackground}};
     }},
    {"half-full progress bar at (32, 24), drawn at twice its position",
     [](const test::LayerFrameFixture& t, layer::Layer& root)
     {
         auto* bar = new layer::ProgressLayer(0, 2);
         bar->SetImage(t.mAssets.GetPicture(), false);
         bar->SetValue(1);
         bar->SetPosition({32, 24, 0});
         root.AddChild(bar);
     },
     [] {
         return std::vector<Check>{
             {65, 53, kBlue}, {70, 53, kBackground}, {65, 49, kBackground}, {33, 25, kBackground}};
     }},
    {"yellow text \"A\" at (8, 40)",
     [](const test::LayerFrameFixture& /*t*/, layer::Layer& root)
     {
         auto* text = new layer::TextLayer(test::LayerFrameFixture::FontHandle(), L"A");
         text->SetPosition({8, 40, 0});
         text->SetColor({1, 1, 0, 1});
         root.AddChild(text);
     },
     [] { return GlyphChecks('A', 8, 40, kYellow); }},
    {"sparks of an emitter at the origin of a layer at (90, 80)",
     [](const test::LayerFrameFixture& /*t*/, layer::Layer& root)
     {
         auto* particles = new layer::ParticlesLayer;
         particles->SetEmitter(test::SceneAssets::CreateSparks(0, 0, 0.35).release(), true);
         particles->SetPosition({90, 80, 0});
         root.AddChild(particles);
     },
     // The glows add up on the emitter (green saturates); sparks of ages 50 and 150 ms lie 10
     // and 30 pixels to its right.
     [] {
         return std::vector<Check>{{90, 80, 0xFF3FFF3F}, {100, 80, kRed}, {120, 80, kRed}, {90, 70, kBackground}};
     }},
};

/// The pictures, texts, bars and particles of the layer kinds drawn through the whole path: layer
/// tree, drawing context, command buffer, RenderDX9 on the OpenGL stand-in; the frame is left in
/// the build folder as layer_frame.png.
using LayerFrameTest = test::LayerFrameFixture;

TEST_F(LayerFrameTest, EveryKindOfLayerLandsOnItsPixels)
{
    for (const Element& element : kElements)
        element.build(*this, mRoot);
    ASSERT_EQ(DrawFrame(), OB_OK);
    ASSERT_EQ(mFrame.width, kWidth);
    SaveFrame(test::OutputFolder(), "layer_frame.png");
    for (const Element& element : kElements)
    {
        for (const Check& check : element.checks())
            ExpectPixel(check.x, check.y, check.colour, check.tolerance, element.name);
    }
}

} // namespace
