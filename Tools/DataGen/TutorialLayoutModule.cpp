#include "Tools/DataGen/TutorialLayoutModule.h"

#include "Tools/DataGen/Art.h"
#include "Tools/DataGen/DataSet.h"
#include "Tools/DataGen/GuiParts.h"
#include "Tools/DataGen/PieceArt.h"
#include "Tools/DataGen/Style.h"

#include <array>
#include <cmath>
#include <functional>
#include <numbers>

namespace datagen
{

namespace
{

constexpr double kPi = std::numbers::pi;
constexpr LayoutRect kPlate{192, 56, 640, 648};
constexpr LayoutRect kFrame{232, 158, 560, 280};
constexpr LayoutRect kPicture{kFrame.x + 10, kFrame.y + 10, kFrame.width - 20, kFrame.height - 20};

// ---- pieces of the pictures ---------------------------------------------------------------------

/// A big arrow pointing right, centred at (cx, cy): "this leads to that".
void Leads(Canvas& canvas, double cx, double cy, double size = 56)
{
    art::DrawGlyph(canvas, art::Glyph::Right, cx, cy, size);
}

/// The mouse pointer with its tip at (x, y).
void Pointer(Canvas& canvas, double x, double y, double scale)
{
    cairo_t* cr = canvas.Cr();
    const double points[][2] = {{0, 0}, {0, 22}, {5.5, 17}, {9.5, 26}, {14, 24}, {10, 15}, {18, 15}};
    cairo_new_path(cr);
    for (const auto& point : points)
        cairo_line_to(cr, x + point[0] * scale, y + point[1] * scale);
    cairo_close_path(cr);
    art::Raised(canvas, style::kCream, style::kSun, y, y + 26 * scale, 1.2 * scale, 1.5 * scale);
}

/// Sparkles around (cx, cy) in a ring of radius r.
void Burst(Canvas& canvas, double cx, double cy, double r)
{
    canvas.Glow(cx, cy, r, style::kSun.WithAlpha(0.5), 0.3);
    for (int i = 0; i < 6; ++i)
    {
        const double a = i * kPi / 3 + 0.3;
        canvas.SetColor(style::kWhite.WithAlpha(0.95));
        canvas.Star(cx + r * 0.8 * std::cos(a), cy + r * 0.8 * std::sin(a), r * 0.18, r * 0.05, 4);
        cairo_fill(canvas.Cr());
    }
}

/// A figure slot plate (as on the figure panel) holding figure type with filled squares.
void FigureSlot(Canvas& canvas, double x, double y, int type, int filled)
{
    art::Key(canvas, x, y, 130, 110, 14, art::Cream(), false);
    art::Well(canvas, x + 10, y + 10, 110, 90, 12);
    int columns = 0, rows = 0;
    art::FigureExtent(type, columns, rows);
    const double square = 22, gap = 3;
    const double fx = x + 65 - (columns * square + (columns - 1) * gap) / 2;
    const double fy = y + 55 - (rows * square + (rows - 1) * gap) / 2;
    art::FigureShape(canvas, type, fx, fy, square, gap, true);
    int cells[4][2];
    art::FigureCells(type, cells);
    for (int i = 0; i < filled; ++i)
        art::FigureSquare(canvas, art::FigureColour(type), fx + cells[i][0] * (square + gap),
                          fy + cells[i][1] * (square + gap), square);
}

/// A jar of the slot machine at (x, y), filled by fill (0..1) with colour.
void Jar(Canvas& canvas, double x, double y, int colour, double fill)
{
    cairo_t* cr = canvas.Cr();
    const double w = 40, h = 150;
    cairo_new_path(cr);
    canvas.RoundedRect(x, y, w, h, 12);
    canvas.SetColor(art::ChipColour(colour).Mix(style::kWhite, 0.75).WithAlpha(0.85));
    cairo_fill_preserve(cr);
    canvas.SetColor(style::kInk);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_new_path(cr);
    canvas.RoundedRect(x + 5, y + 5 + (h - 10) * (1 - fill), w - 10, (h - 10) * fill, 8);
    canvas.FillVertical(art::ChipColour(colour).Mix(style::kWhite, 0.2), art::ChipColour(colour).Mix(style::kInk, 0.15),
                        y, y + h);
    cairo_new_path(cr);
}

// ---- the ten pictures -------------------------------------------------------------------------------

/// Drag a path: a board with a path of four chips, arrows between them and the pointer at its end.
void DragPath(Canvas& canvas)
{
    const double pitch = 56, x = 40, y = 46;
    art::Board(canvas, x, y, 5, 3, pitch, art::BoardFrame::Tray, {1, 2, 4, 3, 1, 3, 2, 2, 1, 4, 4, 1, 2, 3, 2});
    const int path[][2] = {{1, 0}, {1, 1}, {2, 1}, {2, 2}};
    for (int i = 0; i + 1 < 4; ++i)
    {
        const double px = x + (path[i][0] + 0.5) * pitch, py = y + (path[i][1] + 0.5) * pitch;
        const double qx = x + (path[i + 1][0] + 0.5) * pitch, qy = y + (path[i + 1][1] + 0.5) * pitch;
        art::PathArrow(canvas, (px + qx) / 2, (py + qy) / 2, std::atan2(qy - py, qx - px) - kPi / 2, 1.5);
    }
    Pointer(canvas, x + 2.5 * pitch + 6, y + 2.5 * pitch + 4, 1.6);
    Leads(canvas, 352, 130);
    Burst(canvas, 450, 130, 70);
    for (int i = 0; i < 3; ++i)
        art::ChipPiece(canvas, 2, 420 + i * 30, 110 + (i % 2) * 40, 34);
}

/// Quests done, three stars: a quest card with its check, leading to three stars.
void QuestsAndStars(Canvas& canvas)
{
    art::Key(canvas, 40, 60, 170, 140, 18, art::Cream(), false);
    art::ChipPiece(canvas, 1, 125, 120, 76);
    art::CheckBadge(canvas, 170, 165, 48);
    Leads(canvas, 262, 130);
    art::StarPiece(canvas, 340, 142, 40, true);
    art::StarPiece(canvas, 416, 112, 48, true);
    art::StarPiece(canvas, 488, 142, 40, true);
}

/// A straight figure: four chips in a row over the figure squares, leading to the panel's slot.
void StraightFigure(Canvas& canvas)
{
    const double pitch = 62, x = 30, y = 99;
    for (int i = 0; i < 4; ++i)
    {
        cairo_new_path(canvas.Cr());
        canvas.RoundedRect(x + i * pitch + 2, y + 2, pitch - 4, pitch - 4, 12);
        canvas.SetColor(style::kSun.WithAlpha(0.6));
        cairo_fill(canvas.Cr());
        art::ChipPiece(canvas, 3, x + (i + 0.5) * pitch, y + pitch / 2, pitch * 0.84);
    }
    Leads(canvas, 320, 130);
    FigureSlot(canvas, 375, 75, 2, 4);
}

/// Every fourth figure: four straight figures lead to a lightning chip.
void FourthFigure(Canvas& canvas)
{
    for (int i = 0; i < 4; ++i)
        art::FigureShape(canvas, 2, 40 + (i % 2) * 120, 70 + (i / 2) * 70, 24, 3, false);
    Leads(canvas, 320, 130);
    Burst(canvas, 430, 130, 80);
    art::BonusPiece(canvas, 2, 430, 130, 110);
}

/// The slot machine wakes: chips fly into four jars.
void SlotJars(Canvas& canvas)
{
    const double fills[4] = {0.8, 0.55, 1.0, 0.35};
    for (int j = 0; j < 4; ++j)
        Jar(canvas, 240 + j * 56, 55, j + 1, fills[j]);
    for (int c = 1; c <= 4; ++c)
        art::ChipPiece(canvas, c, 70 + (c % 2) * 50, 50 + c * 38, 44);
    Leads(canvas, 190, 130, 44);
    art::SlotMachineIcon(canvas, 472, 130, 84);
}

/// The reels: four icons and a fifth reel to buy.
void Reels(Canvas& canvas)
{
    cairo_t* cr = canvas.Cr();
    for (int i = 0; i < 5; ++i)
    {
        const double x = 50 + i * 92;
        cairo_new_path(cr);
        canvas.RoundedRect(x, 50, 74, 160, 14);
        canvas.FillVertical(i == 4 ? style::kCrystal.Mix(style::kWhite, 0.6) : Rgba::Hex(0xFFFDF6),
                            i == 4 ? style::kCrystal.Mix(style::kWhite, 0.3) : Rgba::Hex(0xE9DDCB), 50, 210);
        canvas.SetColor(style::kInk);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        if (i < 4)
            art::ReelIcon(canvas, i, x + 37, 130, 58);
        else
        {
            art::Crystal(canvas, x + 37, 110, 44);
            art::DrawGlyph(canvas, art::Glyph::Plus, x + 37, 165, 36);
        }
    }
}

/// The time bar: a clock beside the bar with its marker.
void TimeBar(Canvas& canvas)
{
    art::ReelIcon(canvas, 0, 150, 130, 150);
    cairo_t* cr = canvas.Cr();
    cairo_new_path(cr);
    canvas.RoundedRect(330, 20, 46, 220, 23);
    canvas.SetColor(style::kInk.WithAlpha(0.55));
    cairo_fill(cr);
    canvas.RoundedRect(335, 110, 36, 125, 18);
    canvas.FillVertical(style::kGoldPale, style::kOrange, 110, 235);
    cairo_new_path(cr);
    art::Key(canvas, 326, 92, 54, 32, 16, art::Blue(), false);
    Leads(canvas, 255, 130, 44);
}

/// The clock runs on after the quests: a clock leading to the score's trophy.
void ClockRunsOn(Canvas& canvas)
{
    art::CheckBadge(canvas, 80, 80, 56);
    art::ReelIcon(canvas, 0, 150, 140, 120);
    Leads(canvas, 270, 130);
    Burst(canvas, 420, 120, 80);
    art::Trophy(canvas, 420, 130, 140);
}

/// Chained bonuses: an L and an S figure lead to the chained lightning and the chained bomb.
void ChainedBonuses(Canvas& canvas)
{
    art::FigureShape(canvas, 1, 50, 40, 26, 3, false);
    art::FigureShape(canvas, 3, 40, 150, 26, 3, false);
    Leads(canvas, 210, 75, 44);
    Leads(canvas, 210, 185, 44);
    art::BonusPiece(canvas, 4, 300, 75, 90);
    art::BonusPiece(canvas, 3, 300, 185, 90);
    canvas.Glow(420, 130, 90, style::kElectric.WithAlpha(0.4), 0.2);
    for (int i = 0; i < 3; ++i)
        art::ChipPiece(canvas, 1 + i, 400 + i * 44, 90 + (i % 2) * 70, 40);
}

/// Upgrades: crystals lead to stronger bonuses.
void Upgrades(Canvas& canvas)
{
    for (int i = 0; i < 5; ++i)
        art::Crystal(canvas, 60 + (i % 3) * 40, 100 + (i / 3) * 50 + (i % 2) * 10, 46);
    Leads(canvas, 210, 130);
    const int kinds[3] = {0, 3, 1};
    for (int i = 0; i < 3; ++i)
    {
        art::UpgradeMedallion(canvas, kinds[i], 290 + i * 92, 130, 92, i == 1);
        art::RoundKey(canvas, 318 + i * 92, 98, 30, art::Green(), false);
        art::DrawGlyph(canvas, art::Glyph::Plus, 318 + i * 92, 98, 20);
    }
}

/// A page picture: a soft meadow backdrop in a rounded frame, with its content.
void PagePicture(Canvas& canvas, const std::function<void(Canvas&)>& content)
{
    cairo_t* cr = canvas.Cr();
    cairo_save(cr);
    canvas.RoundedRect(0, 0, canvas.Width(), canvas.Height(), 16);
    cairo_clip(cr);
    art::Backdrop(canvas, style::kSkyBottom, Rgba::Hex(0xF6FBFF));
    art::Hill(canvas, canvas.Height() - 40, 10, 400, 0.5, style::kMeadow.Mix(style::kWhite, 0.55),
              style::kMeadow.Mix(style::kWhite, 0.35));
    cairo_restore(cr);
    content(canvas);
}

} // namespace

bool TutorialLayoutModule::Make(DataSet& set)
{
    LayoutWriter layout("data/gui/tutorial");
    layout.Picture("title", kPlate, [](Canvas& canvas) { TitledPlate(canvas, 28, 440); });
    layout.Area("tutor/tutor_title", {metrics::kScreenWidth / 2 - 180, kPlate.y + 8, 360, 60});
    layout.Picture("tutor/levels_back", kFrame,
                   [](Canvas& canvas) { art::Well(canvas, 0, 0, kFrame.width, kFrame.height, 20, 1.5); });
    const std::array<std::function<void(Canvas&)>, 10> pages = {
        DragPath, QuestsAndStars, StraightFigure, FourthFigure,   SlotJars,
        Reels,    TimeBar,        ClockRunsOn,    ChainedBonuses, Upgrades};
    for (std::size_t i = 0; i < pages.size(); ++i)
    {
        layout.Picture("tutor/tutor_pics/pic" + std::to_string(i + 1), kPicture,
                       [&](Canvas& canvas) { PagePicture(canvas, pages[i]); });
    }
    layout.Area("tutor/step_1_10", {kFrame.x, kFrame.Bottom() + 8, kFrame.width, 40});
    layout.Area("tutor/tutor_txt", {kFrame.x, kFrame.Bottom() + 52, kFrame.width, 116});
    AddButton(layout, ButtonNames::Under("buttons/back"), {kPlate.x + 24, 616, 96, 72}, art::Blue(),
              style::kRadiusButton, GlyphDecor(art::Glyph::Left));
    AddButton(layout, ButtonNames::Under("buttons/next"), {kPlate.Right() - 120, 616, 96, 72}, art::Green(),
              style::kRadiusButton, GlyphDecor(art::Glyph::Right));
    return layout.Write(set);
}

} // namespace datagen
