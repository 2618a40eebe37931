#include "Tests/Tools/DataGen/LayoutCatalogue.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace test
{

namespace
{

/// Collects the elements of one layout.
class Builder
{
public:
    explicit Builder(std::string folder) { mLayout.folder = std::move(folder); }

    Builder& Pictures(std::initializer_list<std::string> names)
    {
        for (const std::string& name : names)
            mLayout.elements.push_back({name, ElementKind::Picture});
        return *this;
    }
    Builder& Areas(std::initializer_list<std::string> names)
    {
        for (const std::string& name : names)
            mLayout.elements.push_back({name, ElementKind::Area});
        return *this;
    }
    /// The three looks of a button under prefix ("<prefix>/in", "ac", "sh").
    Builder& Button(const std::string& prefix) { return Pictures({prefix + "/in", prefix + "/ac", prefix + "/sh"}); }
    /// A slider's four pictures "<prefix>_bar", "_begunok", "_frame", "_back".
    Builder& Slider(const std::string& prefix)
    {
        return Pictures({prefix + "_bar", prefix + "_begunok", prefix + "_frame", prefix + "_back"});
    }
    /// Pictures named by pattern with "#" replaced by first..last.
    Builder& Numbered(const std::string& pattern, int first, int last)
    {
        const std::size_t at = pattern.find('#');
        for (int n = first; n <= last; ++n)
            mLayout.elements.push_back(
                {pattern.substr(0, at) + std::to_string(n) + pattern.substr(at + 1), ElementKind::Picture});
        return *this;
    }

    CatalogueLayout Take() { return std::move(mLayout); }

private:
    CatalogueLayout mLayout;
};

CatalogueLayout Interface()
{
    Builder b("data/gui/interface");
    b.Pictures({"field/chess/chees", "field/arrow/arrow", "start_end/start_txt_back"});
    for (const char* colour : {"red", "blue", "green", "yellow"})
    {
        const std::string c = colour;
        b.Pictures({"field/chips/" + c + "_chip"}).Areas({"field/chips/" + c + "_c"});
        b.Pictures({"slot/colors/" + c + "/" + c + "_back", "slot/colors/" + c + "/" + c + "_full",
                    "slot/colors/" + c + "/" + c + "_gem"})
            .Areas({"slot/colors/" + c + "/" + c + "_gem_txt"});
    }
    for (const char* bonus : {"bomb", "lightning", "chain_bomb", "chain_light"})
        b.Pictures({std::string("field/") + bonus}).Areas({std::string("field/") + bonus + "_c"});
    b.Areas({"field/chips/l_t", "field/chips/r_b"});
    b.Numbered("field/figure_chees_#", 1, 3);
    b.Button("menu");
    for (int k = 1; k <= 4; ++k)
    {
        const std::string n = std::to_string(k);
        b.Numbered("tetris_bonuses/" + n + "/" + n + "_#", 1, 5);
        b.Numbered("tetris_bonuses/figure_" + n + "/figure_" + n + "_#", 1, 4);
        b.Pictures({"tetris_bonuses/figure_" + n + "/teris_empty"});
    }
    b.Pictures({"tetris_bonuses/figure_1/chain_light", "tetris_bonuses/figure_2/lightning",
                "tetris_bonuses/figure_3/chain_bomb", "tetris_bonuses/figure_4/bomb", "frame/frame_bottom"});
    b.Pictures({"quests/quests_back"});
    for (int i = 1; i <= 3; ++i)
    {
        const std::string prefix = "quests/quest" + std::to_string(i) + "/";
        b.Pictures({prefix + "galka"}).Areas({prefix + "90_90"});
    }
    b.Pictures(
        {"time_score/score_back", "timer/timer_back", "timer/timer_effect", "timer/timer_count", "frame/frame__up"});
    b.Areas({"time_score/score"});
    b.Pictures({"slot/frames/frame_5", "slot/frames/middle_frame_5", "slot/colors/purple/purple_back",
                "slot/slot_back/slot_back", "slot/icons/time_ico", "slot/icons/luck_ico", "slot/icons/score_ico",
                "slot/icons/gem_ico", "slot/buy_slot/slot_buy_back", "slot/buy_slot/slot_buy"});
    b.Pictures({"slot/frame_back", "slot/gem"}).Button("slot/buy");
    b.Areas({"slot/text_on_but", "slot/slot_cost", "slot/buy_txt", "slot/slot_tips_txt"});
    return b.Take();
}

CatalogueLayout QuestIcons()
{
    Builder b("data/gui/quest_icons");
    for (const char* icon :
         {"any_chips", "red_chip", "blue_chip", "green_chip", "yellow_chip", "any_figures", "g_figure", "line_figure",
          "z_figure", "bomb_figure", "any_bonus", "bomb", "lightning", "chain_bomb", "chain_light", "scores", "slot"})
        b.Pictures({std::string("quest_icon/") + icon});
    return b.Take();
}

CatalogueLayout MainMenu()
{
    Builder b("data/gui/main_menu");
    b.Pictures({"back/back", "back/ground", "buttons/name", "logo", "spell_1", "spell_2"})
        .Areas({"buttons/player_name"});
    for (const char* button : {"play", "profile", "options", "exit"})
        b.Button(std::string("buttons/") + button);
    return b.Take();
}

CatalogueLayout LevelSelect()
{
    Builder b("data/gui/level_select");
    b.Pictures({"back", "title", "stars", "lock_back"}).Areas({"chapter_title", "1_60", "unlock_txt"});
    b.Numbered("pictures/chapter_#", 1, 8);
    for (const char* button : {"menu", "upgrades", "arrow_left", "arrow_right"})
        b.Button(button);
    b.Pictures({"level/in", "level/ac", "level/sh", "level/locked", "level/lock", "level/star_back"})
        .Numbered("level/star#", 1, 3);
    return b.Take();
}

CatalogueLayout StartEnd()
{
    Builder b("data/gui/start_end");
    b.Pictures({"back", "title", "start/quests", "start/tale", "start/cell"});
    b.Areas({"start/title_txt", "start/level_txt", "start/level_quest", "start/upgrades"});
    b.Button("start/menu").Button("start/done").Button("start/upgrades");
    b.Pictures({"end/stars", "end/score", "end/gems", "end/goals", "end/cells", "end/complete"});
    b.Areas({"end/gems_txt", "end/gems_count", "end/score_txt", "end/score_count", "end/quests_competed"});
    for (const char* button : {"menu", "restart", "next"})
    {
        const std::string prefix = std::string("end/") + button + "/" + button;
        b.Pictures({prefix + "_in", prefix + "_ac", prefix + "_sh"});
    }
    for (int i = 1; i <= 3; ++i)
        b.Pictures({"end/star" + std::to_string(i) + "/in", "end/star" + std::to_string(i) + "/ac"});
    return b.Take();
}

CatalogueLayout Dialog()
{
    Builder b("data/gui/dialog");
    b.Pictures({"title", "buttons/menu/in", "buttons/menu/ac", "buttons/next/in", "buttons/next/ac", "buttons/back/in",
                "buttons/back/ac"});
    b.Areas({"defolt_menu/def_title", "defolt_menu/def_txt"});
    return b.Take();
}

CatalogueLayout IngameMenu()
{
    Builder b("data/gui/ingame_menu");
    b.Pictures({"ingame_menu/ingame_frame"});
    b.Button("ingame_menu/restart").Button("ingame_menu/main_menu").Button("ingame_menu/resume");
    b.Slider("ingame_menu/sound/sound").Slider("ingame_menu/music/music");
    return b.Take();
}

CatalogueLayout Options()
{
    Builder b("data/gui/options");
    b.Pictures({"title", "main_options/quests_2", "main_options/quests_4"});
    b.Areas({"main_options/options_title", "main_options/sound_music", "main_options/window_type"});
    b.Button("buttons/menu");
    b.Slider("main_options/sound/sound").Slider("main_options/music/music");
    for (const char* mode : {"window", "fullscreen"})
    {
        const std::string prefix = std::string("main_options/") + mode + "/";
        b.Pictures({prefix + "nonsel", prefix + "ac", prefix + "in", prefix + "sh"});
    }
    return b.Take();
}

CatalogueLayout Profile()
{
    Builder b("data/gui/profile");
    b.Pictures({"title", "profiles/profile2", "profiles/profile1", "profiles/profile_ac", "profiles/stars",
                "profiles/done/delete_but"});
    b.Areas({"profile_title", "profiles/player_name", "profiles/empty", "profiles/type_name", "profiles/delete_profile",
             "profiles/123_160"});
    b.Button("buttons/menu").Button("buttons/next").Button("profiles/done").Button("profiles/del");
    return b.Take();
}

CatalogueLayout Tutorial()
{
    Builder b("data/gui/tutorial");
    b.Pictures({"title", "tutor/levels_back"}).Areas({"tutor/tutor_title", "tutor/step_1_10", "tutor/tutor_txt"});
    b.Button("buttons/back").Button("buttons/next");
    b.Numbered("tutor/tutor_pics/pic#", 1, 10);
    return b.Take();
}

CatalogueLayout Upgrade()
{
    Builder b("data/gui/upgrade");
    b.Pictures({"tale", "price_icon", "pages/pages_back", "pages/pages_full", "level/level_back", "level/full",
                "level/plus_in", "level/plus_ac", "level/plus_sh"});
    b.Button("done");
    b.Areas({"menu_title", "bonus_title_txt", "bonus_txt", "player_coins_txt", "player_coins", "bonus_cost",
             "bonus_price_txt", "icons/slide_box"});
    for (const char* kind : {"time", "lightning", "chain_light", "bomb", "chain_bomb", "slot", "luck"})
        b.Pictures({std::string("icons/inactive/") + kind, std::string("icons/activ/") + kind});
    return b.Take();
}

} // namespace

const std::vector<CatalogueLayout>& GameLayouts()
{
    static const std::vector<CatalogueLayout> layouts = {Interface(), QuestIcons(), MainMenu(),   LevelSelect(),
                                                         StartEnd(),  Dialog(),     IngameMenu(), Options(),
                                                         Profile(),   Tutorial(),   Upgrade()};
    return layouts;
}

const CatalogueLayout& GameLayout(const std::string& folder)
{
    static const CatalogueLayout none;
    for (const CatalogueLayout& layout : GameLayouts())
    {
        if (layout.folder == folder)
            return layout;
    }
    ADD_FAILURE() << "no layout " << folder << " in the catalogue";
    return none;
}

} // namespace test
