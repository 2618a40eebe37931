#include "Tools/DataGen/GuiArt.h"

#include "Tools/DataGen/Art.h"

#include "Tools/DataGen/Style.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <utility>
#include <vector>

namespace datagen::art
{

namespace
{

constexpr double kPi = std::numbers::pi;

using Points = std::vector<std::pair<double, double>>;

/// Adds a closed polygon of points (in −50..50 glyph units) to the current path.
void Polygon(cairo_t* cr, const Points& points)
{
    cairo_new_sub_path(cr);
    for (const auto& [x, y] : points)
        cairo_line_to(cr, x, y);
    cairo_close_path(cr);
}

/// Builds a path with draw in a frame whose −50..50 box covers size pixels around (cx, cy); the
/// path stays in canvas pixels.
void InGlyphBox(Canvas& canvas, double cx, double cy, double size, const std::function<void(cairo_t*)>& draw)
{
    cairo_t* cr = canvas.Cr();
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, size / 100.0, size / 100.0);
    draw(cr);
    cairo_restore(cr);
}

/// Reads PNG bytes for cairo from a string, front to back.
struct PngReader
{
    const std::string* bytes;
    std::size_t at = 0;

    static cairo_status_t Read(void* closure, unsigned char* data, unsigned int length)
    {
        auto* reader = static_cast<PngReader*>(closure);
        if (reader->at + length > reader->bytes->size())
            return CAIRO_STATUS_READ_ERROR;
        std::copy_n(reader->bytes->data() + reader->at, length, data);
        reader->at += length;
        return CAIRO_STATUS_SUCCESS;
    }
};

/// Paints a blurred plum copy of a rounded rectangle under what the canvas holds.
void SoftShadow(Canvas& canvas, double x, double y, double w, double h, double radius, int blur, double alpha)
{
    Canvas shadow(canvas.Width(), canvas.Height());
    shadow.RoundedRect(x, y, w, h, radius);
    shadow.SetColor(style::kInk.WithAlpha(alpha));
    cairo_fill(shadow.Cr());
    shadow.Blur(blur);
    cairo_t* cr = canvas.Cr();
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OVER);
    cairo_set_source_surface(cr, cairo_get_target(shadow.Cr()), 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
}

/// The gloss of a raised shape: a white veil over the upper part of the current path, which is
/// kept.
void Gloss(Canvas& canvas, double y0, double y1, double alpha)
{
    cairo_t* cr = canvas.Cr();
    cairo_path_t* path = cairo_copy_path(cr);
    cairo_save(cr);
    cairo_clip(cr);
    cairo_rectangle(cr, -1e4, y0 - 1e4, 2e4, 1e4 + (y1 - y0) * 0.48);
    canvas.FillVertical(style::kWhite.WithAlpha(alpha), style::kWhite.WithAlpha(0.04), y0, y0 + (y1 - y0) * 0.48);
    cairo_new_path(cr);
    cairo_restore(cr);
    cairo_append_path(cr, path);
    cairo_path_destroy(path);
}

double OutlineFor(double w, double h)
{
    return std::min(w, h) >= 64 ? style::kOutlineLarge : style::kOutlineSmall;
}

// ---- glyph shapes, in −50..50 units ----------------------------------------------------------

void TickPath(cairo_t* cr)
{
    Polygon(cr, {{-40, 2}, {-25, -13}, {-10, 3}, {24, -34}, {40, -19}, {-9, 33}});
}

void PlusPath(cairo_t* cr, double arm, double reach)
{
    Polygon(cr, {{-arm, -reach},
                 {arm, -reach},
                 {arm, -arm},
                 {reach, -arm},
                 {reach, arm},
                 {arm, arm},
                 {arm, reach},
                 {-arm, reach},
                 {-arm, arm},
                 {-reach, arm},
                 {-reach, -arm},
                 {-arm, -arm}});
}

void ArrowPath(cairo_t* cr, double direction)
{
    Points points = {{-38, 0}, {-2, -34}, {-2, -14}, {36, -14}, {36, 14}, {-2, 14}, {-2, 34}};
    for (auto& point : points)
        point.first *= direction;
    Polygon(cr, points);
}

void RestartPath(cairo_t* cr)
{
    const double a0 = -0.30 * kPi;
    const double a1 = 1.25 * kPi;
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 4, 36, a0, a1);
    cairo_arc_negative(cr, 0, 4, 21, a1, a0);
    cairo_close_path(cr);
    // The arrow head at the start of the ring, pointing along it.
    const double mx = 28.5 * std::cos(a0);
    const double my = 4 + 28.5 * std::sin(a0);
    const double tx = -std::sin(a0);
    const double ty = std::cos(a0);
    const double nx = std::cos(a0);
    const double ny = std::sin(a0);
    Polygon(cr, {{mx + nx * 20, my + ny * 20}, {mx - nx * 20, my - ny * 20}, {mx - tx * 22, my - ty * 22}});
}

