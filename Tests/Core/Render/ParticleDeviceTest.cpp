#include "Core/Render/Graphics.h"
#include "Core/Render/ParticleEmitter.h"
#include "Core/Render/ParticleSystem.h"
#include "Core/Render/PrimitiveType.h"
#include "Platform/Magic/Magic.h"
#include "Platform/Magic/Writer.h"
#include "Tests/Support/CurrentDirectoryGuard.h"
#include "Tests/Support/DeviceFixture.h"
#include "Tests/Support/ImageFixtures.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/ParticleDescriptions.h"
#include "Tests/Support/RecordedFrame.h"
#include "Tests/Support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace
{

using test::particles::Effect;
using test::particles::MakeEmitter;
using test::particles::Quarter;

/// The particle draws of one effect as a recording backend queues them, replayed on the
/// stand-in device: a red particle of 8 pixels drawn normally and a green one of 16 pixels drawn
/// additively over it, both at (16, 16).
class ParticleDeviceTest : public test::DeviceTest
{
protected:
    /// Records the frame that draws the effect and replays its blend modes and indexed draws.
    void DrawEffect()
    {
        test::TempFolder folder;
        test::CurrentDirectoryGuard guard(folder.Path());
        test::LogCapture log;
        magic::LibraryDesc library;
        library.atlases = {"atlas.png"};
        library.entries = {Effect("glow", MakeEmitter({Quarter(8, 0, 0, false), Quarter(16, 0.5f, 0, true)}))};
        const std::vector<std::uint8_t> bytes = magic::WriteParticleFile(library);
        folder.WriteFile("fx/glow.ptc", std::string(bytes.begin(), bytes.end()));
        test::WriteImageFixture(folder, "fx/atlas.png", "picture.png");

        test::RecordingRender recorder;
        ASSERT_EQ(recorder.Start(kSize, kSize), OB_OK);
        render::ParticleSystem* system = render::ParticleSystem::Instance();
        system->SetFolder("fx/");
        system->Load("glow", &recorder);
        auto emitter = system->CreateEmitter("glow");
        ASSERT_NE(emitter, nullptr);
        emitter->SetPosition(16.0f, 16.0f, magic::MAGIC_POSITION_MOVE_PARTICLES);
        emitter->SetState(render::ParticleEmitter::STATE_PLAYING);
        emitter->Update(0.1);
        const std::vector<std::string> hooks =
            test::RecordFrame(recorder, [&](render::Graphics& graphics) { graphics.DrawParticles(emitter.get()); });
        system->ReleaseAtlases();
        Replay(recorder, hooks);
    }

    /// Replays the blend modes and 32-bit indexed draws among hooks with the recorded geometry.
    void Replay(const test::RecordingRender& recorder, const std::vector<std::string>& hooks)
    {
        int draws = 0;
        for (const std::string& hook : hooks)
        {
            std::istringstream words(hook);
            std::string call;
            words >> call;
            if (call == "Blend")
            {
                int mode = 0;
                words >> mode;
                SetBlendMode(mode);
            }
            if (call != "DrawIndexed")
                continue;
            unsigned type = 0, indexSize = 0, first = 0, count = 0, lowest = 0, vertexCount = 0;
            words >> type >> indexSize >> first >> count >> lowest >> vertexCount;
            ASSERT_EQ(type, static_cast<unsigned>(render::PRIMITIVE_TRIANGLE_LIST));
            ASSERT_EQ(indexSize, 4u);
            std::vector<std::uint32_t> indices;
            for (const unsigned index : test::Recorded32Indices(recorder, first, 3 * count))
                indices.push_back(index - lowest);
            const std::vector<render::SVertex2D> vertices = test::Recorded2DVertices(recorder, lowest, vertexCount);
            Draw(test::kFvf2D, sizeof(render::SVertex2D), vertices.data(), vertexCount, d3d9::D3DPT_TRIANGLELIST, count,
                 indices, 4);
            ++draws;
        }
        EXPECT_EQ(draws, 2) << "one draw per list";
    }
};

TEST_F(ParticleDeviceTest, ANormalAndAnAdditiveListLandOnTheirPixels)
{
    static_assert(sizeof(test::Vertex2D) == sizeof(render::SVertex2D));
    const std::vector<std::uint32_t> atlas = test::PicturePixels();
    test::Ref<d3d9::IDirect3DTexture9> texture(MakeTexture(8, 8, d3d9::D3DFMT_A8R8G8B8, atlas.data()));
    UseProgram(d3d9::BuiltinProgram::TexturedMultiply, kSize, kSize, texture.Get());
    ClearTo(kBlack);
    DrawEffect();

    const std::vector<std::uint32_t> pixels = ReadBackBuffer();
    const auto inside = [](unsigned x, unsigned y, unsigned from, unsigned to)
    { return x >= from && x < to && y >= from && y < to; };
    for (unsigned y = 0; y < kSize; ++y)
    {
        for (unsigned x = 0; x < kSize; ++x)
        {
            std::uint32_t expected = kBlack;
            if (inside(x, y, 12, 20))
                expected = 0xFFFFFF00; // red, with green added
            else if (inside(x, y, 8, 24))
                expected = 0xFF00FF00; // green added to black
            const std::uint32_t pixel = pixels[y * kSize + x];
            EXPECT_TRUE(test::ColorNear(pixel, expected, 2)) << x << ", " << y << ": " << test::Hex(pixel);
        }
    }
}

} // namespace
