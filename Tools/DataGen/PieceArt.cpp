#include "Tools/DataGen/PieceArt.h"

#include "Tools/DataGen/Art.h"
#include "Tools/DataGen/GuiArt.h"
#include "Tools/DataGen/Style.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace datagen::art
{

namespace
{

constexpr double kPi = std::numbers::pi;

using Points = std::vector<std::pair<double, double>>;

/// Adds a closed polygon whose corners are rounded by radius to the current path.
void RoundedPolygon(cairo_t* cr, const Points& points, double radius)
{
    const std::size_t n = points.size();
    cairo_new_sub_path(cr);
    for (std::size_t i = 0; i < n; ++i)
    {
        const auto& [px, py] = points[i];
        const auto& [ax, ay] = points[(i + n - 1) % n];
        const auto& [bx, by] = points[(i + 1) % n];
        const double la = std::hypot(ax - px, ay - py);
        const double lb = std::hypot(bx - px, by - py);
        const double r = std::min({radius, la / 2, lb / 2});
        const double x0 = px + (ax - px) / la * r;
        const double y0 = py + (ay - py) / la * r;
        const double x1 = px + (bx - px) / lb * r;
        const double y1 = py + (by - py) / lb * r;
        cairo_line_to(cr, x0, y0);
        cairo_curve_to(cr, px, py, px, py, x1, y1);
    }
    cairo_close_path(cr);
}

/// Points around (cx, cy): count corners alternating between the two radii, the first at angle.
Points Ring(double cx, double cy, int count, double r0, double r1, double angle)
{
    Points points;
    for (int i = 0; i < count; ++i)
    {
        const double a = angle + 2 * kPi * i / count;
        const double r = i % 2 == 0 ? r0 : r1;
        points.emplace_back(cx + r * std::cos(a), cy + r * std::sin(a));
    }
    return points;
}

/// The current path as a raised body: plum outline, fill from top to bottom colour, gloss.
void Body(Canvas& canvas, const Rgba& top, const Rgba& bottom, double y0, double y1, double outline)
{
    Raised(canvas, top, bottom, y0, y1, outline, 0);
}

// ---- chip symbols, in units of the symbol's size around (0, 0) --------------------------------

void HeartPath(cairo_t* cr)
{
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 0, 0.42);
    cairo_curve_to(cr, -0.55, 0.02, -0.5, -0.46, -0.22, -0.44);
    cairo_curve_to(cr, -0.08, -0.43, 0, -0.3, 0, -0.2);
    cairo_curve_to(cr, 0, -0.3, 0.08, -0.43, 0.22, -0.44);
    cairo_curve_to(cr, 0.5, -0.46, 0.55, 0.02, 0, 0.42);
    cairo_close_path(cr);
}

void DropPath(cairo_t* cr)
{
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 0, -0.5);
    cairo_curve_to(cr, 0.12, -0.22, 0.36, -0.02, 0.36, 0.16);
    cairo_curve_to(cr, 0.36, 0.38, 0.2, 0.48, 0, 0.48);
    cairo_curve_to(cr, -0.2, 0.48, -0.36, 0.38, -0.36, 0.16);
    cairo_curve_to(cr, -0.36, -0.02, -0.12, -0.22, 0, -0.5);
    cairo_close_path(cr);
}

void LeafPath(cairo_t* cr)
{
    cairo_new_sub_path(cr);
    cairo_move_to(cr, -0.4, 0.4);
    cairo_curve_to(cr, -0.46, -0.1, -0.1, -0.46, 0.44, -0.44);
    cairo_curve_to(cr, 0.46, 0.1, 0.1, 0.46, -0.4, 0.4);
    cairo_close_path(cr);
}

void SparklePath(cairo_t* cr)
{
    cairo_new_sub_path(cr);
    for (int i = 0; i < 8; ++i)
    {
        const double a = -kPi / 2 + i * kPi / 4;
        const double r = i % 2 == 0 ? 0.48 : 0.13;
        cairo_line_to(cr, r * std::cos(a), r * std::sin(a));
    }
    cairo_close_path(cr);
}

/// The white symbol of chip colour, edged in its darker colour, size pixels at (cx, cy).
void ChipSymbol(Canvas& canvas, int colour, double cx, double cy, double size)
{
    cairo_t* cr = canvas.Cr();
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, size, size);
    switch (colour)
    {
    case 1:
        HeartPath(cr);
        break;
    case 2:
        DropPath(cr);
        break;
    case 3:
        LeafPath(cr);
        break;
    default:
        SparklePath(cr);
        break;
    }
    cairo_restore(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    canvas.SetColor(ChipColour(colour).Mix(style::kInk, 0.45).WithAlpha(0.8));
    cairo_set_line_width(cr, std::max(1.2, size * 0.09));
    cairo_stroke_preserve(cr);
    canvas.SetColor(style::kWhite.WithAlpha(0.95));
    cairo_fill(cr);
    if (colour == 3)
    {
        // The leaf's vein.
        canvas.SetColor(ChipColour(3).Mix(style::kInk, 0.3).WithAlpha(0.7));
        cairo_set_line_width(cr, std::max(1.0, size * 0.05));
        cairo_move_to(cr, cx - 0.3 * size, cy + 0.3 * size);
        cairo_line_to(cr, cx + 0.3 * size, cy - 0.3 * size);
        cairo_stroke(cr);
    }
}