void SpeakerPath(cairo_t* cr)
{
    Polygon(cr, {{-40, -13}, {-20, -13}, {2, -33}, {2, 33}, {-20, 13}, {-40, 13}});
    for (const double r : {17.0, 31.0})
    {
        cairo_new_sub_path(cr);
        cairo_arc(cr, 4, 0, r + 5, -0.28 * kPi, 0.28 * kPi);
        cairo_arc_negative(cr, 4, 0, r, 0.28 * kPi, -0.28 * kPi);
        cairo_close_path(cr);
    }
}

void NotePath(cairo_t* cr)
{
    cairo_new_sub_path(cr);
    cairo_save(cr);
    cairo_translate(cr, -16, 24);
    cairo_scale(cr, 1.25, 1.0);
    cairo_arc(cr, 0, 0, 13, 0, 2 * kPi);
    cairo_restore(cr);
    cairo_close_path(cr);
    Polygon(cr, {{-4, 24}, {-4, -38}, {6, -38}, {30, -22}, {30, -6}, {6, -20}, {6, 24}});
}

void WindowPath(cairo_t* cr)
{
    cairo_new_sub_path(cr);
    cairo_rectangle(cr, -40, -32, 80, 64);
    cairo_new_sub_path(cr);
    cairo_rectangle(cr, -31, -14, 62, 37);
}

void FullScreenPath(cairo_t* cr)
{
    for (int corner = 0; corner < 4; ++corner)
    {
        const double sx = corner % 2 == 0 ? -1 : 1;
        const double sy = corner < 2 ? -1 : 1;
        Polygon(cr, {{40 * sx, 40 * sy},
                     {8 * sx, 40 * sy},
                     {8 * sx, 29 * sy},
                     {29 * sx, 29 * sy},
                     {29 * sx, 8 * sy},
                     {40 * sx, 8 * sy}});
    }
    cairo_new_sub_path(cr);
    cairo_rectangle(cr, -16, -12, 32, 24);
}

void HomePath(cairo_t* cr)
{
    Polygon(cr, {{-42, -2},
                 {0, -38},
                 {42, -2},
                 {28, -2},
                 {28, 36},
                 {9, 36},
                 {9, 12},
                 {-9, 12},
                 {-9, 36},
                 {-28, 36},
                 {-28, -2}});
}

