#include "Core/Animation/AnimData.h"
#include "Core/Data/GameData.h"
#include "Core/Data/GameDataRecord.h"
#include "Core/Data/GameDataSheet.h"
#include "Core/Layer/SceneLWLayer.h"
#include "Core/Math/Vector3.h"
#include "Core/Render/Graphics.h"
#include "Core/Render/Render.h"
#include "Tests/Tools/DataGen/LayoutSheetFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

// Contact sheets of the game screen: the interface layout drawn as the game screen places it,
// over a chapter's background, with chips on the board, a path, filled panels, a spin of the
// slot machine and the fifth-slot purchase.

namespace
{

const char* const kColours[4] = {"red", "blue", "green", "yellow"};
const char* const kBonuses[4] = {"bomb", "lightning", "chain_bomb", "chain_light"};
const char* const kQuestIcons[17] = {"any_chips",   "red_chip", "blue_chip",   "green_chip", "yellow_chip",
                                     "any_figures", "g_figure", "line_figure", "z_figure",   "bomb_figure",
                                     "any_bonus",   "bomb",     "lightning",   "chain_bomb", "chain_light",
                                     "scores",      "slot"};
/// The letter spacing of the quest panel's counters (QuestPanel::kCounterSpacing).
constexpr float kCounterSpacing = -2.0f;

class GameScreenSheetTest : public test::LayoutSheetFixture
{
protected:
    void SetUp() override
    {
        LayoutSheetFixture::SetUp();
        mBackground = resource::ResourceManager::Instance()->Get<animation::AnimData>(L"data/scene/1_bg.scn");
        ASSERT_NE(mBackground.GetAs<animation::AnimData>(), nullptr);
        mBackground.GetAs<animation::AnimData>()->SetRender(GetRender());
        ASSERT_EQ(mBackground->Load(), OB_OK);
        mScene = std::make_unique<layer::SceneLWLayer>();
        ASSERT_EQ(mScene->SetAnimData(mBackground), OB_OK);
        mScene->SetPosition(math::Vector3(512, 384, 0));
        ASSERT_EQ(mScene->SetTime(20), OB_OK);
    }

    void TearDown() override
    {
        // The scene and its meshes' pictures go before the render.
        if (mScene)
            mScene->DeleteChildren(true);
        mScene.reset();
        mBackground.Reset();
        LayoutSheetFixture::TearDown();
    }

    /// The cell centre (column, row) from the layout's corner markers.
    static void Cell(test::LayoutPainter& ui, int column, int row, float& x, float& y)
    {
        const base::Rect first = ui.Rect("field/chips/l_t");
        const base::Rect last = ui.Rect("field/chips/r_b");
        x = std::ceil(static_cast<float>(first.x) +
                      static_cast<float>(last.x - first.x) / 7.0f * static_cast<float>(column));
        y = std::ceil(static_cast<float>(first.y) +
                      static_cast<float>(last.y - first.y) / 7.0f * static_cast<float>(row));
    }

    /// A chip picture (its name) drawn at the cell centre the way the board does: at the centre
    /// moved by the picture's offset from its marker.
    static void Piece(render::Graphics& graphics, test::LayoutPainter& ui, const std::string& picture,
                      const std::string& marker, int column, int row)
    {
        float x = 0, y = 0;
        Cell(ui, column, row, x, y);
        const base::Rect rect = ui.Rect(picture);
        const base::Rect centre = ui.Rect(marker);
        ui.DrawAt(graphics, picture, x + static_cast<float>(rect.x - centre.x),
                  y + static_cast<float>(rect.y - centre.y));
    }

