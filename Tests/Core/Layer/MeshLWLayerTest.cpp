#include "Core/Layer/MeshLWLayer.h"
#include "Core/Animation/Mesh.h"
#include "Core/Base/MemoryStream.h"
#include "Core/Math/Transform.h"
#include "Core/Render/Graphics.h"
#include "Core/Render/Image.h"
#include "Core/Render/SVertex2D.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/RecordedFrame.h"
#include "Tests/Support/RecordingTexture.h"
#include "Tools/SceneWriter/ByteSink.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{

using Hooks = std::vector<std::string>;
using render::SVertex2D;

/// A started recording render (800 × 600) with a mesh "quad" of the 10 × 6 picture "pic": the
/// last four of six vertices, the rectangle (0, 0)-(10, 6), in two triangles.
struct Rig
{
    Rig()
    {
        EXPECT_EQ(render.Start(800, 600), OB_OK);
        for (int i = 0; i < 6; ++i)
            vertices.push_back({-1, -1, 0, 1, 0xFFFFFFFFu, 0xFFFFFFFFu, 0, 0});
        vertices[2] = {0, 0, 0, 1, 0xFFFFFFFFu, 0xFFFFFFFFu, 0, 0};
        vertices[3] = {10, 0, 0, 1, 0xFFFFFFFFu, 0xFFFFFFFFu, 1, 0};
        vertices[4] = {10, 6, 0, 1, 0xFFFFFFFFu, 0xFFFFFFFFu, 1, 1};
        vertices[5] = {0, 6, 0, 1, 0xFFFFFFFFu, 0xFFFFFFFFu, 0, 1};
        scenewriter::ByteSink record;
        record.String("quad");
        record.String("pic.png");
        for (const std::uint32_t value : {2u, 4u, 0u, 6u})
            record.U32(value);
        const std::vector<std::uint8_t>& bytes = record.Get();
        base::MemoryStream stream(bytes.data(), static_cast<unsigned>(bytes.size()));
        EXPECT_EQ(mesh.Read(stream, indices, vertices), OB_OK);
        mesh.SetImage(&pic);
    }

    /// Runs one frame around body and returns the hooks.
    Hooks Frame(const std::function<void(render::Graphics&)>& body) { return test::RecordFrame(render, body); }

    test::LogCapture log;
    test::RecordingRender render;
    render::Image pic{std::make_unique<test::RecordingTexture>(&render, "pic", 10, 6)};
    std::vector<SVertex2D> vertices;
    std::vector<std::uint32_t> indices = {3, 4, 5, 3, 5, 6};
    lightwave::Mesh mesh;
};

