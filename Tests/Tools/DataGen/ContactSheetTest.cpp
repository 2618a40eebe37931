#include "Core/Animation/AnimData.h"
#include "Core/Layer/SceneLWLayer.h"
#include "Core/Math/Color.h"
#include "Core/Math/Transform.h"
#include "Core/Math/Vector3.h"
#include "Core/Render/BMFont.h"
#include "Core/Render/BlendMode.h"
#include "Core/Render/Graphics.h"
#include "Core/Render/Image.h"
#include "Core/Render/ParticleEmitter.h"
#include "Core/Render/ParticleSystem.h"
#include "Core/Render/Render.h"
#include "Core/Render/TextLayout.h"
#include "Core/Resource/ResourceManager.h"
#include "Tests/Support/PngFile.h"
#include "Tests/Tools/DataGen/SheetFixture.h"
#include "Tools/DataGen/ParticleModule.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

// Contact sheets: the data set drawn through the engine's own readers and renderer in the
// offscreen window, written as PNG files under the build folder for a person to look at.

namespace
{

const math::Color kWhite(1, 1, 1, 1);
using test::Hex;

class ContactSheetTest : public test::SheetFixture
{
};

TEST_F(ContactSheetTest, Fonts)
{
    // Each font at its own size, as the game draws it: titles in 42, labels in 32, small print in 24.
    const std::vector<std::pair<int, std::wstring>> lines = {
        {2, L"Well done! Level 1-1"},
        {2, L"ÀÉÎ àéî ß ñ ç ¿¡ × «»"},
        {1, L"The quick brown fox jumps"},
        {1, L"over the lazy dog. 0123456"},
        {1, L"Crème brûlée, naïve façade!"},
        {0, L"Sounds and music / Full screen 12/480"},
        {0, L"Small print: ÆØÅ æøå ÿ ¼ ½ ¾ @ # &"},
    };
    const std::wstring paragraph =
        L"Drag a path across three or more touching chips of one colour, then let go to collect them.";
    Sheet("fonts.png",
          [&](render::Graphics& graphics)
          {
              // The same texts on a light dialog plate (left) and on the sky (right).
              graphics.SetColor(Hex(0xFBEBD0));
              graphics.FillRect(0, 0, 512, 768);
              graphics.SetColor(Hex(0x5FB8EE));
              graphics.FillRect(512, 0, 512, 768);
              for (const float column : {0.0f, 512.0f})
              {
                  float y = 12;
                  for (const auto& [font, line] : lines)
                  {
                      Text(graphics, font, line, column + 12, y);
                      y += Font(font)->GetSize() + 8;
                  }
                  Text(graphics, 1, paragraph, column + 16, y + 16, 1.0f, 480, 2);
              }
          });
    ExpectCleanLog();
}

TEST_F(ContactSheetTest, ParticleEffectsAtThreeMoments)
{
    render::ParticleSystem* system = render::ParticleSystem::Instance();
    system->SetFolder("data/fx/");
    system->Load("fx2.ptc", GetRender());
    const std::vector<std::string> names = datagen::ParticleModule::EffectNames();
    // The effects the game keeps playing are shown looping.
    const std::set<std::string> looped = {"clouds",   "vol_a",     "fly",      "btn_over_2", "star",
                                          "btn_ef_0", "scroll",    "bonus_lg", "bonus_sp",   "meteor",
                                          "sshh",     "scroll_t1", "slot",     "slot_flash", "flash_00"};
    constexpr int kPerSheet = 15;
    constexpr float kCellWidth = 1024.0f / 9.0f;
    constexpr float kCellHeight = 768.0f / 5.0f;
    for (std::size_t first = 0; first < names.size(); first += kPerSheet)
    {
        std::vector<std::unique_ptr<render::ParticleEmitter>> effects;
        std::vector<math::Transform> places;
        std::vector<std::wstring> labels;
        for (std::size_t i = first; i < std::min(names.size(), first + kPerSheet); ++i)
        {
            const std::string& name = names[i];
            const bool menu = name == "clouds" || name == "vol_a" || name == "fly";
            const bool large = menu || name.rfind("blow_", 0) == 0 || name == "bonus_lg";
            const double moments[3] = {menu ? 5.0 : 0.08, menu ? 30.0 : 0.3, menu ? 100.0 : 0.8};
            const float scale = name == "clouds" ? 0.09f : menu ? 0.2f : large ? 0.4f : 0.9f;
            const auto slot = static_cast<int>(i - first);
            for (int m = 0; m < 3; ++m)
            {
                effects.push_back(system->CreateEmitter(name));
                ASSERT_NE(effects.back(), nullptr) << name;
                if (looped.count(name) != 0)
                    effects.back()->SetLoopMode(1);
                effects.back()->SetState(render::ParticleEmitter::STATE_PLAYING);
                effects.back()->Update(moments[m]);
                math::Transform place;
                place.Scale(scale, scale, 1);
                const float column = static_cast<float>((slot % 3) * 3 + m);
                const float x = name == "clouds" ? (column + 0.95f) * kCellWidth : (column + 0.5f) * kCellWidth;
                place.Translate(x, (static_cast<float>(slot / 3) + 0.45f) * kCellHeight, 0);
                places.push_back(place);
                labels.push_back(std::wstring(name.begin(), name.end()) + L" " +
                                 std::to_wstring(static_cast<int>(moments[m] * 1000)) + L"ms");
            }
        }
        Sheet("particles_" + std::to_string(first / kPerSheet + 1) + ".png",
              [&](render::Graphics& graphics)
              {
                  graphics.SetColor(Hex(0x2A2F55));
                  graphics.FillRect(0, 0, 1024, 768);
                  for (std::size_t e = 0; e < effects.size(); ++e)
                  {
                      graphics.SetColor(kWhite);
                      graphics.SetTransform(&places[e]);
                      graphics.DrawParticles(effects[e].get());
                      graphics.SetTransform(nullptr);
                      const float column = static_cast<float>(e % 9);
                      const float row = static_cast<float>((e / 9));
                      Text(graphics, 0, labels[e], column * kCellWidth + 4, (row + 0.86f) * kCellHeight, 0.5f);
                  }
              });
    }
    ExpectCleanLog();
}

TEST_F(ContactSheetTest, BackgroundsAtThreeMoments)
{
    // Each chapter's background as the game screen shows it (placed at the screen's centre), at
    // 0, 20 and 60 seconds, a quarter of its size: four chapters a sheet.
    constexpr unsigned kCell = 4; // pixels of the screen per pixel of the sheet
    const float moments[3] = {0.0f, 20.0f, 60.0f};
    for (int sheet = 0; sheet < 2; ++sheet)
    {
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(768) * 768, 0xFF000000u);
        for (int row = 0; row < 4; ++row)
        {
            const int chapter = sheet * 4 + row + 1;
            resource::ResourcePtr scene = resource::ResourceManager::Instance()->Get<animation::AnimData>(
                L"data/scene/" + std::to_wstring(chapter) + L"_bg.scn");
            ASSERT_NE(scene.GetAs<animation::AnimData>(), nullptr);
            scene.GetAs<animation::AnimData>()->SetRender(GetRender());
            ASSERT_EQ(scene->Load(), OB_OK) << chapter;
            layer::SceneLWLayer background;
            ASSERT_EQ(background.SetAnimData(scene), OB_OK);
            background.SetPosition(math::Vector3(512, 384, 0));
            for (int column = 0; column < 3; ++column)
            {
                ASSERT_EQ(background.SetTime(moments[column]), OB_OK);
                ASSERT_EQ(mScreen->Frame(
                              [&](render::Graphics& graphics)
                              {
                                  EXPECT_EQ(background.Draw(&graphics), OB_OK);
                                  Text(graphics, 1,
                                       std::to_wstring(chapter) + L"_bg " +
                                           std::to_wstring(static_cast<int>(moments[column])) + L" s",
                                       16, 16);
                              }),
                          OB_OK);
                const test::SurfacePixels frame = mScreen->ReadBackBuffer();
                ASSERT_EQ(frame.width, kWidth);
                // Each sheet pixel is the mean of a 4 × 4 block of the screen.
                for (unsigned y = 0; y < kHeight / kCell; ++y)
                {
                    for (unsigned x = 0; x < kWidth / kCell; ++x)
                    {
                        unsigned sums[3] = {};
                        for (unsigned dy = 0; dy < kCell; ++dy)
                        {
                            for (unsigned dx = 0; dx < kCell; ++dx)
                            {
                                const std::uint32_t p = frame.At(x * kCell + dx, y * kCell + dy);
                                for (int c = 0; c < 3; ++c)
                                    sums[c] += (p >> (16 - 8 * c)) & 0xFF;
                            }
                        }
                        std::uint32_t mean = 0xFF000000u;
                        for (int c = 0; c < 3; ++c)
                            mean |= (sums[c] / (kCell * kCell)) << (16 - 8 * c);
                        pixels[(static_cast<std::size_t>(row) * 192 + y) * 768 +
                               static_cast<std::size_t>(column) * 256 + x] = mean;
                    }
                }
            }
            // The object layers belong to the tree, not to the scene layer.
            background.DeleteChildren(true);
        }
        const std::filesystem::path path = SheetPath("backgrounds_" + std::to_string(sheet + 1) + ".png");
        EXPECT_TRUE(test::WritePng(path, 768, 768, pixels)) << path;
    }
    ExpectCleanLog();
}