/// The silhouette of chip colour as the current path.
void ChipPath(Canvas& canvas, int colour, double cx, double cy, double size)
{
    cairo_t* cr = canvas.Cr();
    const double h = size / 2;
    cairo_new_path(cr);
    switch (colour)
    {
    case 1:
        cairo_arc(cr, cx, cy, h * 0.93, 0, 2 * kPi);
        break;
    case 2:
        canvas.RoundedRect(cx - h * 0.86, cy - h * 0.86, h * 1.72, h * 1.72, size * 0.2);
        break;
    case 3:
        RoundedPolygon(cr, Ring(cx, cy, 6, h * 0.98, h * 0.98, -kPi / 2), size * 0.1);
        break;
    default:
        RoundedPolygon(cr, Ring(cx, cy + h * 0.06, 10, h * 1.02, h * 0.6, -kPi / 2), size * 0.08);
        break;
    }
}

/// A bomb body (sphere, cap, fuse and spark) size pixels across at (cx, cy).
void Bomb(Canvas& canvas, double cx, double cy, double size)
{
    cairo_t* cr = canvas.Cr();
    const double r = size * 0.36;
    const double by = cy + size * 0.07;
    // Fuse, then its spark.
    cairo_new_path(cr);
    cairo_move_to(cr, cx + r * 0.45, by - r * 0.95);
    cairo_curve_to(cr, cx + r * 0.7, by - r * 1.45, cx + r * 1.05, by - r * 1.25, cx + r * 1.1, by - r * 1.5);
    canvas.SetColor(style::kInk);
    cairo_set_line_width(cr, size * 0.07);
    cairo_stroke_preserve(cr);
    canvas.SetColor(Rgba::Hex(0xE7C48A));
    cairo_set_line_width(cr, size * 0.035);
    cairo_stroke(cr);
    canvas.Glow(cx + r * 1.1, by - r * 1.5, size * 0.16, style::kSun.WithAlpha(0.9), 0.2);
    canvas.SetColor(style::kSpark);
    canvas.Star(cx + r * 1.1, by - r * 1.5, size * 0.11, size * 0.035, 4);
    cairo_fill(cr);
    // Sphere and cap.
    cairo_new_path(cr);
    canvas.RoundedRect(cx + r * 0.18, by - r * 1.12, r * 0.56, r * 0.42, r * 0.1);
    Body(canvas, Rgba::Hex(0xC9B68F), Rgba::Hex(0x8E7446), by - r * 1.12, by - r * 0.7, size * 0.025);
    cairo_new_path(cr);
    cairo_arc(cr, cx, by, r, 0, 2 * kPi);
    Body(canvas, Rgba::Hex(0x6A5AA6), Rgba::Hex(0x241A44), by - r, by + r, size * 0.03);
    canvas.SetColor(style::kWhite.WithAlpha(0.8));
    cairo_save(cr);
    cairo_translate(cr, cx - r * 0.4, by - r * 0.42);
    cairo_rotate(cr, -0.7);
    cairo_scale(cr, r * 0.28, r * 0.15);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    cairo_fill(cr);
}

/// An electric orb with a gold bolt size pixels across at (cx, cy).
void Zap(Canvas& canvas, double cx, double cy, double size)
{
    cairo_t* cr = canvas.Cr();
    const double r = size * 0.42;
    canvas.Glow(cx, cy, r * 1.2, style::kElectric.WithAlpha(0.55), 0.5);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    Body(canvas, Rgba::Hex(0xBDF2FF), Rgba::Hex(0x2C86DA), cy - r, cy + r, size * 0.03);
    const Points bolt = {{cx + 0.08 * size, cy - 0.38 * size}, {cx - 0.2 * size, cy + 0.04 * size},
                         {cx - 0.01 * size, cy + 0.04 * size}, {cx - 0.1 * size, cy + 0.38 * size},
                         {cx + 0.2 * size, cy - 0.08 * size},  {cx + 0.01 * size, cy - 0.08 * size}};
    cairo_new_path(cr);
    RoundedPolygon(cr, bolt, size * 0.02);
    Emboss(canvas, Rgba::Hex(0xFFE45C), std::max(1.2, size * 0.03), 0);
}

/// Two interlocked steel links across the lower right of a piece size pixels across.
void Chain(Canvas& canvas, double cx, double cy, double size)
{
    cairo_t* cr = canvas.Cr();
    for (int i = 0; i < 2; ++i)
    {
        const double lx = cx + size * (0.12 + 0.2 * i);
        const double ly = cy + size * (0.3 - 0.09 * i);
        cairo_save(cr);
        cairo_translate(cr, lx, ly);
        cairo_rotate(cr, i == 0 ? -0.5 : 0.9);
        cairo_new_path(cr);
        canvas.RoundedRect(-size * 0.14, -size * 0.08, size * 0.28, size * 0.16, size * 0.08);
        canvas.RoundedRect(-size * 0.09, -size * 0.035, size * 0.18, size * 0.07, size * 0.035);
        cairo_restore(cr);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        Emboss(canvas, Rgba::Hex(0xE4EAF2), std::max(1.0, size * 0.022), 0);
    }
}