TEST(MeshLWLayerTest, AMeshDrawsItsTrianglesWithTheLayersTransformColourAndBlending)
{
    struct Case
    {
        const char* name;
        std::function<void(layer::MeshLWLayer&, layer::Layer&)> setUp; // the mesh layer and its parent
        std::string shader;
        int blend;
        unsigned diffuse;
        unsigned specular;
    };
    const Case cases[] = {
        {"plain", [](layer::MeshLWLayer&, layer::Layer&) {}, "mult", 1, 0xFFFFFFFFu, 0x00FFu},
        {"coloured and faded with its parent",
         [](layer::MeshLWLayer& mesh, layer::Layer& parent)
         {
             mesh.SetColor(math::Color(1.0f, 0.5f, 0.0f, 0.25f));
             parent.SetAlpha(0.5f);
         },
         "mult", 1, 0x7FFF7F00u, 0x00FFu},
        {"tinted by half",
         [](layer::MeshLWLayer& mesh, layer::Layer&)
         {
             mesh.SetTinted(true);
             mesh.SetTintAmount(0.5f);
         },
         "tint", 1, 0xFFFFFFFFu, 0x7F80u},
        {"additive", [](layer::MeshLWLayer& mesh, layer::Layer&) { mesh.SetAdditive(true); }, "mult", 2, 0xFFFFFFFFu,
         0x00FFu},
    };
    for (const Case& c : cases)
    {
        Rig rig;
        layer::Layer parent;
        parent.SetPosition(math::Vector3(100, 50, 0));
        auto* mesh = new layer::MeshLWLayer(&rig.mesh);
        mesh->SetScale(math::Vector3(2, 2, 1));
        mesh->SetPosition(math::Vector3(10, 0, -3));
        parent.AddChild(mesh);
        c.setUp(*mesh, parent);

        const Hooks hooks = rig.Frame(
            [&](render::Graphics& graphics)
            {
                graphics.DrawImage(&rig.pic); // four vertices ahead of the mesh's
                EXPECT_EQ(parent.Draw(&graphics), OB_OK);
            });
        const Hooks draws = test::RecordingRender::DrawsOnly(hooks);
        ASSERT_EQ(draws.size(), 2u) << c.name;
        EXPECT_EQ(draws[1], "DrawIndexed 3 4 0 2 4 4") << c.name;
        EXPECT_NE(std::find(hooks.begin(), hooks.end(), "Shader " + c.shader), hooks.end()) << c.name;
        EXPECT_NE(std::find(hooks.begin(), hooks.end(), "Blend " + std::to_string(c.blend)), hooks.end()) << c.name;
        EXPECT_EQ(test::Recorded32Indices(rig.render, 0, 6), (std::vector<unsigned>{4, 5, 6, 4, 6, 7})) << c.name;

        // Scale 2, then (10, 0) inside the parent at (100, 50), then the half-pixel offset.
        const std::vector<SVertex2D> drawn = test::Recorded2DVertices(rig.render, 4, 4);
        const float corners[4][2] = {{109.5f, 49.5f}, {129.5f, 49.5f}, {129.5f, 61.5f}, {109.5f, 61.5f}};
        for (int i = 0; i < 4; ++i)
        {
            EXPECT_FLOAT_EQ(drawn[i].x, corners[i][0]) << c.name << ", corner " << i;
            EXPECT_FLOAT_EQ(drawn[i].y, corners[i][1]) << c.name << ", corner " << i;
            EXPECT_EQ(drawn[i].z, 0.0f) << c.name;
            EXPECT_EQ(drawn[i].w, 1.0f) << c.name;
            EXPECT_EQ(drawn[i].diffuse, c.diffuse) << c.name;
            EXPECT_EQ(drawn[i].specular, c.specular) << c.name;
        }
        EXPECT_EQ(drawn[2].u, 1.0f) << c.name;
        EXPECT_EQ(drawn[2].v, 1.0f) << c.name;
        parent.DeleteChildren(true);
    }
}

TEST(MeshLWLayerTest, TheContextIsPutBackAfterADraw)
{
    Rig rig;
    layer::MeshLWLayer mesh(&rig.mesh);
    mesh.SetTinted(true);
    mesh.SetTintAmount(0.75f);
    mesh.SetColor(math::Color(0.0f, 1.0f, 0.0f, 1.0f));
    math::Transform outer;
    outer.Translate(5, 5, 0);
    rig.Frame(
        [&](render::Graphics& graphics)
        {
            graphics.SetShader(nullptr);
            graphics.SetTransform(&outer);
            graphics.SetTintAmount(0.25f);
            graphics.SetColor(math::Color(0.5f, 0.5f, 0.5f, 0.5f));
            render::ShaderTextured* before = graphics.GetImageShader();
            EXPECT_EQ(mesh.Draw(&graphics), OB_OK);
            EXPECT_EQ(graphics.GetShaderType(), render::Graphics::SHADER_CUSTOM);
            EXPECT_EQ(graphics.GetImageShader(), before);
            EXPECT_EQ(graphics.GetTransform(), &outer);
            EXPECT_EQ(graphics.GetTintAmount(), 0.25f);
            EXPECT_EQ(graphics.GetColor().g, 0.5f);
        });
}

TEST(MeshLWLayerTest, AMeshWithoutPictureOrRoomFailsWithALogLineAndNoMeshDrawsNothing)
{
    Rig rig;
    rig.mesh.SetImage(nullptr);
    layer::MeshLWLayer broken(&rig.mesh);
    layer::MeshLWLayer empty;
    const Hooks hooks = rig.Frame(
        [&](render::Graphics& graphics)
        {
            EXPECT_EQ(broken.Draw(&graphics), OB_FAIL);
            EXPECT_EQ(empty.Draw(&graphics), OB_OK);
            EXPECT_EQ(graphics.GetTransform(), nullptr);
        });
    EXPECT_TRUE(test::RecordingRender::DrawsOnly(hooks).empty());
    EXPECT_TRUE(rig.log.Mentions(L"Mesh 'quad' has no picture"));

    // Outside a frame the caches have no room.
    rig.mesh.SetImage(&rig.pic);
    render::Graphics outside(&rig.render);
    EXPECT_EQ(broken.Draw(&outside), OB_FAIL);
    EXPECT_TRUE(rig.log.Mentions(L"A mesh of 4 vertices and 6 indices finds no room"));
}

} // namespace
