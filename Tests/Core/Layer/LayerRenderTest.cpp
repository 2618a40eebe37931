#include "Core/Layer/ImageLayer.h"
#include "Core/Layer/Layer.h"
#include "Core/Layer/ProgressLayer.h"
#include "Core/Layer/TextLayer.h"
#include "Core/Render/Font.h"
#include "Core/Render/Graphics.h"
#include "Core/Render/Image.h"
#include "Core/Render/SVertex2D.h"
#include "Tests/Support/PlainFontFixture.h"
#include "Tests/Support/RecordingTexture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace
{

using layer::Layer;
using Hooks = std::vector<std::string>;

constexpr float kQuarterTurn = std::numbers::pi_v<float> / 2.0f;

/// One drawn quad: its four corners (clockwise from the first, half-pixel offset undone), its
/// colour words.
struct Quad
{
    float corners[8];
    std::uint32_t diffuse = 0xFFFFFFFF;
    std::uint32_t specular = 0xFF; ///< no tint
};

/// Layer trees drawn through a back-buffer context of the recording render: the quads written
/// to the 2D vertex cache and the shader and blend changes recorded. Pictures: "pic" 10 × 6; the
/// font "plain" (see PlainFontFixture).
class LayerRenderTest : public test::PlainFontFixture
{
protected:
    void TearDown() override
    {
        mLayers.clear();
        PlainFontFixture::TearDown();
    }

public: // for the cases' builders
    using PlainFontFixture::mPlain;

    /// A new layer of Kind, kept until the test ends.
    template <typename Kind, typename... Args>
    Kind* Make(Args&&... args)
    {
        auto layer = std::make_unique<Kind>(std::forward<Args>(args)...);
        Kind* made = layer.get();
        mLayers.push_back(std::move(layer));
        return made;
    }

    /// A new image layer showing pic (borrowed), added to parent when given.
    layer::ImageLayer* Picture(Layer* parent = nullptr)
    {
        auto* image = Make<layer::ImageLayer>();
        image->SetImage(&mPic, false);
        if (parent != nullptr)
            parent->AddChild(image);
        return image;
    }

    render::Image mPic{std::make_unique<test::RecordingTexture>(&mRender, "pic", 10, 6)};
    std::vector<std::unique_ptr<Layer>> mLayers;
};

/// The "Shader" and "Blend" lines of hooks, in order.
Hooks StateLines(const Hooks& hooks)
{
    Hooks lines;
    for (const std::string& hook : hooks)
    {
        if (hook.rfind("Shader", 0) == 0 || hook.rfind("Blend", 0) == 0)
            lines.push_back(hook);
    }
    return lines;
}

TEST_F(LayerRenderTest, TreesDrawWithTheirTransformsAlphaColourAndTint)
{
    struct Case
    {
        const char* name;
        std::function<Layer*(LayerRenderTest&)> build; // returns the root
        std::vector<Quad> quads;
        Hooks state;
    };
    const Hooks plain = {"Shader mult", "Blend 1"};
    const Case cases[] = {
        {"an unplaced picture", [](LayerRenderTest& t) { return t.Picture(); }, {{{0, 0, 10, 0, 10, 6, 0, 6}}}, plain},
        {"a picture under a moved and scaled parent",
         [](LayerRenderTest& t)
         {
             auto* parent = t.Make<Layer>();
             parent->SetPosition({100, 50, 0});
             parent->SetScale({2, 2, 1});
             t.Picture(parent)->SetPosition({5, 5, 0});
             return parent;
         },
         {{{110, 60, 130, 60, 130, 72, 110, 72}}},
         plain},
        {"a picture under a turned parent",
         [](LayerRenderTest& t)
         {
             auto* parent = t.Make<Layer>();
             parent->SetPosition({50, 50, 0});
             parent->SetRotation(kQuarterTurn);
             t.Picture(parent)->SetX(10);
             return parent;
         },
         {{{50, 60, 50, 70, 44, 70, 44, 60}}},
         plain},
        {"alpha is inherited",
         [](LayerRenderTest& t)
         {
             auto* parent = t.Make<Layer>();
             parent->SetAlpha(0.5f);
             t.Picture(parent)->SetAlpha(0.5f);
             return parent;
         },
         {{{0, 0, 10, 0, 10, 6, 0, 6}, 0x3FFFFFFF}},
         plain},
        {"the colour multiplies, its fourth value is not the alpha",
         [](LayerRenderTest& t)
         {
             auto* picture = t.Picture();
             picture->SetColor({1.0f, 0.5f, 0.0f, 0.2f});
             return picture;
         },
         {{{0, 0, 10, 0, 10, 6, 0, 6}, 0xFFFF7F00}},
         plain},
        {"tinted",
         [](LayerRenderTest& t)
         {
             auto* picture = t.Picture();
             picture->SetTinted(true);
             picture->SetTintAmount(0.5f);
             picture->SetColor({0.0f, 0.0f, 1.0f, 1.0f});
             return picture;
         },
         {{{0, 0, 10, 0, 10, 6, 0, 6}, 0xFF0000FF, 0x7F80}},
         {"Shader tint", "Blend 1"}},
        {"additive",
         [](LayerRenderTest& t)
         {
             auto* picture = t.Picture();
             picture->SetAdditive(true);
             return picture;
         },
         {{{0, 0, 10, 0, 10, 6, 0, 6}}},
         {"Shader mult", "Blend 2"}},
        {"siblings in order, an invisible one skipped",
         [](LayerRenderTest& t)
         {
             auto* parent = t.Make<Layer>();
             t.Picture(parent)->SetX(1);
             t.Picture(parent)->SetVisible(false);
             t.Picture(parent)->SetX(3);
             return parent;
         },
         {{{1, 0, 11, 0, 11, 6, 1, 6}}, {{3, 0, 13, 0, 13, 6, 3, 6}}},
         plain},
        {"a half-full progress bar shows the lower half, at twice its position",
         [](LayerRenderTest& t)
         {
             auto* bar = t.Make<layer::ProgressLayer>(0u, 10u);
             bar->SetImage(&t.mPic, false);
             bar->SetValue(5);
             bar->SetX(10);
             return bar;
         },
         {{{20, 3, 30, 3, 30, 6, 20, 6}}},
         plain},
        {"an empty progress bar draws nothing",
         [](LayerRenderTest& t)
         {
             auto* bar = t.Make<layer::ProgressLayer>(10u, 20u);
             bar->SetImage(&t.mPic, false);
             return bar;
         },
         {},
         {}},
        {"a text under a moved parent",
         [](LayerRenderTest& t)
         {
             auto* parent = t.Make<Layer>();
             parent->SetPosition({100, 0, 0});
             auto* text = t.Make<layer::TextLayer>(t.mPlain, L"a");
             text->SetPosition({7, 9, 0});
             parent->AddChild(text);
             return parent;
         },
         {{{108, 11, 116, 11, 116, 21, 108, 21}}},
         plain},
        {"a text without a font draws nothing",
         [](LayerRenderTest& t) { return t.Make<layer::TextLayer>(resource::ResourcePtr(), L"a"); },
         {},
         {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        mLayers.clear();
        Layer* root = c.build(*this);
        mRender.MarkRecordedStateLost(); // the frame records every state it needs
        const Hooks hooks = Frame(
            [&](render::Graphics& graphics)
            {
                EXPECT_EQ(root->Draw(&graphics), OB_OK);
                // The context is as it was.
                EXPECT_EQ(graphics.GetTransform(), nullptr);
                EXPECT_EQ(graphics.GetColorWord(), 0xFFFFFFFFu);
                EXPECT_EQ(graphics.GetShaderType(), render::Graphics::SHADER_TEXTURED_MULT);
                EXPECT_EQ(graphics.GetTintAmount(), 0.0f);
                EXPECT_EQ(graphics.GetFont(), nullptr);
            });
        EXPECT_EQ(StateLines(hooks), c.state);
        const unsigned count = static_cast<unsigned>(c.quads.size());
        EXPECT_EQ(test::RecordingRender::DrawsOnly(hooks).size(), count > 0 ? 1u : 0u);
        const std::vector<render::SVertex2D> vertices = Vertices(0, 4 * count);
        for (unsigned q = 0; q < count; ++q)
        {
            const Quad& expected = c.quads[q];
            for (unsigned v = 0; v < 4; ++v)
            {
                const render::SVertex2D& vertex = vertices[4 * q + v];
                EXPECT_NEAR(vertex.x + 0.5f, expected.corners[2 * v], 1e-3f) << "quad " << q << " corner " << v;
                EXPECT_NEAR(vertex.y + 0.5f, expected.corners[2 * v + 1], 1e-3f) << "quad " << q << " corner " << v;
                EXPECT_EQ(vertex.diffuse, expected.diffuse) << "quad " << q;
                EXPECT_EQ(vertex.specular, expected.specular) << "quad " << q;
            }
        }
    }
}

TEST_F(LayerRenderTest, ACustomShaderAndAFontOfTheContextComeBackAfterALayer)
{
    auto* text = Make<layer::TextLayer>(mPlain, L"a");
    render::Font* own = mPlain.GetAs<render::Font>();
    Frame(
        [&](render::Graphics& graphics)
        {
            graphics.SetShader(nullptr); // the custom choice, with the multiply shader
            render::ShaderTextured* custom = graphics.GetImageShader();
            graphics.SetFont(own);
            graphics.SetTintAmount(0.25f);
            text->SetTinted(true);
            EXPECT_EQ(text->Draw(&graphics), OB_OK);
            EXPECT_EQ(graphics.GetShaderType(), render::Graphics::SHADER_CUSTOM);
            EXPECT_EQ(graphics.GetImageShader(), custom);
            EXPECT_EQ(graphics.GetFont(), own);
            EXPECT_EQ(graphics.GetTintAmount(), 0.25f);
        });
}

} // namespace