/// The round badge figure icons stand on, in a light tint.
void FigureBadge(Canvas& canvas, double cx, double cy, double size, const Rgba& tint)
{
    cairo_t* cr = canvas.Cr();
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, size * 0.46, 0, 2 * kPi);
    canvas.SetColor(tint);
    cairo_fill_preserve(cr);
    canvas.SetColor(style::kInk.WithAlpha(0.6));
    cairo_set_line_width(cr, std::max(1.5, size * 0.03));
    cairo_stroke(cr);
}

/// The flat frame of a board whose cells cover (x, y, width, height): caramel, outlined in plum.
void FlatBoardFrame(Canvas& canvas, double x, double y, double width, double height)
{
    cairo_t* cr = canvas.Cr();
    const double outerWidth = width + 2 * kBoardRim;
    const double outerHeight = height + 2 * kBoardRim;
    cairo_new_path(cr);
    canvas.RoundedRect(x - kBoardRim + 1.5, y - kBoardRim + 1.5, outerWidth - 3, outerHeight - 3, 22);
    canvas.FillVertical(style::kCaramelLight, style::kCaramelDeep, y - kBoardRim, y - kBoardRim + outerHeight);
    canvas.SetColor(style::kInk);
    cairo_set_line_width(cr, style::kOutlineLarge);
    cairo_stroke(cr);
}

/// The raised tray of a board whose cells cover (x, y, width, height).
void BoardTray(Canvas& canvas, double x, double y, double width, double height)
{
    cairo_new_path(canvas.Cr());
    canvas.RoundedRect(x - 6, y - 6, width + 12, height + 12, 14);
    Emboss(canvas, style::kCaramel, 1.5, 2);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// The board

void Board(Canvas& canvas, double x, double y, int columns, int rows, double pitch, BoardFrame frame,
           const std::vector<int>& chips)
{
    cairo_t* cr = canvas.Cr();
    const double width = columns * pitch;
    const double height = rows * pitch;
    const bool flat = frame == BoardFrame::Flat;
    if (flat)
        FlatBoardFrame(canvas, x, y, width, height);
    else
        BoardTray(canvas, x, y, width, height);
    // The flat frame's cells sit in a rounded opening, under a shadow that its top edge casts.
    cairo_save(cr);
    if (flat)
    {
        canvas.RoundedRect(x, y, width, height, 14);
        cairo_clip(cr);
    }
    const double alpha = flat ? 0.94 : 1.0;
    for (int row = 0; row < rows; ++row)
    {
        for (int column = 0; column < columns; ++column)
        {
            canvas.SetColor(((row + column) % 2 == 0 ? style::kCheckerLight : style::kCheckerDark).WithAlpha(alpha));
            cairo_rectangle(cr, x + column * pitch, y + row * pitch, pitch, pitch);
            cairo_fill(cr);
            const std::size_t cell = static_cast<std::size_t>(row * columns + column);
            if (cell < chips.size() && chips[cell] > 0)
                ChipPiece(canvas, chips[cell], x + (column + 0.5) * pitch, y + (row + 0.5) * pitch, pitch * 0.86);
        }
    }
    if (flat)
    {
        cairo_rectangle(cr, x - kBoardRim, y - kBoardRim, width + 2 * kBoardRim, height + 2 * kBoardRim);
        canvas.FillVertical(style::kInk.WithAlpha(0.18), style::kInk.WithAlpha(0.0), y, y + 16);
    }
    cairo_restore(cr);
    cairo_new_path(cr);
}

// ---------------------------------------------------------------------------------------------
// Chips and bonuses

Rgba ChipColour(int colour)
{
    switch (colour)
    {
    case 1:
        return style::kChipRed;
    case 2:
        return style::kChipBlue;
    case 3:
        return style::kChipGreen;
    default:
        return style::kChipYellow;
    }
}

void ChipPiece(Canvas& canvas, int colour, double cx, double cy, double size)
{
    const Rgba base = ChipColour(colour);
    // A soft shadow down-right, then the body.
    cairo_t* cr = canvas.Cr();
    cairo_save(cr);
    cairo_translate(cr, size * 0.03, size * 0.06);
    ChipPath(canvas, colour, cx, cy, size);
    canvas.SetColor(style::kInk.WithAlpha(style::kShadowAlpha));
    cairo_fill(cr);
    cairo_restore(cr);
    ChipPath(canvas, colour, cx, cy, size);
    Body(canvas, base.Mix(style::kWhite, 0.3), base.Mix(style::kInk, colour == 4 ? 0.12 : 0.22), cy - size / 2,
         cy + size / 2, size * 0.035);
    ChipSymbol(canvas, colour, cx, cy + size * 0.04, size * (colour == 4 ? 0.38 : 0.46));
    canvas.SetColor(style::kWhite.WithAlpha(0.9));
    canvas.Star(cx - size * 0.22, cy - size * 0.22, size * 0.09, size * 0.025, 4);
    cairo_fill(cr);
}

void BonusPiece(Canvas& canvas, int kind, double cx, double cy, double size)
{
    // A gold ring marks every bonus chip as special, whatever its kind.
    cairo_t* cr = canvas.Cr();
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, size * 0.47, 0, 2 * kPi);
    cairo_arc_negative(cr, cx, cy, size * 0.4, 2 * kPi, 0);
    canvas.SetColor(style::kSun.WithAlpha(0.55));
    cairo_fill(cr);
    canvas.Glow(cx, cy, size * 0.5, Rgba::Hex(0xFFF1B0, 0.5), 0.6);
    if (kind == 1 || kind == 3)
        Bomb(canvas, cx - size * 0.04, cy, size * 0.92);
    else
        Zap(canvas, cx, cy, size * 0.9);
    if (kind == 3 || kind == 4)
        Chain(canvas, cx, cy, size);
}

