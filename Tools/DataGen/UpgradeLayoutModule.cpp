#include "Tools/DataGen/UpgradeLayoutModule.h"

#include "Tools/DataGen/DataSet.h"
#include "Tools/DataGen/GuiParts.h"
#include "Tools/DataGen/PieceArt.h"
#include "Tools/DataGen/Style.h"

#include <numbers>

namespace datagen
{

namespace
{

constexpr LayoutRect kTale{0, 0, metrics::kScreenWidth, 736};
constexpr int kPanelLeft = 40;
constexpr int kPanelTop = 28;
constexpr int kActive = 168;   // active medallions
constexpr int kInactive = 118; // inactive ones: about 0.7 of the active size
constexpr int kStripTop = 110;
constexpr int kStripLeft = 90;   // the inactive icons have faded out here
constexpr int kStripRight = 934; // and here
constexpr int kMark = 26;        // level marks, 29 pixels apart
constexpr LayoutRect kLevelBack{412, 468, 200, 56};

} // namespace

bool UpgradeLayoutModule::Make(DataSet& set)
{
    LayoutWriter layout("data/gui/upgrade");
    layout.Picture("tale", kTale,
                   [](Canvas& canvas)
                   {
                       Canvas panel(kTale.width - 2 * kPanelLeft, kTale.height - kPanelTop);
                       TitledPlate(panel, 28, 400);
                       cairo_set_source_surface(canvas.Cr(), cairo_get_target(panel.Cr()), kPanelLeft, 0);
                       cairo_paint(canvas.Cr());
                       // The strip the medallions roll along, and the crystal purse in the corner.
                       art::Well(canvas, kPanelLeft + 20, kStripTop - 6, kTale.width - 2 * kPanelLeft - 50,
                                 kActive + 12, 30);
                       art::Well(canvas, 64, 596, 300, 100, 22);
                       art::Crystal(canvas, 172, 666, 36);
                   });
    layout.Area("menu_title", {metrics::kScreenWidth / 2 - 170, 8, 340, 60});

    static const char* const kKinds[7] = {"time", "lightning", "chain_light", "bomb", "chain_bomb", "slot", "luck"};
    for (int kind = 0; kind < 7; ++kind)
    {
        const int x = metrics::kScreenWidth / 2 - kActive / 2;
        layout.Picture(std::string("icons/activ/") + kKinds[kind], {x, kStripTop, kActive, kActive},
                       [kind](Canvas& canvas)
                       { art::UpgradeMedallion(canvas, kind, kActive / 2.0, kActive / 2.0, kActive, true); });
        layout.Picture(
            std::string("icons/inactive/") + kKinds[kind],
            {metrics::kScreenWidth / 2 - kInactive / 2, kStripTop + (kActive - kInactive) / 2, kInactive, kInactive},
            [kind](Canvas& canvas)
            { art::UpgradeMedallion(canvas, kind, kInactive / 2.0, kInactive / 2.0, kInactive, false); });
    }
    // The icons fade out towards x 90 and 934 and are drawn only while their middles lie on the
    // strip: it ends where they have faded, so none shows half outside the plate.
    layout.Area("icons/slide_box", {kStripLeft, kStripTop, kStripRight - kStripLeft, kActive});

    const LayoutRect dot{metrics::kScreenWidth / 2 - 9, kStripTop + kActive + 10, 18, 18};
    layout.Picture("pages/pages_back", dot,
                   [](Canvas& canvas)
                   {
                       cairo_new_path(canvas.Cr());
                       cairo_arc(canvas.Cr(), 9, 9, 7, 0, 2 * std::numbers::pi);
                       art::Emboss(canvas, style::kWell, 1.0, 0);
                   });
    layout.Picture("pages/pages_full", dot,
                   [](Canvas& canvas)
                   {
                       cairo_new_path(canvas.Cr());
                       cairo_arc(canvas.Cr(), 9, 9, 7, 0, 2 * std::numbers::pi);
                       art::Emboss(canvas, style::kSun, 1.0, 0);
                   });

    layout.Area("bonus_title_txt", {212, 318, 600, 48});
    layout.Area("bonus_txt", {212, 366, 600, 96});
    layout.Picture("level/level_back", kLevelBack,
                   [](Canvas& canvas)
                   {
                       art::Well(canvas, 0, 0, kLevelBack.width, kLevelBack.height, kLevelBack.height / 2.0);
                       for (int i = 0; i < 5; ++i)
                       {
                           cairo_new_path(canvas.Cr());
                           canvas.RoundedRect(29 + 29 * i, 10, kMark - 2, 36, 8);
                           canvas.SetColor(style::kInk.WithAlpha(0.2));
                           cairo_fill(canvas.Cr());
                       }
                   });
    layout.Picture("level/full", {kLevelBack.x + 28, kLevelBack.y + 9, kMark, 38},
                   [](Canvas& canvas) { art::Key(canvas, 0, 0, kMark, 38, 8, art::Gold(), false); });
    AddButton(layout, {"level/plus_in", "level/plus_ac", "level/plus_sh"},
              {kLevelBack.Right() + 16, kLevelBack.y - 2, 60, 60}, art::Green(), -1,
              GlyphDecor(art::Glyph::Plus, 0.56));
    layout.Area("bonus_price_txt", {322, 540, 240, 44});
    layout.Area("bonus_cost", {572, 540, 70, 44});
    layout.Picture("price_icon", {644, 542, 40, 40}, [](Canvas& canvas) { art::Crystal(canvas, 20, 20, 36); });
    layout.Area("player_coins_txt", {64, 602, 300, 40});
    layout.Area("player_coins", {196, 644, 100, 44});
    AddButton(layout, ButtonNames::Under("done"), {846, 610, 112, 84}, art::Green(), style::kRadiusButton,
              GlyphDecor(art::Glyph::Tick));
    return layout.Write(set);
}

} // namespace datagen