void TrashPath(cairo_t* cr)
{
    Polygon(cr, {{-34, -26}, {34, -26}, {34, -15}, {-34, -15}});
    Polygon(cr, {{-10, -26}, {-10, -36}, {10, -36}, {10, -26}});
    Polygon(cr, {{-27, -10}, {27, -10}, {21, 38}, {-21, 38}});
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Tones

Tone Tone::Lit(double t) const
{
    return {top.Mix(style::kWhite, t), bottom.Mix(style::kWhite, t)};
}

Tone Tone::Shaded(double t) const
{
    return {top.Mix(style::kInk, t), bottom.Mix(style::kInk, t)};
}

Tone Green()
{
    return {style::kLeaf, Rgba::Hex(0x3E9E3A)};
}

Tone Blue()
{
    return {Rgba::Hex(0x7CCBFA), Rgba::Hex(0x2E7FC9)};
}

Tone Gold()
{
    return {style::kGoldLight, style::kOrange};
}

Tone Berry()
{
    return {Rgba::Hex(0xFF8A96), Rgba::Hex(0xCF3650)};
}

Tone Violet()
{
    return {Rgba::Hex(0xC9A2F7), Rgba::Hex(0x7B3FC4)};
}

Tone Cream()
{
    return {style::kCream, Rgba::Hex(0xF6DDB8)};
}

// ---------------------------------------------------------------------------------------------
// Plates and keys

void Plate(Canvas& canvas, double x, double y, double w, double h, double radius)
{
    cairo_t* cr = canvas.Cr();
    const double o = style::kOutlineLarge;
    // Rim: caramel, plum edge, a gloss along its top.
    cairo_new_path(cr);
    canvas.RoundedRect(x + o / 2 + 1, y + o / 2 + 1, w - o - 8, h - o - 10, radius);
    canvas.FillVertical(style::kCaramelLight, style::kCaramelDeep, y, y + h);
    Gloss(canvas, y, y + h * 0.2, 0.35);
    canvas.SetColor(style::kInk);
    cairo_set_line_width(cr, o);
    cairo_stroke(cr);
    // Face: cream, shaded warmer at its foot, with a fine caramel line around it.
    const double inset = 11;
    cairo_new_path(cr);
    canvas.RoundedRect(x + inset + 1, y + inset + 1, w - 2 * inset - 8, h - 2 * inset - 10, radius - inset + 3);
    canvas.FillVertical(style::kCream, style::kPlateFoot, y + inset, y + h - inset);
    canvas.SetColor(style::kCaramelLine.WithAlpha(0.55));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    SoftShadow(canvas, x + 4, y + 8, w - 8, h - 10, radius, 5, style::kShadowAlpha + 0.1);
}

void Well(Canvas& canvas, double x, double y, double w, double h, double radius, double depth)
{
    cairo_t* cr = canvas.Cr();
    cairo_new_path(cr);
    canvas.RoundedRect(x + 1, y + 1, w - 2, h - 2, radius);
    canvas.FillVertical(style::kWell, Rgba::Hex(0xF3DDBB), y, y + h);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    canvas.FillVertical(style::kInk.WithAlpha(0.22 * depth), style::kInk.WithAlpha(0.0), y,
                        y + std::min(14.0, h * 0.35));
    cairo_restore(cr);
    canvas.SetColor(style::kCaramelLine.WithAlpha(0.7));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

void Ribbon(Canvas& canvas, double x, double y, double w, double h, const Tone& tone)
{
    cairo_t* cr = canvas.Cr();
    const double band = h * 0.8;
    const double tail = h * 0.95;
    const Tone dark = tone.Shaded(0.28);
    // Tails behind the band's ends, each with a notch and a fold.
    for (const double side : {-1.0, 1.0})
    {
        const double outer = side < 0 ? x + 2 : x + w - 2;
        const double inner = side < 0 ? x + tail * 1.25 : x + w - tail * 1.25;
        cairo_new_path(cr);
        Polygon(cr, {{inner, y + h * 0.22},
                     {outer, y + h * 0.22},
                     {outer - side * h * 0.22, y + h * 0.58},
                     {outer, y + h - 3},
                     {inner, y + h - 3}});
        Emboss(canvas, dark.bottom, 2.0, 0.0);
        cairo_new_path(cr);
        const double end = side < 0 ? x + tail * 0.8 : x + w - tail * 0.8;
        Polygon(cr, {{end, y + band - 1}, {end - side * h * 0.4, y + band - 1}, {end - side * h * 0.4, y + h - 3}});
        Emboss(canvas, dark.bottom.Mix(style::kInk, 0.35), 1.5, 0.0);
    }
    // The band itself.
    cairo_new_path(cr);
    canvas.RoundedRect(x + tail * 0.8, y + 2, w - tail * 1.6, band, style::kRadiusSmall + 2);
    canvas.FillVertical(tone.top, tone.bottom, y, y + band);
    Gloss(canvas, y, y + band, style::kGlossAlpha);
    canvas.SetColor(style::kInk);
    cairo_set_line_width(cr, style::kOutlineLarge);
    cairo_stroke(cr);
}

void Key(Canvas& canvas, double x, double y, double w, double h, double radius, const Tone& tone, bool lit)
{
    cairo_t* cr = canvas.Cr();
    const double o = OutlineFor(w, h);
    const Tone face = lit ? tone.Lit(0.25) : tone;
    cairo_new_path(cr);
    canvas.RoundedRect(x + o / 2, y + o / 2, w - o, h - o, radius);
    canvas.FillVertical(face.top, face.bottom, y, y + h);
    Gloss(canvas, y, y + h, lit ? 0.55 : style::kGlossAlpha);
    canvas.SetColor(style::kInk);
    cairo_set_line_width(cr, o);
    cairo_stroke(cr);
    if (lit)
    {
        cairo_new_path(cr);
        canvas.RoundedRect(x + o + 3, y + o + 3, w - 2 * o - 6, h - 2 * o - 6, std::max(2.0, radius - o - 3));
        canvas.SetColor(style::kCream.WithAlpha(0.85));
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    }
}

void KeyBase(Canvas& canvas, double x, double y, double w, double h, double radius, const Tone& tone, double depth)
{
    cairo_t* cr = canvas.Cr();
    const double o = OutlineFor(w, h);
    cairo_new_path(cr);
    canvas.RoundedRect(x + o / 2, y + depth + o / 2, w - o, h - o, radius);
    canvas.SetColor(tone.bottom.Mix(style::kInk, 0.45));
    cairo_fill_preserve(cr);
    canvas.SetColor(style::kInk);
    cairo_set_line_width(cr, o);
    cairo_stroke(cr);
    SoftShadow(canvas, x + 3, y + depth + 3, w - 4, h - 2, radius, 3, style::kShadowAlpha);
}

void RoundKey(Canvas& canvas, double cx, double cy, double d, const Tone& tone, bool lit)
{
    Key(canvas, cx - d / 2, cy - d / 2, d, d, d / 2, tone, lit);
}

// ---------------------------------------------------------------------------------------------
// Glyphs and small pieces

void Emboss(Canvas& canvas, const Rgba& fill, double outline, double shadow)
{
    cairo_t* cr = canvas.Cr();
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    cairo_fill_extents(cr, &x0, &y0, &x1, &y1);
    Raised(canvas, fill, fill.Mix(style::kInk, 0.14), y0, y1, outline, shadow);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

void Rim(Canvas& canvas, double y0, double y1)
{
    cairo_t* cr = canvas.Cr();
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    canvas.FillVertical(style::kCaramelLight, style::kCaramelDeep, y0, y1);
    canvas.SetColor(style::kInk);
    cairo_set_line_width(cr, style::kOutlineSmall);
    cairo_stroke(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

void DrawGlyph(Canvas& canvas, Glyph g, double cx, double cy, double size)
{
    cairo_t* cr = canvas.Cr();
    cairo_new_path(cr);
    InGlyphBox(canvas, cx, cy, size,
               [g](cairo_t* c)
               {
                   switch (g)
                   {
                   case Glyph::Tick:
                       TickPath(c);
                       break;
                   case Glyph::Cross:
                       cairo_rotate(c, kPi / 4);
                       PlusPath(c, 10, 40);
                       break;
                   case Glyph::Left:
                       ArrowPath(c, 1);
                       break;
                   case Glyph::Right:
                       ArrowPath(c, -1);
                       break;
                   case Glyph::Play:
                       Polygon(c, {{-24, -36}, {38, 0}, {-24, 36}});
                       break;
                   case Glyph::Home:
                       HomePath(c);
                       break;
                   case Glyph::Restart:
                       RestartPath(c);
                       break;
                   case Glyph::Plus:
                       PlusPath(c, 12, 38);
                       break;
                   case Glyph::Trash:
                       TrashPath(c);
                       break;
                   case Glyph::Speaker:
                       SpeakerPath(c);
                       break;
                   case Glyph::Note:
                       NotePath(c);
                       break;
                   case Glyph::Window:
                       WindowPath(c);
                       break;
                   case Glyph::FullScreen:
                       FullScreenPath(c);
                       break;
                   }
               });
    // The window's frame is a ring: its inside is a hole.
    if (g == Glyph::Window)
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    Emboss(canvas, style::kCream, std::max(1.5, size * 0.045), std::max(1.0, size * 0.05));
}

void StarPiece(Canvas& canvas, double cx, double cy, double r, bool filled)
{
    cairo_t* cr = canvas.Cr();
    cairo_new_path(cr);
    canvas.Star(cx, cy + r * 0.06, r, r * 0.5, 5);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    if (!filled)
    {
        canvas.SetColor(style::kInk.WithAlpha(0.28));
        cairo_fill_preserve(cr);
        canvas.SetColor(style::kInk.WithAlpha(0.55));
        cairo_set_line_width(cr, std::max(1.5, r * 0.08));
        cairo_stroke(cr);
        return;
    }
    cairo_path_t* path = cairo_copy_path(cr);
    canvas.SetColor(style::kInk);
    cairo_set_line_width(cr, std::max(2.0, r * 0.12));
    cairo_stroke_preserve(cr);
    canvas.FillVertical(style::kGoldPale, Rgba::Hex(0xFFA41C), cy - r, cy + r);
    Gloss(canvas, cy - r, cy + r, 0.5);
    cairo_new_path(cr);
    cairo_path_destroy(path);
}

void Crystal(Canvas& canvas, double cx, double cy, double size)
{
    cairo_t* cr = canvas.Cr();
    const double s = size;
    const Points outline = {{cx - 0.44 * s, cy - 0.16 * s},
                            {cx - 0.24 * s, cy - 0.44 * s},
                            {cx + 0.24 * s, cy - 0.44 * s},
                            {cx + 0.44 * s, cy - 0.16 * s},
                            {cx, cy + 0.47 * s}};
    cairo_new_path(cr);
    Polygon(cr, outline);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    canvas.SetColor(style::kInk);
    cairo_set_line_width(cr, std::max(2.0, s * 0.08));
    cairo_stroke_preserve(cr);
    canvas.FillVertical(Rgba::Hex(0xE4CCFF), Rgba::Hex(0x7B3FC4), cy - 0.45 * s, cy + 0.47 * s);
    cairo_new_path(cr);
    // Facets: the table's edge and the lines down to the culet.
    canvas.SetColor(style::kWhite.WithAlpha(0.55));
    cairo_set_line_width(cr, std::max(1.0, s * 0.035));
    cairo_move_to(cr, cx - 0.44 * s, cy - 0.16 * s);
    cairo_line_to(cr, cx + 0.44 * s, cy - 0.16 * s);
    cairo_move_to(cr, cx - 0.12 * s, cy - 0.16 * s);
    cairo_line_to(cr, cx, cy + 0.45 * s);
    cairo_line_to(cr, cx + 0.12 * s, cy - 0.16 * s);
    cairo_stroke(cr);
    canvas.SetColor(style::kWhite.WithAlpha(0.9));
    canvas.Star(cx - 0.2 * s, cy - 0.28 * s, s * 0.14, s * 0.035, 4);
    cairo_fill(cr);
}

void Padlock(Canvas& canvas, double cx, double cy, double size)
{
    cairo_t* cr = canvas.Cr();
    const double s = size;
    // Shackle: a steel arch above the body.
    cairo_new_path(cr);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy - 0.1 * s, 0.27 * s, kPi, 2 * kPi);
    cairo_line_to(cr, cx + 0.27 * s, cy + 0.05 * s);
    cairo_line_to(cr, cx + 0.15 * s, cy + 0.05 * s);
    cairo_line_to(cr, cx + 0.15 * s, cy - 0.1 * s);
    cairo_arc_negative(cr, cx, cy - 0.1 * s, 0.15 * s, 2 * kPi, kPi);
    cairo_line_to(cr, cx - 0.15 * s, cy + 0.05 * s);
    cairo_line_to(cr, cx - 0.27 * s, cy + 0.05 * s);
    cairo_close_path(cr);
    Emboss(canvas, style::kSteel, std::max(1.5, s * 0.04), 0);
    // Body: gold, with a plum keyhole.
    cairo_new_path(cr);
    canvas.RoundedRect(cx - 0.38 * s, cy - 0.04 * s, 0.76 * s, 0.54 * s, 0.1 * s);
    Emboss(canvas, Rgba::Hex(0xFFD451), std::max(1.5, s * 0.045), s * 0.05);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy + 0.17 * s, 0.07 * s, 0, 2 * kPi);
    Polygon(cr, {{cx - 0.04 * s, cy + 0.2 * s},
                 {cx + 0.04 * s, cy + 0.2 * s},
                 {cx + 0.06 * s, cy + 0.36 * s},
                 {cx - 0.06 * s, cy + 0.36 * s}});
    canvas.SetColor(style::kInk);
    cairo_fill(cr);
}

bool PaintPng(Canvas& canvas, const std::string& png, double x, double y, double scale)
{
    PngReader reader{&png};
    cairo_surface_t* picture = cairo_image_surface_create_from_png_stream(PngReader::Read, &reader);
    const bool read = cairo_surface_status(picture) == CAIRO_STATUS_SUCCESS;
    if (read)
    {
        cairo_t* cr = canvas.Cr();
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, scale, scale);
        cairo_set_source_surface(cr, picture, 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        cairo_paint(cr);
        cairo_restore(cr);
    }
    cairo_surface_destroy(picture);
    return read;
}

void CheckBadge(Canvas& canvas, double cx, double cy, double size)
{
    cairo_t* cr = canvas.Cr();
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, size * 0.44, 0, 2 * kPi);
    const Tone tone = Green();
    cairo_set_line_width(cr, std::max(2.0, size * 0.07));
    canvas.SetColor(style::kInk);
    cairo_stroke_preserve(cr);
    canvas.FillVertical(tone.top, tone.bottom, cy - size / 2, cy + size / 2);
    Gloss(canvas, cy - size / 2, cy + size / 2, 0.45);
    cairo_new_path(cr);
    DrawGlyph(canvas, Glyph::Tick, cx, cy + size * 0.02, size * 0.62);
}

// ---------------------------------------------------------------------------------------------
// The game screen's panels

void PanelPlate(Canvas& canvas, const std::vector<RoundedBox>& wells)
{
    Plate(canvas, 0, 0, canvas.Width(), canvas.Height(), style::kRadiusButton + 4);
    for (const RoundedBox& well : wells)
        Well(canvas, well.x, well.y, well.width, well.height, well.radius);
}

void SlotMachinePlate(Canvas& canvas, const RoundedBox& reels, const RoundedBox& tray)
{
    PanelPlate(canvas);
    BulbRow(canvas, reels.x + 14, 24, 9, 22);
    Well(canvas, reels.x, reels.y, reels.width, reels.height, reels.radius);
    Well(canvas, tray.x, tray.y, tray.width, tray.height, tray.radius);
}

void CreamFace(Canvas& canvas, double radius)
{
    cairo_new_path(canvas.Cr());
    canvas.RoundedRect(0, 0, canvas.Width(), canvas.Height(), radius);
    canvas.FillVertical(style::kCream, style::kPlateFoot, 0, canvas.Height());
    cairo_new_path(canvas.Cr());
}

void Socket(Canvas& canvas, double cx, double cy, double r)
{
    cairo_t* cr = canvas.Cr();
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    canvas.SetColor(style::kWell);
    cairo_fill_preserve(cr);
    canvas.SetColor(style::kCaramelLine.WithAlpha(0.7));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

void SlotGlow(Canvas& canvas, double cx, double cy, double glow)
{
    if (glow <= 0)
        return;
    cairo_t* cr = canvas.Cr();
    cairo_new_path(cr);
    canvas.RoundedRect(2, 2, canvas.Width() - 4, canvas.Height() - 4, 10);
    canvas.SetColor(style::kSun.WithAlpha(0.9 * glow));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    canvas.Glow(cx, cy, 70, style::kSun.WithAlpha(0.45 * glow));
}

void FigureSlotPlate(Canvas& canvas, const RoundedBox& well, double socketX, double socketY, double glow)
{
    CreamFace(canvas, 10);
    Well(canvas, well.x, well.y, well.width, well.height, well.radius);
    Socket(canvas, socketX, socketY, 22);
    SlotGlow(canvas, well.x + well.width / 2, well.y + well.height / 2, glow);
}

void RimFrame(Canvas& canvas, double radius, const std::vector<RoundedBox>& openings)
{
    cairo_new_path(canvas.Cr());
    canvas.RoundedRect(1.5, 1.5, canvas.Width() - 3, canvas.Height() - 3, radius);
    // Each opening runs the other way round, so that it stays open whatever the fill rule.
    for (const RoundedBox& opening : openings)
        canvas.RoundedRect(opening.x + opening.width, opening.y, -opening.width, opening.height, opening.radius);
    Rim(canvas, 0, canvas.Height());
}

void Glint(Canvas& canvas, double x, double y, double w, double h, double alpha)
{
    cairo_new_path(canvas.Cr());
    canvas.RoundedRect(x, y, w, h, w / 2);
    canvas.SetColor(style::kWhite.WithAlpha(alpha));
    cairo_fill(canvas.Cr());
}

void TimeBarGroove(Canvas& canvas)
{
    const double w = canvas.Width();
    const double h = canvas.Height();
    cairo_new_path(canvas.Cr());
    canvas.RoundedRect(0, 0, w, h, w / 2);
    canvas.FillVertical(style::kInk.WithAlpha(0.62), style::kInk.WithAlpha(0.45), 0, h);
    cairo_new_path(canvas.Cr());
}

void TimeBarFill(Canvas& canvas)
{
    const double w = canvas.Width();
    const double h = canvas.Height();
    cairo_new_path(canvas.Cr());
    canvas.RoundedRect(5, 5, w - 10, h - 10, w / 2 - 5);
    canvas.FillVertical(style::kGoldPale, style::kOrange, 0, h);
    Glint(canvas, 11, 12, 8, h - 24, 0.5);
}

void TimeBarFrame(Canvas& canvas)
{
    const double w = canvas.Width();
    const double h = canvas.Height();
    RimFrame(canvas, w / 2 - 1.5, {{7, 8, w - 14, h - 16, w / 2 - 7}});
    Glint(canvas, w - 16, 26, 4, h * 0.3, 0.35);
}

void BulbRow(Canvas& canvas, double x, double y, int count, double step)
{
    cairo_t* cr = canvas.Cr();
    for (int i = 0; i < count; ++i)
    {
        const double bx = x + i * step;
        canvas.Glow(bx, y, 9, (i % 2 == 0 ? style::kSun : style::kBerry).WithAlpha(0.9), 0.4);
        cairo_new_path(cr);
        cairo_arc(cr, bx, y, 4.5, 0, 2 * kPi);
        canvas.SetColor(Rgba::Hex(0xFFFBEA));
        cairo_fill(cr);
    }
}

void SlotWindow(Canvas& canvas)
{
    cairo_t* cr = canvas.Cr();
    cairo_new_path(cr);
    canvas.RoundedRect(3, 3, canvas.Width() - 6, canvas.Height() - 6, 12);
    canvas.SetColor(style::kSun.WithAlpha(0.95));
    cairo_set_line_width(cr, 5);
    cairo_stroke_preserve(cr);
    canvas.SetColor(style::kSunlight.WithAlpha(0.25));
    cairo_fill(cr);
}

void MessagePlate(Canvas& canvas)
{
    const double w = canvas.Width();
    const double h = canvas.Height();
    Key(canvas, 8, 8, w - 16, h - 20, 44, Violet(), false);
    cairo_t* cr = canvas.Cr();
    cairo_new_path(cr);
    canvas.RoundedRect(18, 18, w - 36, h - 40, 34);
    canvas.SetColor(style::kSun.WithAlpha(0.9));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

void BuyJarSign(Canvas& canvas)
{
    const double cx = canvas.Width() / 2.0;
    Crystal(canvas, cx, 26, 30);
    DrawGlyph(canvas, Glyph::Plus, cx, 60, 24);
}

} // namespace datagen::art
