#include "Core/Render/BMFont.h"
#include "Core/Render/Graphics.h"
#include "Tests/Tools/DataGen/LayoutSheetFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

// Contact sheets of the dialogs: the exit question, the pause menu, options, players, the
// tutorial and the upgrade shop, each drawn as the dialog places it over a dimmed screen.

namespace
{

using Place = test::LayoutSheetFixture::Place;

class DialogSheetTest : public test::LayoutSheetFixture
{
protected:
    /// A screen behind the dialog: the main menu's meadow, dimmed.
    void Behind(render::Graphics& graphics, test::LayoutPainter& menu)
    {
        menu.Draw(graphics, "back/back");
        menu.Draw(graphics, "back/ground");
        menu.Draw(graphics, "logo");
        Dim(graphics);
    }

    /// A slider "<prefix>_back", "_bar" up to the knob at value (0..1), "_frame", "_begunok".
    void Slider(render::Graphics& graphics, test::LayoutPainter& ui, const std::string& prefix, float value)
    {
        const base::Rect bar = ui.Rect(prefix + "_bar");
        const base::Rect knob = ui.Rect(prefix + "_begunok");
        const float half = static_cast<float>(knob.w / 2);
        const float minX = static_cast<float>(bar.x) + half;
        const float maxX = minX + static_cast<float>(bar.w - knob.w - 2);
        const float pivot = minX + (maxX - minX) * value;
        ui.Draw(graphics, prefix + "_back");
        ui.DrawLeft(graphics, prefix + "_bar", pivot - static_cast<float>(bar.x));
        ui.Draw(graphics, prefix + "_frame");
        // The knob stands 2 pixels right of its pivot's middle, vertically where laid out.
        ui.DrawAt(graphics, prefix + "_begunok", pivot + 2 - half, static_cast<float>(knob.y));
    }
};

TEST_F(DialogSheetTest, ExitAndPause)
{
    test::LayoutPainter menu("data/gui/main_menu", GetRender());
    test::LayoutPainter exit("data/gui/dialog", GetRender());
    test::LayoutPainter pause("data/gui/ingame_menu", GetRender());
    Sheet("exit_dialog.png",
          [&](render::Graphics& graphics)
          {
              Behind(graphics, menu);
              exit.Draw(graphics, "title");
              AreaText(graphics, exit, "defolt_menu/def_title", Gui("ExitTitle"), 2);
              const base::Rect body = exit.Rect("defolt_menu/def_txt");
              Text(graphics, 2, Gui("ExitText"), static_cast<float>(body.x), static_cast<float>(body.y), 1,
                   static_cast<float>(body.w), 2);
              // The "ac" look is also the plate beneath "in".
              Button(graphics, exit, "buttons/menu/in", "buttons/menu/ac", "buttons/menu/ac", false);
              Button(graphics, exit, "buttons/next/in", "buttons/next/ac", "buttons/next/ac", true);
          });
    Sheet("ingame_menu.png",
          [&](render::Graphics& graphics)
          {
              Behind(graphics, menu);
              pause.Draw(graphics, "ingame_menu/ingame_frame");
              Button(graphics, pause, "ingame_menu/resume", true, Gui("Resume"));
              Button(graphics, pause, "ingame_menu/restart", false, Gui("Restart"));
              Button(graphics, pause, "ingame_menu/main_menu", false, Gui("MainMenu"));
              Slider(graphics, pause, "ingame_menu/sound/sound", 0.5f);
              Slider(graphics, pause, "ingame_menu/music/music", 0.8f);
          });
    ExpectCleanLog();
}

TEST_F(DialogSheetTest, Options)
{
    test::LayoutPainter menu("data/gui/main_menu", GetRender());
    test::LayoutPainter ui("data/gui/options", GetRender());
    Sheet("options.png",
          [&](render::Graphics& graphics)
          {
              Behind(graphics, menu);
              ui.Draw(graphics, "title");
              ui.Draw(graphics, "main_options/quests_2");
              ui.Draw(graphics, "main_options/quests_4");
              AreaText(graphics, ui, "main_options/options_title", Gui("OptionsTitle"), 2);
              AreaText(graphics, ui, "main_options/sound_music", Gui("OptionsSounds"), 1);
              AreaText(graphics, ui, "main_options/window_type", Gui("OptionsWindowType"), 1);
              Slider(graphics, ui, "main_options/sound/sound", 0.3f);
              Slider(graphics, ui, "main_options/music/music", 1.0f);
              // The window switch unselected and hovered, the full-screen switch selected.
              ui.Draw(graphics, "main_options/window/sh");
              ui.Draw(graphics, "main_options/window/ac");
              const base::Rect window = ui.Rect("main_options/window/nonsel");
              const float cx = static_cast<float>(window.x) + static_cast<float>(window.w) / 2;
              const float cy = static_cast<float>(window.y) + static_cast<float>(window.h) / 2;
              const float h = static_cast<float>(Font(0)->GetSize()) - 2;
              Text(graphics, 0, Gui("OptionsWindowMain"), cx, cy - (h + 0.6f * h) / 2, 1, 0, 2, 2, 0);
              Text(graphics, 0, Gui("OptionsWindowAdd"), cx, cy + (h - 0.6f * h) / 2, 0.6f, 0, 2, 2, 0);
              ui.Draw(graphics, "main_options/fullscreen/sh");
              ui.Draw(graphics, "main_options/fullscreen/in");
              const base::Rect full = ui.Rect("main_options/fullscreen/in");
              Text(graphics, 0, Gui("OptionsFullscreen"), static_cast<float>(full.x) + static_cast<float>(full.w) / 2,
                   static_cast<float>(full.y) + static_cast<float>(full.h) / 2, 1, 0, 2, 2, 2);
              Button(graphics, ui, "buttons/menu", false);
          });
    ExpectCleanLog();
}

TEST_F(DialogSheetTest, PlayersInEveryState)
{
    test::LayoutPainter menu("data/gui/main_menu", GetRender());
    test::LayoutPainter ui("data/gui/profile", GetRender());
    Sheet("profiles.png",
          [&](render::Graphics& graphics)
          {
              Behind(graphics, menu);
              ui.Draw(graphics, "title");
              AreaText(graphics, ui, "profile_title", Gui("ProfilesTitle"), 2);
              // Box 1: the current player; 2: another player asked for removal; 3: name entry; 4: empty.
              const float step = 120;
              const auto text = [&](const std::string& area, const std::wstring& value, float dy, int font)
              {
                  const base::Rect r = ui.Rect(area);
                  Text(graphics, font, value, static_cast<float>(r.x + r.w / 2), static_cast<float>(r.y + r.h / 2) + dy,
                       1, 0, 2, 2, 2);
              };
              ui.Draw(graphics, "profiles/profile_ac");
              text("profiles/player_name", L"Rosalind", 0, 1);
              ui.Draw(graphics, "profiles/stars");
              text("profiles/123_160", L"57/480", 0, 0);
              Button(graphics, ui, "profiles/del", false);

              ui.Draw(graphics, "profiles/profile1", 0, step);
              text("profiles/delete_profile", Gui("RemoveProfile"), step, 0);
              ui.Draw(graphics, "profiles/stars", 0, step);
              text("profiles/123_160", L"12/480", step, 0);
              const base::Rect yes = ui.Rect("profiles/done/delete_but");
              const base::Rect done = ui.Rect("profiles/done/in");
              const float yesX = static_cast<float>(yes.x + yes.w / 2 - done.w / 2 - done.x);
              const float yesY = static_cast<float>(yes.y + yes.h / 2 - done.h / 2 - done.y);
              ui.Draw(graphics, "profiles/done/sh", yesX, yesY + step);
              ui.Draw(graphics, "profiles/done/ac", yesX, yesY + step);
              ui.Draw(graphics, "profiles/del/sh", 0, step);
              ui.Draw(graphics, "profiles/del/in", 0, step);

              ui.Draw(graphics, "profiles/profile1", 0, 2 * step);
              text("profiles/type_name", Gui("TypeName"), 2 * step, 0);
              text("profiles/player_name", L"Guest2_", 2 * step, 0);
              ui.Draw(graphics, "profiles/done/sh", 0, 2 * step);
              ui.Draw(graphics, "profiles/done/in", 0, 2 * step);

              ui.Draw(graphics, "profiles/profile2", 0, 3 * step);
              text("profiles/empty", Gui("EmptyProfile"), 3 * step, 0);

              Button(graphics, ui, "buttons/menu", false);
              Button(graphics, ui, "buttons/next", true);
          });
    ExpectCleanLog();
}

TEST_F(DialogSheetTest, TutorialPageAndEveryPicture)
{
    test::LayoutPainter ui("data/gui/tutorial", GetRender());
    test::LayoutPainter game("data/gui/interface", GetRender());
    Sheet("tutorial.png",
          [&](render::Graphics& graphics)
          {
              graphics.SetColor(test::Hex(0x5FB8EE));
              graphics.FillRect(0, 0, 1024, 768);
              game.Draw(graphics, "field/chess/chees");
              ui.Draw(graphics, "title");
              ui.Draw(graphics, "tutor/levels_back");
              ui.Draw(graphics, "tutor/tutor_pics/pic6");
              AreaText(graphics, ui, "tutor/tutor_title", Gui("TutorialTitle"), 2);
              AreaText(graphics, ui, "tutor/step_1_10", Gui("TutorialSteps") + L" 4/6", 1);
              AreaText(graphics, ui, "tutor/tutor_txt", Gui("TutorialDescription_6_2"), 1, Place::Centre, true);
              Button(graphics, ui, "buttons/back", false);
              Button(graphics, ui, "buttons/next", true);
          });
    static const char* const kTexts[10] = {
        "TutorialDescription_1_1", "TutorialDescription_1_2",  "TutorialDescription_2",    "TutorialDescription_5",
        "TutorialDescription_6_1", "TutorialDescription_6_2",  "TutorialDescription_15_1", "TutorialDescription_15_2",
        "TutorialDescription_16",  "TutorialDescription_bonus"};
    Sheet("tutorial_pictures.png",
          [&](render::Graphics& graphics)
          {
              graphics.SetColor(test::Hex(0xFBEBD0));
              graphics.FillRect(0, 0, 1024, 768);
              const base::Rect picture = ui.Rect("tutor/tutor_pics/pic1");
              const float scale = 330.0f / static_cast<float>(picture.w);
              for (int i = 0; i < 10; ++i)
              {
                  const float x = 8 + static_cast<float>(i % 3) * 340;
                  const float y = 6 + static_cast<float>(i / 3) * 190;
                  ui.DrawAt(graphics, "tutor/tutor_pics/pic" + std::to_string(i + 1), x, y, scale);
                  Text(graphics, 0, Gui(kTexts[i]), x + 165, y + static_cast<float>(picture.h) * scale + 4, 0.5f, 640,
                       2, 2, 0);
              }
          });
    ExpectCleanLog();
}

TEST_F(DialogSheetTest, UpgradeShop)
{
    test::LayoutPainter menu("data/gui/main_menu", GetRender());
    test::LayoutPainter ui("data/gui/upgrade", GetRender());
    static const char* const kKinds[7] = {"time", "lightning", "chain_light", "bomb", "chain_bomb", "slot", "luck"};
    Sheet("upgrade.png",
          [&](render::Graphics& graphics)
          {
              Behind(graphics, menu);
              ui.Draw(graphics, "tale");
              AreaText(graphics, ui, "menu_title", Gui("LevelSelectUpgrades"), 2);
              // The carousel with kind 3 in the middle, as the widget places and scales its icons.
              const base::Rect strip = ui.Rect("icons/slide_box");
              const float spacing = static_cast<float>(ui.Rect("tale").w / 4);
              for (int kind = 0; kind < 7; ++kind)
              {
                  const float x = 512 + (static_cast<float>(kind) - 3) * spacing;
                  if (x < static_cast<float>(strip.x) || x > static_cast<float>(strip.x + strip.w))
                      continue;
                  const std::string active = std::string("icons/activ/") + kKinds[kind];
                  const std::string inactive = std::string("icons/inactive/") + kKinds[kind];
                  const base::Rect a = ui.Rect(active);
                  const base::Rect n = ui.Rect(inactive);
                  const float r = static_cast<float>(n.h) / static_cast<float>(a.h);
                  const float pivotY = static_cast<float>(strip.y) + static_cast<float>(a.h) / 2;
                  if (x >= 413 && x <= 611)
                  {
                      ui.DrawCentred(graphics, active, x, pivotY);
                      continue;
                  }
                  const float e = std::clamp(std::abs(x - 512) / 256.0f, 0.0f, 1.0f);
                  const float scale = 1 + (1 - r) * (1 - e);
                  const float alpha = x >= 90 && x <= 255    ? 1 - (256 - x) / 166
                                      : x >= 769 && x <= 934 ? (934 - x) / 166
                                                             : 1;
                  ui.DrawCentred(graphics, inactive, x, pivotY, scale, std::clamp(alpha, 0.0f, 1.0f));
              }
              const base::Rect dots = ui.Rect("pages/pages_back");
              for (int i = -1; i <= 1; ++i)
                  ui.Draw(graphics, "pages/pages_back", static_cast<float>(2 * dots.w * i), 0);
              ui.Draw(graphics, "pages/pages_full", static_cast<float>(2 * dots.w), 0);
              AreaText(graphics, ui, "bonus_title_txt", Gui("LevelSelectBonusTitle3"), 1, Place::Centre, true);
              AreaText(graphics, ui, "bonus_txt", Gui("LevelSelectBonus3_2"), 0, Place::Centre, true);
              ui.Draw(graphics, "level/level_back");
              for (int i = 0; i < 2; ++i)
                  ui.Draw(graphics, "level/full", static_cast<float>(29 * i), 0);
              Button(graphics, ui, "level/plus_in", "level/plus_ac", "level/plus_sh", false);
              AreaText(graphics, ui, "bonus_price_txt", Gui("BonusPriceText"), 0, Place::Centre, true);
              AreaText(graphics, ui, "bonus_cost", L"100", 1, Place::Left);
              ui.Draw(graphics, "price_icon");
              AreaText(graphics, ui, "player_coins_txt", Gui("PlayerCoinsText"), 1);
              AreaText(graphics, ui, "player_coins", L"135", 1);
              Button(graphics, ui, "done", true);
          });
    ExpectCleanLog();
}

} // namespace