TEST_F(ContactSheetTest, LogosCursorAndPictures)
{
    render::Render* render = GetRender();
    std::unique_ptr<render::Image> maker, game, cursor, lightning, atlas;
    ASSERT_EQ(render->CreateImage(L"logo/maker", nullptr, maker, nullptr), OB_OK);
    ASSERT_EQ(render->CreateImage(L"logo/game", nullptr, game, nullptr), OB_OK);
    ASSERT_EQ(render->CreateImage(L"data/gui/cursor", nullptr, cursor, nullptr), OB_OK);
    ASSERT_EQ(render->CreateImage(L"data/fx/lightning", nullptr, lightning, nullptr), OB_OK);
    ASSERT_EQ(render->CreateImage(L"data/fx/particles", nullptr, atlas, nullptr), OB_OK);
    const std::string notice = ReadDisk("logo/copyright.txt");
    const std::wstring noticeLine(notice.begin(), notice.end() - 1);
    Sheet("logos.png",
          [&](render::Graphics& graphics)
          {
              graphics.SetColor(Hex(0x2A2F55));
              graphics.FillRect(0, 0, 1024, 768);
              graphics.SetColor(kWhite);
              graphics.DrawImage(maker.get()).Scale(0.5f, 0.5f);
              graphics.DrawImage(game.get()).Scale(0.5f, 0.5f).Translate(512, 0);
              graphics.SetColor(Hex(0x5FB8EE));
              graphics.FillRect(16, 400, 160, 160);
              graphics.SetColor(kWhite);
              graphics.DrawImage(cursor.get()).Scale(4, 4).Translate(32, 416);
              graphics.DrawImage(cursor.get()).Translate(136, 520);
              graphics.DrawImage(atlas.get()).Translate(200, 400);
              graphics.SetBlendMode(render::BLEND_ADDITIVE);
              graphics.DrawImage(lightning.get()).Translate(480, 400);
              graphics.SetBlendMode(render::BLEND_ALPHA);
              Text(graphics, 0, noticeLine, 760, 420, 0.5f);
              Text(graphics, 0, noticeLine, 520, 700, 1.0f);
          });
    ExpectCleanLog();
}

} // namespace
