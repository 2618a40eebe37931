#include "Tools/DataGen/DialogLayoutsModule.h"

#include "Tools/DataGen/DataSet.h"
#include "Tools/DataGen/GuiParts.h"
#include "Tools/DataGen/Style.h"

namespace datagen
{

namespace
{

/// The title area on a plate's ribbon whose canvas starts at top.
LayoutRect RibbonText(int top)
{
    return {metrics::kScreenWidth / 2 - 160, top + 8, 320, 60};
}

bool WriteExitDialog(DataSet& set)
{
    LayoutWriter layout("data/gui/dialog");
    const LayoutRect plate{232, 176, 560, 396};
    // The ribbon's band (280 of its 420 pixels) holds the title with room to spare.
    layout.Picture("title", plate, [](Canvas& canvas) { TitledPlate(canvas, 30, 420); });
    layout.Area("defolt_menu/def_title", RibbonText(plate.y));
    layout.Area("defolt_menu/def_txt", {262, 290, 500, 110});
    // Stay (a cross), quit (a tick), and the unused back button between them.
    AddFlatButton(layout, "buttons/menu/in", "buttons/menu/ac", {332, 432, 124, 92}, art::Berry(),
                  GlyphDecor(art::Glyph::Cross));
    AddFlatButton(layout, "buttons/back/in", "buttons/back/ac", {466, 440, 92, 76}, art::Blue(),
                  GlyphDecor(art::Glyph::Left));
    AddFlatButton(layout, "buttons/next/in", "buttons/next/ac", {568, 432, 124, 92}, art::Green(),
                  GlyphDecor(art::Glyph::Tick));
    return layout.Write(set);
}

bool WriteIngameMenu(DataSet& set)
{
    LayoutWriter layout("data/gui/ingame_menu");
    const LayoutRect frame{282, 104, 460, 560};
    layout.Picture("ingame_menu/ingame_frame", frame,
                   [](Canvas& canvas)
                   {
                       TitledPlate(canvas, 30, 220);
                       // Two pause bars on the ribbon: this is the pause menu.
                       for (const double x : {-16.0, 8.0})
                       {
                           cairo_new_path(canvas.Cr());
                           canvas.RoundedRect(canvas.Width() / 2.0 + x, 14, 14, 46, 5);
                           art::Emboss(canvas, style::kCream, 2, 2);
                       }
                   });
    AddButton(layout, ButtonNames::Under("ingame_menu/resume"), {362, 204, 300, 68}, art::Green());
    AddButton(layout, ButtonNames::Under("ingame_menu/restart"), {362, 292, 300, 68}, art::Gold());
    AddButton(layout, ButtonNames::Under("ingame_menu/main_menu"), {362, 380, 300, 68}, art::Blue());
    AddSlider(layout, "ingame_menu/sound/sound", {322, 488, 380, 56}, art::Glyph::Speaker);
    AddSlider(layout, "ingame_menu/music/music", {322, 566, 380, 56}, art::Glyph::Note);
    return layout.Write(set);
}

/// A switch's four looks: unselected, hover, selected (with a tick badge) and the base.
void AddSwitch(LayoutWriter& layout, const std::string& prefix, const LayoutRect& face)
{
    constexpr double kRadius = style::kRadiusButton;
    layout.Picture(prefix + "/nonsel", face,
                   [&](Canvas& canvas)
                   { art::Key(canvas, 0, 0, face.width, face.height, kRadius, art::Blue(), false); });
    layout.Picture(prefix + "/ac", face,
                   [&](Canvas& canvas)
                   { art::Key(canvas, 0, 0, face.width, face.height, kRadius, art::Blue(), true); });
    layout.Picture(prefix + "/in", face,
                   [&](Canvas& canvas)
                   {
                       art::Key(canvas, 0, 0, face.width, face.height, kRadius, art::Green(), false);
                       art::CheckBadge(canvas, face.width - 20, 20, 30);
                   });
    layout.Picture(prefix + "/sh", {face.x, face.y, face.width, face.height + metrics::kKeyDepth + 4},
                   [&](Canvas& canvas)
                   { art::KeyBase(canvas, 0, 0, face.width, face.height, kRadius, art::Blue(), metrics::kKeyDepth); });
}

bool WriteOptions(DataSet& set)
{
    LayoutWriter layout("data/gui/options");
    const LayoutRect plate{212, 56, 600, 640};
    layout.Picture("title", plate, [](Canvas& canvas) { TitledPlate(canvas, 30, 360); });
    layout.Area("main_options/options_title", RibbonText(plate.y));
    const LayoutRect volumes{252, 150, 520, 214};
    layout.Picture("main_options/quests_2", volumes,
                   [](Canvas& canvas)
                   { art::Well(canvas, 0, 0, canvas.Width(), canvas.Height(), style::kRadiusButton); });
    layout.Area("main_options/sound_music", {volumes.x, volumes.y + 8, volumes.width, 44});
    AddSlider(layout, "main_options/sound/sound", {292, 214, 440, 56}, art::Glyph::Speaker);
    AddSlider(layout, "main_options/music/music", {292, 288, 440, 56}, art::Glyph::Note);
    const LayoutRect modes{252, 382, 520, 196};
    layout.Picture("main_options/quests_4", modes,
                   [](Canvas& canvas)
                   { art::Well(canvas, 0, 0, canvas.Width(), canvas.Height(), style::kRadiusButton); });
    layout.Area("main_options/window_type", {modes.x, modes.y + 8, modes.width, 44});
    AddSwitch(layout, "main_options/window", {282, 452, 210, 100});
    AddSwitch(layout, "main_options/fullscreen", {532, 452, 210, 100});
    AddButton(layout, ButtonNames::Under("buttons/menu"), {464, 596, 96, 76}, art::Green(), style::kRadiusButton,
              GlyphDecor(art::Glyph::Tick));
    return layout.Write(set);
}

} // namespace

bool DialogLayoutsModule::Make(DataSet& set)
{
    return WriteExitDialog(set) && WriteIngameMenu(set) && WriteOptions(set);
}

} // namespace datagen