// ---------------------------------------------------------------------------------------------
// Figures

Rgba FigureColour(int type)
{
    switch (type)
    {
    case 1:
        return style::kOrange;
    case 2:
        return Rgba::Hex(0x35C3E0);
    case 3:
        return style::kCrystal;
    default:
        return Rgba::Hex(0xFF6FA5);
    }
}

void FigureCells(int type, int cells[4][2])
{
    static const int kCells[4][4][2] = {
        {{0, 0}, {0, 1}, {0, 2}, {1, 2}}, // L
        {{0, 0}, {1, 0}, {2, 0}, {3, 0}}, // I
        {{1, 0}, {2, 0}, {0, 1}, {1, 1}}, // S
        {{0, 0}, {1, 0}, {0, 1}, {1, 1}}, // O
    };
    const int index = std::clamp(type, 1, 4) - 1;
    for (int i = 0; i < 4; ++i)
    {
        cells[i][0] = kCells[index][i][0];
        cells[i][1] = kCells[index][i][1];
    }
}

void FigureExtent(int type, int& columns, int& rows)
{
    int cells[4][2];
    FigureCells(type, cells);
    columns = rows = 0;
    for (const auto& cell : cells)
    {
        columns = std::max(columns, cell[0] + 1);
        rows = std::max(rows, cell[1] + 1);
    }
}

void FigureSquare(Canvas& canvas, const Rgba& colour, double x, double y, double size)
{
    cairo_t* cr = canvas.Cr();
    const double o = size >= 40 ? 1.5 : 1.0;
    cairo_new_path(cr);
    canvas.RoundedRect(x + o, y + o, size - 2 * o, size - 2 * o, size * 0.22);
    Body(canvas, colour.Mix(style::kWhite, 0.35), colour.Mix(style::kInk, 0.18), y, y + size, o);
}

void FigureShape(Canvas& canvas, int type, double x, double y, double size, double gap, bool hollow)
{
    cairo_t* cr = canvas.Cr();
    int cells[4][2];
    FigureCells(type, cells);
    for (const auto& cell : cells)
    {
        const double sx = x + cell[0] * (size + gap);
        const double sy = y + cell[1] * (size + gap);
        if (!hollow)
        {
            FigureSquare(canvas, FigureColour(type), sx, sy, size);
            continue;
        }
        cairo_new_path(cr);
        canvas.RoundedRect(sx + 1.5, sy + 1.5, size - 3, size - 3, size * 0.22);
        canvas.SetColor(style::kInk.WithAlpha(0.16));
        cairo_fill_preserve(cr);
        const double dash[] = {4.0, 3.0};
        cairo_set_dash(cr, dash, 2, 0);
        canvas.SetColor(FigureColour(type).Mix(style::kInk, 0.35).WithAlpha(0.8));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        cairo_set_dash(cr, nullptr, 0, 0);
    }
}

// ---------------------------------------------------------------------------------------------
// Paths, figure marks and jars

void PathArrow(Canvas& canvas, double cx, double cy, double angle, double outline)
{
    cairo_t* cr = canvas.Cr();
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    cairo_new_path(cr);
    const double points[][2] = {{-11, -9}, {0, 0}, {11, -9}, {11, -1}, {0, 10}, {-11, -1}};
    for (const auto& point : points)
        cairo_line_to(cr, point[0], point[1]);
    cairo_close_path(cr);
    cairo_restore(cr);
    Emboss(canvas, style::kCream, outline, 1.5);
}

