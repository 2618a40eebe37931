#include "Core/Math/Color.h"
#include "Core/Render/Graphics.h"
#include "Core/Render/ParticleEmitter.h"
#include "Core/Render/ParticleSystem.h"
#include "Tests/Tools/DataGen/LayoutSheetFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

// Contact sheets of the main menu, the level select and the level start and summary dialogs,
// each drawn as its screen places it.

namespace
{

using Place = test::LayoutSheetFixture::Place;

class MenuSheetTest : public test::LayoutSheetFixture
{
protected:
    /// The main menu as its board draws it, with its background effects run for a while.
    void MainMenu(render::Graphics& graphics, test::LayoutPainter& menu, bool dimmed)
    {
        menu.Draw(graphics, "back/back");
        DrawEffect(graphics, 0);
        menu.Draw(graphics, "back/ground");
        for (std::size_t i = 1; i < mEffects.size(); ++i)
            DrawEffect(graphics, i);
        const float alpha = dimmed ? 0.0f : 1.0f;
        if (alpha > 0)
        {
            Button(graphics, menu, "buttons/play", false, Gui("MenuPlay"), 2);
            Button(graphics, menu, "buttons/profile", true, Gui("MenuProfiles"), 0);
            menu.Draw(graphics, "buttons/name");
            AreaText(graphics, menu, "buttons/player_name", L"Rosalind", 0);
            Button(graphics, menu, "buttons/options", false, Gui("MenuOptions"), 1);
            Button(graphics, menu, "buttons/exit", false, Gui("MenuExit"), 1);
        }
        menu.Draw(graphics, "logo");
        Text(graphics, 0, L"(c) 2026 Vostrel Works. All rights reserved.", 512, 748, 0.5f, 0, 0, 2, 2);
        menu.Draw(graphics, "spell_2");
        menu.Draw(graphics, "spell_1");
    }

    /// Starts the menu's background effects at their places, run on by their pre-run times.
    void StartMenuEffects()
    {
        render::ParticleSystem* system = render::ParticleSystem::Instance();
        system->SetFolder("data/fx/");
        system->Load("fx2.ptc", GetRender());
        const struct
        {
            const char* name;
            float x, y;
            double preRun;
        } effects[] = {{"clouds", 1000, 200, 100}, {"vol_a", 60, 160, 3}, {"fly", 900, 450, 3}, {"fly", 120, 450, 5}};
        for (const auto& effect : effects)
        {
            mEffects.push_back(system->CreateEmitter(effect.name));
            ASSERT_NE(mEffects.back(), nullptr) << effect.name;
            mEffects.back()->SetLoopMode(1);
            mEffects.back()->SetPosition(effect.x, effect.y, 1);
            mEffects.back()->SetState(1);
            mEffects.back()->Update(0);
            mEffects.back()->Update(effect.preRun);
        }
    }

    void DrawEffect(render::Graphics& graphics, std::size_t i)
    {
        if (i >= mEffects.size())
            return;
        graphics.SetColor(math::Color(1, 1, 1, 1));
        graphics.DrawParticles(mEffects[i].get());
    }

    void TearDown() override
    {
        mEffects.clear();
        LayoutSheetFixture::TearDown();
    }

    /// The page of a chapter: picture, title, stars and the 20 level buttons on the template's grid.
    void LevelSelect(render::Graphics& graphics, test::LayoutPainter& ui, int chapter, int open, bool locked)
    {
        ui.Draw(graphics, "back");
        ui.Draw(graphics, "pictures/chapter_" + std::to_string(chapter));
        ui.Draw(graphics, "title");
        AreaText(graphics, ui, "chapter_title", Gui("LevelSelectChapter" + std::to_string(chapter)), 2, Place::Bottom);
        ui.Draw(graphics, "stars");
        AreaText(graphics, ui, "1_60", locked ? L"0/60" : L"41/60", 1, Place::Left);
        Button(graphics, ui, "menu", false, Gui("LevelSelectMainMenu"));
        Button(graphics, ui, "upgrades", true, Gui("LevelSelectUpgrades"));
        Button(graphics, ui, "arrow_left", false);
        Button(graphics, ui, "arrow_right", chapter == 1);
        // The grid, as the dialog computes it from the lock area and the template.
        const base::Rect lock = ui.Rect("lock_back");
        const base::Rect in = ui.Rect("level/in");
        const base::Rect starBack = ui.Rect("level/star_back");
        const float px = std::floor(static_cast<float>(in.w) * 0.5f + static_cast<float>(in.x));
        const float py = std::floor(static_cast<float>(in.h) * 0.5f + static_cast<float>(in.y));
        const float columnStep = (static_cast<float>(lock.x + lock.w) - (px - static_cast<float>(lock.x)) - px) / 6;
        const float buttonHeight = static_cast<float>(starBack.y + starBack.h - in.y);
        const float top = static_cast<float>(in.y);
        const float rowStep =
            (static_cast<float>(lock.y + lock.h) - (top - static_cast<float>(lock.y)) - buttonHeight - top) * 0.5f;
        for (int k = 0; k < 20; ++k)
        {
            const float dx = std::ceil(static_cast<float>(k % 7) * columnStep);
            const float dy = std::ceil(static_cast<float>(k / 7) * rowStep);
            const bool closed = locked || k > open;
            const int stars = closed || k == open ? 0 : 1 + (k * 7 + 3) % 3;
            ui.Draw(graphics, "level/sh", dx, dy);
            ui.Draw(graphics, closed ? "level/locked" : (k == 4 ? "level/ac" : "level/in"), dx, dy);
            Text(graphics, 2, Gui("LevelSelectLevel" + std::to_string(k + 1)), px + dx, py + dy, 1, 0, 0, 2, 2);
            if (closed)
                ui.Draw(graphics, "level/lock", dx, dy);
            ui.Draw(graphics, "level/star_back", dx, dy);
            for (int s = 1; s <= stars; ++s)
                ui.Draw(graphics, "level/star" + std::to_string(s), dx, dy);
        }
        if (locked)
        {
            ui.Draw(graphics, "lock_back");
            AreaText(graphics, ui, "unlock_txt", Gui("LevelSelectLock"), 2, Place::Centre, true);
        }
    }