    /// The board: chess board, chips of a fixed pattern, bonus chips, figure squares and a path.
    void Board(render::Graphics& graphics, test::LayoutPainter& ui)
    {
        ui.Draw(graphics, "field/chess/chees");
        // A figure (an I) under the path's first four chips.
        for (int row = 2; row <= 5; ++row)
        {
            float x = 0, y = 0;
            Cell(ui, 2, row, x, y);
            ui.DrawCentred(graphics, "field/figure_chees_1", x, y);
        }
        for (int row = 0; row < 8; ++row)
        {
            for (int column = 0; column < 8; ++column)
            {
                const int colour = column == 2 && row >= 2 && row <= 6 ? 1 : (column * 3 + row * 5 + row / 3) % 4;
                if ((column == 6 && row == 1) || (column == 1 && row == 6) || (column == 5 && row == 5) ||
                    (column == 7 && row == 7))
                {
                    const int kind = (column + row) % 4;
                    Piece(graphics, ui, std::string("field/") + kBonuses[kind],
                          std::string("field/") + kBonuses[kind] + "_c", column, row);
                    continue;
                }
                const std::string name = kColours[colour];
                Piece(graphics, ui, "field/chips/" + name + "_chip", "field/chips/" + name + "_c", column, row);
            }
        }
        // Arrows on the path's segments, rotated as the game rotates them.
        for (int row = 2; row < 6; ++row)
        {
            float px = 0, py = 0, qx = 0, qy = 0;
            Cell(ui, 2, row, px, py);
            Cell(ui, 2, row + 1, qx, qy);
            render::Image* arrow = ui.Picture("field/arrow/arrow");
            graphics.SetColor(math::Color(1, 1, 1, 1));
            auto draw = graphics.DrawImage(arrow);
            draw->SetAlign(2, 2);
            draw.Rotate(std::atan2(qx - px, qy - py)).Translate((px + qx) / 2, (py + qy) / 2);
        }
    }

    /// The figure panel with the fills given (0..3 figures of each type) and the time line with
    /// the share left.
    void RightPanels(render::Graphics& graphics, test::LayoutPainter& ui, const int fills[4], float left,
                     const std::wstring& counter)
    {
        for (int k = 1; k <= 4; ++k)
        {
            const std::string n = std::to_string(k);
            ui.Draw(graphics, "tetris_bonuses/" + n + "/" + n + "_1");
            ui.Draw(graphics, "tetris_bonuses/" + n + "/" + n + "_5", 0, 0, static_cast<float>(fills[k - 1]) / 4.0f);
            ui.Draw(graphics, "tetris_bonuses/figure_" + n + "/teris_empty");
            for (int i = 1; i <= fills[k - 1]; ++i)
                ui.Draw(graphics, "tetris_bonuses/figure_" + n + "/figure_" + n + "_" + std::to_string(i));
        }
        ui.Draw(graphics, "tetris_bonuses/figure_1/chain_light");
        ui.Draw(graphics, "tetris_bonuses/figure_2/lightning");
        ui.Draw(graphics, "tetris_bonuses/figure_3/chain_bomb");
        ui.Draw(graphics, "tetris_bonuses/figure_4/bomb");
        ui.Draw(graphics, "frame/frame_bottom");

        const base::Rect bar = ui.Rect("timer/timer_back");
        const base::Rect marker = ui.Rect("timer/timer_count");
        const float markerY = static_cast<float>(bar.y) + static_cast<float>(bar.h - marker.h) * (1 - left);
        ui.Draw(graphics, "timer/timer_back");
        const float below = markerY - static_cast<float>(bar.y) + static_cast<float>(marker.h) / 2;
        ui.DrawFill(graphics, "timer/timer_effect", 1 - below / static_cast<float>(bar.h));
        ui.DrawAt(graphics, "timer/timer_count", static_cast<float>(marker.x), markerY);
        Text(graphics, 0, counter, static_cast<float>(marker.x) + static_cast<float>(marker.w) / 2,
             markerY + static_cast<float>(marker.h) / 2 - 1, 1, 0, 0, 2, 2);
        ui.Draw(graphics, "frame/frame__up");
    }