void FigureCellMark(Canvas& canvas, int n)
{
    static const Rgba kMarks[3] = {style::kSun, Rgba::Hex(0xFF7FB0), Rgba::Hex(0x5FE0C0)};
    const Rgba colour = kMarks[std::clamp(n, 1, 3) - 1];
    cairo_t* cr = canvas.Cr();
    cairo_new_path(cr);
    canvas.RoundedRect(2.5, 2.5, canvas.Width() - 5, canvas.Height() - 5, 12);
    canvas.SetColor(colour.WithAlpha(0.55));
    cairo_fill_preserve(cr);
    canvas.SetColor(colour.Mix(style::kWhite, 0.4));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

void JarGlass(Canvas& canvas, const Rgba& tint)
{
    cairo_t* cr = canvas.Cr();
    const double w = canvas.Width();
    const double h = canvas.Height();
    cairo_new_path(cr);
    canvas.RoundedRect(1, 1, w - 2, h - 2, 10);
    // Opaque: the jar stands in a window of the slot machine's frame, with nothing of the frame behind it.
    canvas.FillVertical(tint.Mix(style::kWhite, 0.75), tint.Mix(style::kWhite, 0.55), 0, h);
    canvas.SetColor(style::kInk);
    cairo_set_line_width(cr, style::kOutlineSmall);
    cairo_stroke(cr);
    Glint(canvas, 6, 8, 4, h * 0.55, 0.6);
}

void JarFill(Canvas& canvas, const Rgba& tint)
{
    const double w = canvas.Width();
    const double h = canvas.Height();
    cairo_new_path(canvas.Cr());
    canvas.RoundedRect(0, 0, w, h, 8);
    canvas.FillVertical(tint.Mix(style::kWhite, 0.25), tint.Mix(style::kInk, 0.15), 0, h);
    Glint(canvas, 4, 4, 5, h - 8, 0.35);
}

void ReelDrum(Canvas& canvas)
{
    cairo_t* cr = canvas.Cr();
    const double w = canvas.Width();
    const double h = canvas.Height();
    cairo_new_path(cr);
    canvas.RoundedRect(1, 1, w - 2, h - 2, 10);
    cairo_pattern_t* drum = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgb(drum, 0.0, 0.78, 0.72, 0.66);
    cairo_pattern_add_color_stop_rgb(drum, 0.5, 1.0, 0.99, 0.96);
    cairo_pattern_add_color_stop_rgb(drum, 1.0, 0.78, 0.72, 0.66);
    cairo_set_source(cr, drum);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(drum);
    canvas.SetColor(style::kInk);
    cairo_set_line_width(cr, style::kOutlineSmall);
    cairo_stroke(cr);
}

// ---------------------------------------------------------------------------------------------
// Reel icons and trophies

void ReelIcon(Canvas& canvas, int kind, double cx, double cy, double size)
{
    cairo_t* cr = canvas.Cr();
    const double r = size * 0.44;
    cairo_new_path(cr);
    switch (kind)
    {
    case 0:
    {
        // A clock: cream face, plum hands, a gold rim.
        cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
        Body(canvas, style::kGoldLight, style::kOrange, cy - r, cy + r, std::max(1.0, size * 0.04));
        cairo_arc(cr, cx, cy, r * 0.72, 0, 2 * kPi);
        canvas.SetColor(style::kCream);
        cairo_fill(cr);
        canvas.SetColor(style::kInk);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_width(cr, std::max(1.5, size * 0.08));
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx, cy - r * 0.55);
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + r * 0.4, cy + r * 0.1);
        cairo_stroke(cr);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
        break;
    }
    case 1:
    {
        // A four-leaf clover.
        for (int i = 0; i < 4; ++i)
        {
            const double a = kPi / 4 + i * kPi / 2;
            cairo_new_sub_path(cr);
            cairo_arc(cr, cx + r * 0.42 * std::cos(a), cy - size * 0.04 + r * 0.42 * std::sin(a), r * 0.42, 0, 2 * kPi);
        }
        Body(canvas, style::kLeaf, style::kMeadowDeep, cy - r, cy + r, std::max(1.0, size * 0.035));
        canvas.SetColor(style::kInk);
        cairo_set_line_width(cr, std::max(1.5, size * 0.07));
        cairo_move_to(cr, cx, cy + size * 0.02);
        cairo_curve_to(cr, cx + r * 0.1, cy + r * 0.6, cx + r * 0.4, cy + r * 0.8, cx + r * 0.55, cy + r * 0.95);
        cairo_stroke(cr);
        break;
    }
    case 2:
    {
        // A gold coin with a star.
        cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
        Body(canvas, Rgba::Hex(0xFFEB8A), Rgba::Hex(0xE8A317), cy - r, cy + r, std::max(1.0, size * 0.04));
        cairo_arc(cr, cx, cy, r * 0.72, 0, 2 * kPi);
        canvas.SetColor(Rgba::Hex(0xB97A0E, 0.6));
        cairo_set_line_width(cr, std::max(1.0, size * 0.04));
        cairo_stroke(cr);
        canvas.SetColor(style::kCream);
        canvas.Star(cx, cy + r * 0.05, r * 0.55, r * 0.25, 5);
        cairo_fill(cr);
        break;
    }
    default:
        Crystal(canvas, cx, cy, size * 0.92);
        break;
    }
}

void Trophy(Canvas& canvas, double cx, double cy, double size)
{
    cairo_t* cr = canvas.Cr();
    const double s = size;
    const Rgba top = Rgba::Hex(0xFFEB8A);
    const Rgba bottom = Rgba::Hex(0xE8A317);
    // Handles, then the cup, stem and foot.
    cairo_new_path(cr);
    for (const double side : {-1.0, 1.0})
    {
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx + side * 0.3 * s, cy - 0.22 * s, 0.14 * s, 0, 2 * kPi);
        cairo_arc_negative(cr, cx + side * 0.3 * s, cy - 0.22 * s, 0.07 * s, 2 * kPi, 0);
    }
    Body(canvas, top, bottom, cy - 0.4 * s, cy, std::max(1.0, s * 0.03));
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 0.3 * s, cy - 0.42 * s);
    cairo_line_to(cr, cx + 0.3 * s, cy - 0.42 * s);
    cairo_curve_to(cr, cx + 0.3 * s, cy - 0.05 * s, cx + 0.15 * s, cy + 0.08 * s, cx, cy + 0.08 * s);
    cairo_curve_to(cr, cx - 0.15 * s, cy + 0.08 * s, cx - 0.3 * s, cy - 0.05 * s, cx - 0.3 * s, cy - 0.42 * s);
    cairo_close_path(cr);
    Body(canvas, top, bottom, cy - 0.42 * s, cy + 0.08 * s, std::max(1.0, s * 0.035));
    cairo_new_path(cr);
    RoundedPolygon(cr,
                   {{cx - 0.06 * s, cy + 0.06 * s},
                    {cx + 0.06 * s, cy + 0.06 * s},
                    {cx + 0.1 * s, cy + 0.28 * s},
                    {cx - 0.1 * s, cy + 0.28 * s}},
                   0.5);
    canvas.RoundedRect(cx - 0.24 * s, cy + 0.28 * s, 0.48 * s, 0.16 * s, 0.04 * s);
    Body(canvas, top, bottom, cy + 0.06 * s, cy + 0.44 * s, std::max(1.0, s * 0.03));
    canvas.SetColor(style::kCream);
    canvas.Star(cx, cy - 0.2 * s, 0.12 * s, 0.055 * s, 5);
    cairo_fill(cr);
}