    /// The shared plate of the level start and summary, with its title: the start centres it on
    /// the title's picture, the summary on its area.
    void StartEndPlate(render::Graphics& graphics, test::LayoutPainter& ui, const std::wstring& title, bool start)
    {
        ui.Draw(graphics, "back");
        ui.Draw(graphics, "title");
        const base::Rect picture = ui.Rect("title");
        if (start)
            Text(graphics, 2, title, static_cast<float>(picture.x) + static_cast<float>(picture.w) / 2,
                 static_cast<float>(picture.y) + static_cast<float>(picture.h) / 2, 1, 0, 2, 2, 2);
        else
            AreaText(graphics, ui, "start/title_txt", title, 2);
    }

    /// count quest cells (cell element cell) of kinds at their final places, with their numbers.
    void QuestCells(render::Graphics& graphics, test::LayoutPainter& ui, test::LayoutPainter& icons,
                    const std::string& cell, const std::vector<std::pair<int, std::wstring>>& quests, int complete)
    {
        static const char* const kIcons[17] = {"any_chips",   "red_chip", "blue_chip",   "green_chip", "yellow_chip",
                                               "any_figures", "g_figure", "line_figure", "z_figure",   "bomb_figure",
                                               "any_bonus",   "bomb",     "lightning",   "chain_bomb", "chain_light",
                                               "scores",      "slot"};
        const base::Rect area = ui.Rect("start/quests");
        const base::Rect c = ui.Rect(cell);
        const int n = static_cast<int>(quests.size());
        const int xs[3][3] = {
            {area.x + (area.w - c.w) / 2, 0, 0},
            {area.x + area.w / 3 - c.w / 2, area.x + 2 * area.w / 3 - c.w / 2, 0},
            {area.x + area.w / 4 - c.w / 2, area.x + (area.w - c.w) / 2, area.x + 3 * area.w / 4 - c.w / 2}};
        for (int i = 0; i < n; ++i)
        {
            const float x = static_cast<float>(xs[n - 1][i]);
            const float y = static_cast<float>(c.y);
            ui.DrawAt(graphics, cell, x, y);
            icons.Draw(graphics, std::string("quest_icon/") + kIcons[quests[static_cast<std::size_t>(i)].first], x, y);
            Text(graphics, 1, quests[static_cast<std::size_t>(i)].second, x + static_cast<float>(c.w) / 2,
                 y + static_cast<float>(c.h) * 0.75f, 1, 0, 0, 2, 2);
            if (i < complete)
            {
                const base::Rect mark = ui.Rect("end/complete");
                ui.DrawAt(graphics, "end/complete", x + static_cast<float>(c.w - mark.w),
                          y + static_cast<float>(c.h - mark.h));
            }
        }
    }