    /// The quest panel with up to three quests (kinds and progress texts; a done quest's check).
    void Quests(render::Graphics& graphics, test::LayoutPainter& ui, test::LayoutPainter& icons, const int kinds[3],
                const std::wstring texts[3], int done)
    {
        ui.Draw(graphics, "quests/quests_back");
        for (int i = 1; i <= 3; ++i)
        {
            const std::string prefix = "quests/quest" + std::to_string(i) + "/";
            const base::Rect check = ui.Rect(prefix + "galka");
            const std::string icon = std::string("quest_icon/") + kQuestIcons[kinds[i - 1]];
            const base::Rect iconRect = icons.Rect(icon);
            const float ix = std::ceil(static_cast<float>(check.x) + static_cast<float>(check.w) / 2 -
                                       static_cast<float>(iconRect.w) / 2);
            const float iy = std::ceil(static_cast<float>(check.y) + static_cast<float>(check.h) / 2 -
                                       static_cast<float>(iconRect.h) / 2);
            icons.DrawAt(graphics, icon, ix, iy);
            if (i == done)
            {
                ui.DrawAt(graphics, prefix + "galka",
                          std::ceil(ix + static_cast<float>(iconRect.w) - static_cast<float>(check.w) / 2),
                          std::ceil(iy + static_cast<float>(iconRect.h) - static_cast<float>(check.h) / 2));
                continue;
            }
            // As the game's quest panel: a tight counter; one wider than the straight part of its
            // well shrinks.
            const base::Rect area = ui.Rect(prefix + "90_90");
            const float room = static_cast<float>(area.w) - static_cast<float>(area.h) / 2;
            const float width = TextWidth(0, texts[i - 1], kCounterSpacing);
            Text(graphics, 0, texts[i - 1], static_cast<float>(area.x) + static_cast<float>(area.w) / 2,
                 static_cast<float>(area.y) + static_cast<float>(area.h) / 2, width > room ? room / width : 1.0f, 0, 0,
                 2, 2, kCounterSpacing);
        }
    }

    /// The score panel showing score.
    void Score(render::Graphics& graphics, test::LayoutPainter& ui, const std::wstring& score)
    {
        ui.Draw(graphics, "time_score/score_back");
        const base::Rect area = ui.Rect("time_score/score");
        Text(graphics, 1, score, static_cast<float>(area.x + area.w / 2), static_cast<float>(area.y + area.h / 2), 1, 0,
             0, 2, 2);
    }

    /// The slot machine with its jars filled by fills (0..1) and the purple jar bought or not.
    void SlotMachine(render::Graphics& graphics, test::LayoutPainter& ui, const float fills[4], bool bought)
    {
        ui.Draw(graphics, "slot/frames/frame_5");
        for (int j = 0; j < 4; ++j)
        {
            const std::string c = kColours[j];
            const std::string prefix = "slot/colors/" + c + "/" + c;
            ui.Draw(graphics, prefix + "_back");
            ui.DrawFill(graphics, prefix + "_full", fills[j]);
            if (fills[j] < 1)
                ui.Draw(graphics, prefix + "_gem");
            const int needed = static_cast<int>(std::lround((1 - fills[j]) * 20));
            if (needed >= 1 && needed <= 5)
            {
                const base::Rect gem = ui.Rect(prefix + "_gem_txt");
                Text(graphics, 0, std::to_wstring(needed), static_cast<float>(gem.x + gem.w / 2),
                     static_cast<float>(gem.y + gem.h / 2), 1, 0, 0, 2, 2);
            }
        }
        ui.Draw(graphics, "slot/colors/purple/purple_back");
        if (!bought)
        {
            ui.Draw(graphics, "slot/buy_slot/slot_buy_back");
            ui.Draw(graphics, "slot/buy_slot/slot_buy");
        }
    }

    /// What a game screen shows: panel fills, the time line's share left and counter, quests,
    /// score and jars.
    struct ScreenState
    {
        int figures[4];
        float left;
        std::wstring counter;
        int kinds[3];
        std::wstring texts[3];
        int done;
        std::wstring score;
        float jars[4];
        bool bought;
    };

    /// The whole screen: background, board, panels on both sides.
    void Screen(render::Graphics& graphics, test::LayoutPainter& ui, test::LayoutPainter& icons,
                const ScreenState& state)
    {
        EXPECT_EQ(mScene->Draw(&graphics), OB_OK);
        Board(graphics, ui);
        RightPanels(graphics, ui, state.figures, state.left, state.counter);
        Quests(graphics, ui, icons, state.kinds, state.texts, state.done);
        Score(graphics, ui, state.score);
        SlotMachine(graphics, ui, state.jars, state.bought);
    }