void ScorePanel(Canvas& canvas, const RoundedBox& well)
{
    PanelPlate(canvas);
    Trophy(canvas, well.x - 20, 36, 40);
    Well(canvas, well.x, well.y, well.width, well.height, well.radius);
}

void SlotMachineIcon(Canvas& canvas, double cx, double cy, double size)
{
    cairo_t* cr = canvas.Cr();
    const double s = size;
    // The lever on the right, the cabinet, then three reels with a cherry-free set of symbols.
    cairo_new_path(cr);
    canvas.RoundedRect(cx + 0.36 * s, cy - 0.28 * s, 0.07 * s, 0.42 * s, 0.03 * s);
    Body(canvas, style::kSteel, Rgba::Hex(0x9AA3B5), cy - 0.3 * s, cy + 0.15 * s, std::max(1.0, s * 0.025));
    cairo_new_path(cr);
    cairo_arc(cr, cx + 0.395 * s, cy - 0.32 * s, 0.07 * s, 0, 2 * kPi);
    Body(canvas, style::kBerry.Mix(style::kWhite, 0.3), style::kBerry, cy - 0.4 * s, cy - 0.25 * s,
         std::max(1.0, s * 0.025));
    cairo_new_path(cr);
    canvas.RoundedRect(cx - 0.4 * s, cy - 0.4 * s, 0.76 * s, 0.84 * s, 0.12 * s);
    Body(canvas, style::kBerry.Mix(style::kWhite, 0.25), style::kBerry.Mix(style::kInk, 0.25), cy - 0.4 * s,
         cy + 0.44 * s, std::max(1.0, s * 0.03));
    cairo_new_path(cr);
    canvas.RoundedRect(cx - 0.32 * s, cy - 0.2 * s, 0.6 * s, 0.36 * s, 0.05 * s);
    canvas.SetColor(style::kCream);
    cairo_fill_preserve(cr);
    canvas.SetColor(style::kInk);
    cairo_set_line_width(cr, std::max(1.0, s * 0.025));
    cairo_stroke(cr);
    for (int i = 0; i < 3; ++i)
        ReelIcon(canvas, i == 1 ? 3 : 2, cx - 0.22 * s + i * 0.2 * s, cy - 0.02 * s, s * 0.17);
    canvas.SetColor(style::kGoldLight);
    canvas.RoundedRect(cx - 0.28 * s, cy + 0.24 * s, 0.52 * s, 0.08 * s, 0.04 * s);
    cairo_fill(cr);
}

void UpgradeMedallion(Canvas& canvas, int kind, double cx, double cy, double size, bool active)
{
    if (active)
        canvas.Glow(cx, cy, size * 0.5, style::kSun.WithAlpha(0.6), 0.55);
    const double d = size * (active ? 0.86 : 0.92);
    RoundKey(canvas, cx, cy, d, active ? Gold() : Tone{Rgba::Hex(0xF3E6D6), Rgba::Hex(0xCDB9A2)}, false);
    const double piece = d * 0.66;
    switch (kind)
    {
    case 0:
        ReelIcon(canvas, 0, cx, cy, piece);
        break;
    case 1:
        BonusPiece(canvas, 2, cx, cy, piece);
        break;
    case 2:
        BonusPiece(canvas, 4, cx, cy, piece);
        break;
    case 3:
        BonusPiece(canvas, 1, cx, cy, piece);
        break;
    case 4:
        BonusPiece(canvas, 3, cx, cy, piece);
        break;
    case 5:
        SlotMachineIcon(canvas, cx, cy, piece);
        break;
    default:
        ReelIcon(canvas, 1, cx, cy, piece);
        break;
    }
    if (!active)
    {
        // Muted: a cream veil over the piece.
        cairo_new_path(canvas.Cr());
        cairo_arc(canvas.Cr(), cx, cy, d / 2 - 2, 0, 2 * kPi);
        canvas.SetColor(style::kCream.WithAlpha(0.35));
        cairo_fill(canvas.Cr());
    }
}

// ---------------------------------------------------------------------------------------------
// Quest icons