    std::vector<std::unique_ptr<render::ParticleEmitter>> mEffects;
};

TEST_F(MenuSheetTest, MainMenu)
{
    StartMenuEffects();
    test::LayoutPainter menu("data/gui/main_menu", GetRender());
    Sheet("main_menu.png", [&](render::Graphics& graphics) { MainMenu(graphics, menu, false); });
    ExpectCleanLog();
}

TEST_F(MenuSheetTest, LevelSelectOpenAndLocked)
{
    test::LayoutPainter menu("data/gui/main_menu", GetRender());
    test::LayoutPainter ui("data/gui/level_select", GetRender());
    Sheet("level_select.png",
          [&](render::Graphics& graphics)
          {
              MainMenu(graphics, menu, true);
              Dim(graphics);
              LevelSelect(graphics, ui, 1, 13, false);
          });
    Sheet("level_select_locked.png",
          [&](render::Graphics& graphics)
          {
              MainMenu(graphics, menu, true);
              Dim(graphics);
              LevelSelect(graphics, ui, 6, 0, true);
          });
    ExpectCleanLog();
}

TEST_F(MenuSheetTest, EveryChapterPicture)
{
    test::LayoutPainter ui("data/gui/level_select", GetRender());
    Sheet("chapter_pictures.png",
          [&](render::Graphics& graphics)
          {
              graphics.SetColor(test::Hex(0xFBEBD0));
              graphics.FillRect(0, 0, 1024, 768);
              const base::Rect picture = ui.Rect("pictures/chapter_1");
              for (int chapter = 1; chapter <= 8; ++chapter)
              {
                  const float x = 12 + static_cast<float>((chapter - 1) % 2) * 506;
                  const float y = 12 + static_cast<float>((chapter - 1) / 2) * 188;
                  ui.DrawAt(graphics, "pictures/chapter_" + std::to_string(chapter), x, y,
                            490.0f / static_cast<float>(picture.w));
                  Text(graphics, 1, Gui("LevelSelectChapter" + std::to_string(chapter)), x + 245, y + 150, 1, 0, 0, 2,
                       2);
              }
          });
    ExpectCleanLog();
}

TEST_F(MenuSheetTest, LevelStartAndSummary)
{
    test::LayoutPainter menu("data/gui/main_menu", GetRender());
    test::LayoutPainter ui("data/gui/start_end", GetRender());
    test::LayoutPainter icons("data/gui/quest_icons", GetRender());
    Sheet("level_start.png",
          [&](render::Graphics& graphics)
          {
              MainMenu(graphics, menu, true);
              Dim(graphics);
              // A level of three quests, whose description is among the longest.
              StartEndPlate(graphics, ui, Gui("LevelTitle") + L" 6-17", true);
              ui.Draw(graphics, "start/tale");
              AreaText(graphics, ui, "start/level_txt", Gui("Level_6_17_Description"), 1, Place::Centre, true);
              ui.Draw(graphics, "start/quests");
              AreaText(graphics, ui, "start/level_quest", Gui("LevelQuests"), 1);
              QuestCells(graphics, ui, icons, "start/cell", {{0, L"55"}, {4, L"35"}, {9, L"3"}}, 0);
              Button(graphics, ui, "start/menu", false);
              Button(graphics, ui, "start/done", true);
              Button(graphics, ui, "start/upgrades", false);
              AreaText(graphics, ui, "start/upgrades", Gui("LevelSelectUpgrades"), 1);
          });
    Sheet("level_summary.png",
          [&](render::Graphics& graphics)
          {
              MainMenu(graphics, menu, true);
              Dim(graphics);
              StartEndPlate(graphics, ui, Gui("WinnerTitle"), false);
              ui.Draw(graphics, "end/stars");
              const float fills[3] = {1.0f, 1.0f, 3.0f / 7.0f};
              for (int i = 1; i <= 3; ++i)
              {
                  const std::string prefix = "end/star" + std::to_string(i);
                  ui.Draw(graphics, prefix + "/in");
                  ui.DrawFill(graphics, prefix + "/ac", fills[i - 1]);
              }
              ui.Draw(graphics, "end/score");
              AreaText(graphics, ui, "end/score_txt", Gui("SummaryScoreLabel"), 1, Place::Right);
              AreaText(graphics, ui, "end/score_count", L"12340", 1, Place::Left);
              ui.Draw(graphics, "end/gems");
              AreaText(graphics, ui, "end/gems_txt", Gui("SummaryGemsLabel"), 1);
              AreaText(graphics, ui, "end/gems_count", L"15", 1, Place::Left);
              ui.Draw(graphics, "end/goals");
              AreaText(graphics, ui, "end/quests_competed", Gui("SummaryQuestComplete"), 1, Place::Centre, true);
              QuestCells(graphics, ui, icons, "end/cells", {{2, L"30"}, {8, L"2"}}, 1);
              Button(graphics, ui, "end/menu/menu_in", "end/menu/menu_ac", "end/menu/menu_sh", false);
              Button(graphics, ui, "end/restart/restart_in", "end/restart/restart_ac", "end/restart/restart_sh", false);
              Button(graphics, ui, "end/next/next_in", "end/next/next_ac", "end/next/next_sh", true);
          });
    ExpectCleanLog();
}

} // namespace