    resource::ResourcePtr mBackground;
    std::unique_ptr<layer::SceneLWLayer> mScene;
};

TEST_F(GameScreenSheetTest, APlayedLevel)
{
    test::LayoutPainter ui("data/gui/interface", GetRender());
    test::LayoutPainter icons("data/gui/quest_icons", GetRender());
    const ScreenState state{
        {1, 3, 0, 2}, 0.6f, L"18", {1, 7, 15}, {L"12/30", L"", L"4250/6000"}, 2, L"12 340", {0.9f, 0.45f, 1.0f, 0.2f},
        false};
    Sheet("game_screen.png",
          [&](render::Graphics& graphics)
          {
              Screen(graphics, ui, icons, state);
              Button(graphics, ui, "menu", false, L"Menu", 1);
              ui.DrawCentred(graphics, "start_end/start_txt_back", 512, 384);
              Text(graphics, 2, L"All quests done!", 512, 379, 1, 0, 0, 2, 2);
          });
    ExpectCleanLog();
}

TEST_F(GameScreenSheetTest, ASpinAndTheFifthSlot)
{
    test::LayoutPainter ui("data/gui/interface", GetRender());
    test::LayoutPainter icons("data/gui/quest_icons", GetRender());
    const ScreenState state{{0, 0, 0, 0}, 0.15f,        L"5", {0, 16, 10}, {L"35/80", L"0/1", L"1/2"}, 0,
                            L"1 234 567", {1, 1, 1, 1}, true};
    static const char* const kReelIcons[4] = {"slot/icons/time_ico", "slot/icons/luck_ico", "slot/icons/score_ico",
                                              "slot/icons/gem_ico"};
    Sheet("game_screen_spin.png",
          [&](render::Graphics& graphics)
          {
              Screen(graphics, ui, icons, state);
              // The reels: windows at each jar's top-left, icons 35 pixels apart, one stopped in the middle.
              ui.Draw(graphics, "slot/frames/middle_frame_5");
              for (int j = 0; j < 5; ++j)
              {
                  const std::string back = j < 4
                                               ? "slot/colors/" + std::string(kColours[j]) + "/" + kColours[j] + "_back"
                                               : "slot/colors/purple/purple_back";
                  const base::Rect jar = ui.Rect(back);
                  const base::Rect window = ui.Rect("slot/slot_back/slot_back");
                  ui.DrawAt(graphics, "slot/slot_back/slot_back", static_cast<float>(jar.x), static_cast<float>(jar.y));
                  const int value = 9 + j * 5;
                  for (int k = value - 1; k <= value + 1; ++k)
                  {
                      const base::Rect icon = ui.Rect(kReelIcons[k & 3]);
                      const float y = static_cast<float>((window.h - icon.h) / 2 + (value - k) * 35);
                      ui.DrawAt(graphics, kReelIcons[k & 3], static_cast<float>(jar.x + (window.w - icon.w) / 2),
                                static_cast<float>(jar.y) + y);
                  }
              }
              Button(graphics, ui, "menu", true, L"Menu", 1);
              // The fifth-slot purchase over the screen, its button hovered.
              ui.Draw(graphics, "slot/frame_back");
              const base::Rect buy = ui.Rect("slot/buy_txt");
              Text(graphics, 0, L"Open a fifth reel for this level: more prizes with every spin!",
                   static_cast<float>(buy.x + buy.w / 2), static_cast<float>(buy.y + buy.h / 2), 1,
                   static_cast<float>(buy.w), 2, 2, 2);
              Button(graphics, ui, "slot/buy", true, L"", 0);
              ui.Draw(graphics, "slot/gem");
              const base::Rect only = ui.Rect("slot/text_on_but");
              const base::Rect cost = ui.Rect("slot/slot_cost");
              Text(graphics, 0, L"Only", static_cast<float>(only.x + only.w / 2),
                   static_cast<float>(only.y + only.h / 2), 0.75f, 0, 0, 2, 2);
              Text(graphics, 0, L"5", static_cast<float>(cost.x + cost.w / 2), static_cast<float>(cost.y + cost.h / 2),
                   0.75f, 0, 0, 2, 2);
              const base::Rect tips = ui.Rect("slot/slot_tips_txt");
              Text(graphics, 0, L"Spend 5 crystals to play with five reels.", static_cast<float>(tips.x + tips.w / 2),
                   static_cast<float>(tips.y + tips.h / 2), 1, static_cast<float>(tips.w), 2, 2, 2);
          });
    ExpectCleanLog();
}

TEST_F(GameScreenSheetTest, EveryQuestIconInItsCell)
{
    test::LayoutPainter icons("data/gui/quest_icons", GetRender());
    test::LayoutPainter cells("data/gui/start_end", GetRender());
    Sheet("quest_icons.png",
          [&](render::Graphics& graphics)
          {
              graphics.SetColor(test::Hex(0xFBEBD0));
              graphics.FillRect(0, 0, 1024, 768);
              const base::Rect cell = cells.Rect("start/cell");
              for (int kind = 0; kind < 17; ++kind)
              {
                  const float x = 16 + static_cast<float>(kind % 6) * 168;
                  const float y = 16 + static_cast<float>(kind / 6) * 250;
                  cells.DrawAt(graphics, "start/cell", x, y);
                  icons.Draw(graphics, std::string("quest_icon/") + kQuestIcons[kind], x, y);
                  Text(graphics, 1, std::to_wstring(kind * 7 % 40 + 1), x + static_cast<float>(cell.w) / 2,
                       y + static_cast<float>(cell.h) * 0.75f, 1, 0, 0, 2, 2);
                  const std::wstring name(kQuestIcons[kind],
                                          kQuestIcons[kind] + std::char_traits<char>::length(kQuestIcons[kind]));
                  Text(graphics, 0, name, x + static_cast<float>(cell.w) / 2, y + static_cast<float>(cell.h) + 14, 0.6f,
                       0, 0, 2, 2);
              }
          });
    ExpectCleanLog();
}

TEST_F(GameScreenSheetTest, TheLongestCounterTheLevelsShowFitsTheStraightPartOfItsWell)
{
    std::unique_ptr<data::GameData> levels;
    ASSERT_EQ(data::LoadGameData(L"levels", levels), OB_OK);
    std::unique_ptr<data::GameDataSheet> sheet;
    ASSERT_EQ(levels->GetSheetById(L"levels", sheet), OB_OK);
    std::unique_ptr<data::GameDataRecord> record;
    ASSERT_EQ(sheet->GetRecords(record), OB_OK);
    std::vector<int> targets;
    for (; record->IsValid(); record->Next())
    {
        for (const char* column :
             {"AA", "A1", "A2", "A3", "A4", "FF", "F1", "F2", "F3", "F4", "BB", "B1", "B2", "B3", "B4", "S1", "C1"})
        {
            int target = 0;
            if (record->HasAttribute(std::wstring(column, column + 2)) &&
                record->ReadInt(std::wstring(column, column + 2), target) == OB_OK && target >= 1)
                targets.push_back(target);
        }
    }
    ASSERT_FALSE(targets.empty());
    // Every counter a quest can show, "progress/target" with progress from 0 to its target.
    std::wstring longest;
    float longestWidth = 0.0f;
    std::map<wchar_t, float> advance;
    for (wchar_t c : std::wstring(L"0123456789/"))
        advance[c] = TextWidth(0, std::wstring(1, c) + L"0", kCounterSpacing) - TextWidth(0, L"0", kCounterSpacing);
    std::sort(targets.begin(), targets.end());
    targets.erase(std::unique(targets.begin(), targets.end()), targets.end());
    for (const int target : targets)
    {
        // The widest progress by its letters' advances, measured as a whole below.
        std::wstring widest;
        float widestAdvance = -1.0f;
        for (int progress = 0; progress <= target; ++progress)
        {
            const std::wstring counter = std::to_wstring(progress) + L"/" + std::to_wstring(target);
            float sum = 0.0f;
            for (const wchar_t c : counter)
                sum += advance[c];
            if (sum > widestAdvance)
            {
                widestAdvance = sum;
                widest = counter;
            }
        }
        if (const float width = TextWidth(0, widest, kCounterSpacing); width > longestWidth)
        {
            longestWidth = width;
            longest = widest;
        }
    }
    test::LayoutPainter ui("data/gui/interface", GetRender());
    for (int i = 1; i <= 3; ++i)
    {
        // As the game's quest panel: the text keeps out of the well's round ends.
        const base::Rect area = ui.Rect("quests/quest" + std::to_string(i) + "/90_90");
        const float room = static_cast<float>(area.w) - static_cast<float>(area.h) / 2;
        EXPECT_LE(longestWidth, room) << "quest " << i << ": " << std::string(longest.begin(), longest.end());
    }
}

} // namespace
