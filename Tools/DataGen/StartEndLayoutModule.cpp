#include "Tools/DataGen/StartEndLayoutModule.h"

#include "Tools/DataGen/DataSet.h"
#include "Tools/DataGen/GuiParts.h"
#include "Tools/DataGen/Style.h"

namespace datagen
{

namespace
{

constexpr LayoutRect kPlate{152, 70, 720, 628};
// The title ribbon's picture has room above the ribbon, so that the band stands in the picture's
// middle: the level start centres its title on the picture, the summary on "start/title_txt".
constexpr int kRibbonBand = 96;
constexpr int kRibbonTop = 16;
constexpr LayoutRect kRibbon{262, 42 - kRibbonTop, 500, kRibbonBand + kRibbonTop};
constexpr LayoutRect kQuests{192, 294, 640, 200};
constexpr int kCellX = kQuests.x + (kQuests.width - metrics::kQuestCellWidth) / 2;

/// A quest cell: a raised cream tile with a well for the count.
void Cell(Canvas& canvas)
{
    const double w = canvas.Width();
    const double h = canvas.Height();
    art::Key(canvas, 1, 1, w - 2, h - 2, style::kRadiusButton, art::Cream(), false);
    art::Well(canvas, 14, h * 0.75 - 18, w - 28, 36, 18);
}

/// A plate of the summary: a cream well with a caramel edge.
void SummaryPlate(Canvas& canvas)
{
    art::Well(canvas, 0, 0, canvas.Width(), canvas.Height(), style::kRadiusButton);
}

void AddShared(LayoutWriter& layout)
{
    layout.Picture("back", kPlate,
                   [](Canvas& canvas) { art::Plate(canvas, 0, 0, kPlate.width, kPlate.height, style::kRadiusDialog); });
    layout.Picture("title", kRibbon,
                   [](Canvas& canvas) { art::Ribbon(canvas, 0, kRibbonTop, kRibbon.width, kRibbonBand, art::Gold()); });
    layout.Area("start/title_txt", {kRibbon.x + 80, kRibbon.CentreY() - 31, kRibbon.width - 160, 62});
    layout.Picture("start/quests", kQuests, [](Canvas& canvas) { SummaryPlate(canvas); });
}

void AddStart(LayoutWriter& layout)
{
    const LayoutRect tale{192, 150, 640, 134};
    layout.Picture("start/tale", tale, [](Canvas& canvas) { SummaryPlate(canvas); });
    layout.Area("start/level_txt", {tale.x + 16, tale.y + 6, tale.width - 32, tale.height - 12});
    layout.Area("start/level_quest", {kQuests.x, kQuests.y + 4, kQuests.width, 40});
    layout.Picture("start/cell", {kCellX, kQuests.y + 50, metrics::kQuestCellWidth, metrics::kQuestCellHeight}, Cell);
    AddButton(layout, ButtonNames::Under("start/menu"), {200, 528, 96, 76}, art::Blue(), style::kRadiusButton,
              GlyphDecor(art::Glyph::Left, 0.6));
    AddButton(layout, ButtonNames::Under("start/done"), {412, 520, 200, 88}, art::Green(), style::kRadiusButton + 6,
              GlyphDecor(art::Glyph::Play, 0.62));
    const LayoutRect upgrades{628, 532, 200, 68};
    AddButton(layout, ButtonNames::Under("start/upgrades"), upgrades, art::Violet());
    layout.Area("start/upgrades", upgrades);
}

void AddSummary(LayoutWriter& layout)
{
    const LayoutRect stars{312, 146, 400, 124};
    layout.Picture("end/stars", stars, [](Canvas& canvas) { SummaryPlate(canvas); });
    const LayoutRect star[3] = {{364, 160, 96, 96}, {464, 150, 96, 96}, {564, 160, 96, 96}};
    for (int i = 0; i < 3; ++i)
    {
        const std::string prefix = "end/star" + std::to_string(i + 1) + "/";
        layout.Picture(prefix + "in", star[i], [](Canvas& canvas) { art::StarPiece(canvas, 48, 50, 44, false); });
        layout.Picture(prefix + "ac", star[i], [](Canvas& canvas) { art::StarPiece(canvas, 48, 50, 44, true); });
    }

    const LayoutRect score{192, 284, 320, 60};
    layout.Picture("end/score", score, [](Canvas& canvas) { SummaryPlate(canvas); });
    layout.Area("end/score_txt", {score.x + 8, score.y + 8, 134, 44});
    layout.Area("end/score_count", {score.x + 152, score.y + 8, 160, 44});
    const LayoutRect gems{532, 284, 300, 60};
    layout.Picture("end/gems", gems,
                   [](Canvas& canvas)
                   {
                       SummaryPlate(canvas);
                       art::Crystal(canvas, 176, 30, 38);
                   });
    layout.Area("end/gems_txt", {gems.x + 8, gems.y + 8, 142, 44});
    layout.Area("end/gems_count", {gems.x + 206, gems.y + 8, 86, 44});

    const LayoutRect goals{192, 356, 640, 168};
    layout.Picture("end/goals", goals, [](Canvas& canvas) { SummaryPlate(canvas); });
    layout.Area("end/quests_competed", {goals.x, goals.y + 4, goals.width, 34});
    layout.Picture("end/cells", {kCellX, goals.y + 36, metrics::kQuestCellWidth, metrics::kQuestCellHeight}, Cell);
    layout.Picture("end/complete",
                   {kCellX + metrics::kQuestCellWidth - 36, goals.y + 36 + metrics::kQuestCellHeight - 36, 36, 36},
                   [](Canvas& canvas) { art::CheckBadge(canvas, 18, 18, 34); });

    AddButton(layout, {"end/menu/menu_in", "end/menu/menu_ac", "end/menu/menu_sh"}, {240, 548, 96, 76}, art::Blue(),
              style::kRadiusButton, GlyphDecor(art::Glyph::Home, 0.6));
    AddButton(layout, {"end/restart/restart_in", "end/restart/restart_ac", "end/restart/restart_sh"},
              {464, 548, 96, 76}, art::Gold(), style::kRadiusButton, GlyphDecor(art::Glyph::Restart, 0.62));
    AddButton(layout, {"end/next/next_in", "end/next/next_ac", "end/next/next_sh"}, {672, 540, 128, 84}, art::Green(),
              style::kRadiusButton + 6, GlyphDecor(art::Glyph::Right, 0.6));
}

} // namespace

bool StartEndLayoutModule::Make(DataSet& set)
{
    LayoutWriter layout("data/gui/start_end");
    AddShared(layout);
    AddStart(layout);
    AddSummary(layout);
    return layout.Write(set);
}

} // namespace datagen