void QuestIcon(Canvas& canvas, int kind)
{
    const double s = std::min(canvas.Width(), canvas.Height());
    const double cx = canvas.Width() / 2.0;
    const double cy = canvas.Height() / 2.0;
    if (kind == 0)
    {
        for (int i = 0; i < 4; ++i)
            ChipPiece(canvas, i + 1, cx + (i % 2 == 0 ? -0.22 : 0.22) * s, cy + (i < 2 ? -0.22 : 0.22) * s, s * 0.46);
    }
    else if (kind >= 1 && kind <= 4)
    {
        ChipPiece(canvas, kind, cx, cy, s * 0.86);
    }
    else if (kind == 5)
    {
        FigureBadge(canvas, cx, cy, s, Rgba::Hex(0xFFE9C4));
        FigureShape(canvas, 1, cx - 0.34 * s, cy - 0.3 * s, s * 0.14, s * 0.02, false);
        FigureShape(canvas, 3, cx - 0.02 * s, cy - 0.01 * s, s * 0.14, s * 0.02, false);
    }
    else if (kind >= 6 && kind <= 9)
    {
        const int type = kind - 5;
        FigureBadge(canvas, cx, cy, s, FigureColour(type).Mix(style::kWhite, 0.72));
        int columns = 0, rows = 0;
        FigureExtent(type, columns, rows);
        const double square = std::min(0.74 * s / std::max(columns, rows), s * 0.22);
        const double gap = square * 0.1;
        FigureShape(canvas, type, cx - (columns * square + (columns - 1) * gap) / 2,
                    cy - (rows * square + (rows - 1) * gap) / 2, square, gap, false);
    }
    else if (kind == 10)
    {
        BonusPiece(canvas, 2, cx + 0.18 * s, cy - 0.16 * s, s * 0.6);
        BonusPiece(canvas, 1, cx - 0.16 * s, cy + 0.14 * s, s * 0.66);
    }
    else if (kind >= 11 && kind <= 14)
    {
        BonusPiece(canvas, kind - 10, cx, cy, s * 0.9);
    }
    else if (kind == 15)
    {
        Trophy(canvas, cx, cy, s * 0.92);
    }
    else
    {
        SlotMachineIcon(canvas, cx, cy, s * 0.92);
    }
}

// ---------------------------------------------------------------------------------------------
// Tutorial pictures

namespace
{

/// A big arrow pointing right, centred at (cx, cy): "this leads to that".
void Leads(Canvas& canvas, double cx, double cy, double size = 56)
{
    DrawGlyph(canvas, Glyph::Right, cx, cy, size);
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
    Raised(canvas, style::kCream, style::kSun, y, y + 26 * scale, 1.2 * scale, 1.5 * scale);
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
void FigureInSlot(Canvas& canvas, double x, double y, int type, int filled)
{
    Key(canvas, x, y, 130, 110, 14, Cream(), false);
    Well(canvas, x + 10, y + 10, 110, 90, 12);
    int columns = 0, rows = 0;
    FigureExtent(type, columns, rows);
    const double square = 22, gap = 3;
    const double fx = x + 65 - (columns * square + (columns - 1) * gap) / 2;
    const double fy = y + 55 - (rows * square + (rows - 1) * gap) / 2;
    FigureShape(canvas, type, fx, fy, square, gap, true);
    int cells[4][2];
    FigureCells(type, cells);
    for (int i = 0; i < filled; ++i)
        FigureSquare(canvas, FigureColour(type), fx + cells[i][0] * (square + gap), fy + cells[i][1] * (square + gap),
                     square);
}

/// A jar of the slot machine at (x, y), filled by fill (0..1) with colour.
void FillingJar(Canvas& canvas, double x, double y, int colour, double fill)
{
    cairo_t* cr = canvas.Cr();
    const double w = 40, h = 150;
    cairo_new_path(cr);
    canvas.RoundedRect(x, y, w, h, 12);
    canvas.SetColor(ChipColour(colour).Mix(style::kWhite, 0.75).WithAlpha(0.85));
    cairo_fill_preserve(cr);
    canvas.SetColor(style::kInk);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_new_path(cr);
    canvas.RoundedRect(x + 5, y + 5 + (h - 10) * (1 - fill), w - 10, (h - 10) * fill, 8);
    canvas.FillVertical(ChipColour(colour).Mix(style::kWhite, 0.2), ChipColour(colour).Mix(style::kInk, 0.15), y,
                        y + h);
    cairo_new_path(cr);
}

/// Drag a path: a board with a path of four chips, arrows between them and the pointer at its end.
void DragPath(Canvas& canvas)
{
    const double pitch = 56, x = 40, y = 46;
    Board(canvas, x, y, 5, 3, pitch, BoardFrame::Tray, {1, 2, 4, 3, 1, 3, 2, 2, 1, 4, 4, 1, 2, 3, 2});
    const int path[][2] = {{1, 0}, {1, 1}, {2, 1}, {2, 2}};
    for (int i = 0; i + 1 < 4; ++i)
    {
        const double px = x + (path[i][0] + 0.5) * pitch, py = y + (path[i][1] + 0.5) * pitch;
        const double qx = x + (path[i + 1][0] + 0.5) * pitch, qy = y + (path[i + 1][1] + 0.5) * pitch;
        PathArrow(canvas, (px + qx) / 2, (py + qy) / 2, std::atan2(qy - py, qx - px) - kPi / 2, 1.5);
    }
    Pointer(canvas, x + 2.5 * pitch + 6, y + 2.5 * pitch + 4, 1.6);
    Leads(canvas, 352, 130);
    Burst(canvas, 450, 130, 70);
    for (int i = 0; i < 3; ++i)
        ChipPiece(canvas, 2, 420 + i * 30, 110 + (i % 2) * 40, 34);
}

/// Quests done, three stars: a quest card with its check, leading to three stars.
void QuestsAndStars(Canvas& canvas)
{
    Key(canvas, 40, 60, 170, 140, 18, Cream(), false);
    ChipPiece(canvas, 1, 125, 120, 76);
    CheckBadge(canvas, 170, 165, 48);
    Leads(canvas, 262, 130);
    StarPiece(canvas, 340, 142, 40, true);
    StarPiece(canvas, 416, 112, 48, true);
    StarPiece(canvas, 488, 142, 40, true);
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
        ChipPiece(canvas, 3, x + (i + 0.5) * pitch, y + pitch / 2, pitch * 0.84);
    }
    Leads(canvas, 320, 130);
    FigureInSlot(canvas, 375, 75, 2, 4);
}

/// Every fourth figure: four straight figures lead to a lightning chip.
void FourthFigure(Canvas& canvas)
{
    for (int i = 0; i < 4; ++i)
        FigureShape(canvas, 2, 40 + (i % 2) * 120, 70 + (i / 2) * 70, 24, 3, false);
    Leads(canvas, 320, 130);
    Burst(canvas, 430, 130, 80);
    BonusPiece(canvas, 2, 430, 130, 110);
}

/// The slot machine wakes: chips fly into four jars.
void SlotJars(Canvas& canvas)
{
    const double fills[4] = {0.8, 0.55, 1.0, 0.35};
    for (int j = 0; j < 4; ++j)
        FillingJar(canvas, 240 + j * 56, 55, j + 1, fills[j]);
    for (int c = 1; c <= 4; ++c)
        ChipPiece(canvas, c, 70 + (c % 2) * 50, 50 + c * 38, 44);
    Leads(canvas, 190, 130, 44);
    SlotMachineIcon(canvas, 472, 130, 84);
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
            ReelIcon(canvas, i, x + 37, 130, 58);
        else
        {
            Crystal(canvas, x + 37, 110, 44);
            DrawGlyph(canvas, Glyph::Plus, x + 37, 165, 36);
        }
    }
}

/// The time bar: a clock beside the bar with its marker.
void TimeBar(Canvas& canvas)
{
    ReelIcon(canvas, 0, 150, 130, 150);
    cairo_t* cr = canvas.Cr();
    cairo_new_path(cr);
    canvas.RoundedRect(330, 20, 46, 220, 23);
    canvas.SetColor(style::kInk.WithAlpha(0.55));
    cairo_fill(cr);
    canvas.RoundedRect(335, 110, 36, 125, 18);
    canvas.FillVertical(style::kGoldPale, style::kOrange, 110, 235);
    cairo_new_path(cr);
    Key(canvas, 326, 92, 54, 32, 16, Blue(), false);
    Leads(canvas, 255, 130, 44);
}

/// The clock runs on after the quests: a clock leading to the score's trophy.
void ClockRunsOn(Canvas& canvas)
{
    CheckBadge(canvas, 80, 80, 56);
    ReelIcon(canvas, 0, 150, 140, 120);
    Leads(canvas, 270, 130);
    Burst(canvas, 420, 120, 80);
    Trophy(canvas, 420, 130, 140);
}

/// Chained bonuses: an L and an S figure lead to the chained lightning and the chained bomb.
void ChainedBonuses(Canvas& canvas)
{
    FigureShape(canvas, 1, 50, 40, 26, 3, false);
    FigureShape(canvas, 3, 40, 150, 26, 3, false);
    Leads(canvas, 210, 75, 44);
    Leads(canvas, 210, 185, 44);
    BonusPiece(canvas, 4, 300, 75, 90);
    BonusPiece(canvas, 3, 300, 185, 90);
    canvas.Glow(420, 130, 90, style::kElectric.WithAlpha(0.4), 0.2);
    for (int i = 0; i < 3; ++i)
        ChipPiece(canvas, 1 + i, 400 + i * 44, 90 + (i % 2) * 70, 40);
}

/// Upgrades: crystals lead to stronger bonuses.
void Upgrades(Canvas& canvas)
{
    for (int i = 0; i < 5; ++i)
        Crystal(canvas, 60 + (i % 3) * 40, 100 + (i / 3) * 50 + (i % 2) * 10, 46);
    Leads(canvas, 210, 130);
    const int kinds[3] = {0, 3, 1};
    for (int i = 0; i < 3; ++i)
    {
        UpgradeMedallion(canvas, kinds[i], 290 + i * 92, 130, 92, i == 1);
        RoundKey(canvas, 318 + i * 92, 98, 30, Green(), false);
        DrawGlyph(canvas, Glyph::Plus, 318 + i * 92, 98, 20);
    }
}

} // namespace

void TutorialPicture(Canvas& canvas, int page)
{
    using Content = void (*)(Canvas&);
    static const Content kPages[kTutorialPages] = {DragPath, QuestsAndStars, StraightFigure, FourthFigure,   SlotJars,
                                                   Reels,    TimeBar,        ClockRunsOn,    ChainedBonuses, Upgrades};
    // A soft meadow backdrop in a rounded frame, then the page's content.
    cairo_t* cr = canvas.Cr();
    cairo_save(cr);
    canvas.RoundedRect(0, 0, canvas.Width(), canvas.Height(), 16);
    cairo_clip(cr);
    Backdrop(canvas, style::kSkyBottom, Rgba::Hex(0xF6FBFF));
    Hill(canvas, canvas.Height() - 40, 10, 400, 0.5, style::kMeadow.Mix(style::kWhite, 0.55),
         style::kMeadow.Mix(style::kWhite, 0.35));
    cairo_restore(cr);
    kPages[std::clamp(page, 1, kTutorialPages) - 1](canvas);
}

} // namespace datagen::art
