#include "Tools/DataGen/Art.h"

#include "Tools/DataGen/FaceText.h"
#include "Tools/DataGen/Style.h"

#include <cmath>
#include <numbers>

namespace datagen::art
{

void Backdrop(Canvas& canvas, const Rgba& top, const Rgba& bottom)
{
    cairo_rectangle(canvas.Cr(), 0, 0, canvas.Width(), canvas.Height());
    canvas.FillVertical(top, bottom, 0, canvas.Height());
    cairo_new_path(canvas.Cr());
}

void Cloud(Canvas& canvas, double cx, double cy, double width, double alpha)
{
    cairo_t* cr = canvas.Cr();
    const double r = width / 4.0;
    // Puffs along the top, a flat-ish belly below.
    const double puffs[][3] = {{-1.4, 0.25, 0.75}, {-0.6, -0.3, 1.0}, {0.4, -0.45, 1.15}, {1.3, 0.1, 0.8}};
    cairo_new_path(cr);
    for (const auto& puff : puffs)
    {
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx + puff[0] * r, cy + puff[1] * r, puff[2] * r, 0, 2 * std::numbers::pi);
    }
    canvas.RoundedRect(cx - 1.9 * r, cy - 0.1 * r, 3.8 * r, 1.0 * r, 0.5 * r);
    // Shadow underneath, then the white body shaded bluish towards its foot.
    cairo_save(cr);
    cairo_translate(cr, style::kShadowDx, style::kShadowDy);
    canvas.SetColor(Rgba::Hex(0x6C8FC7, 0.25 * alpha));
    cairo_fill_preserve(cr);
    cairo_restore(cr);
    canvas.FillVertical(style::kWhite.WithAlpha(alpha), Rgba::Hex(0xE3EEFA, alpha), cy - r * 1.6, cy + r * 0.9);
    cairo_new_path(cr);
}

void Hill(Canvas& canvas, double y, double amplitude, double wavelength, double phase, const Rgba& top,
          const Rgba& bottom)
{
    cairo_t* cr = canvas.Cr();
    cairo_new_path(cr);
    cairo_move_to(cr, 0, canvas.Height());
    for (int x = 0; x <= canvas.Width(); x += 4)
        cairo_line_to(cr, x, y + amplitude * std::sin(2 * std::numbers::pi * x / wavelength + phase));
    cairo_line_to(cr, canvas.Width(), canvas.Height());
    cairo_close_path(cr);
    canvas.FillVertical(top, bottom, y - amplitude, canvas.Height());
    cairo_new_path(cr);
}

void Raised(Canvas& canvas, const Rgba& top, const Rgba& bottom, double y0, double y1, double outline, double shadow)
{
    cairo_t* cr = canvas.Cr();
    cairo_path_t* path = cairo_copy_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Shadow: the outlined shape moved down-right.
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_translate(cr, shadow * style::kShadowDx / style::kShadowDy, shadow);
    cairo_append_path(cr, path);
    canvas.SetColor(style::kInk.WithAlpha(style::kShadowAlpha));
    cairo_set_line_width(cr, 2 * outline);
    cairo_fill_preserve(cr);
    cairo_stroke(cr);
    cairo_restore(cr);
    // Outline and fill.
    cairo_new_path(cr);
    cairo_append_path(cr, path);
    canvas.SetColor(style::kInk);
    cairo_set_line_width(cr, 2 * outline);
    cairo_stroke_preserve(cr);
    canvas.FillVertical(top, bottom, y0, y1);
    // Gloss: a white veil over the upper part of the shape, clipped to it.
    cairo_save(cr);
    cairo_clip(cr);
    cairo_rectangle(cr, -1e4, y0 - 1e4, 2e4, 1e4 + (y1 - y0) * 0.45);
    canvas.FillVertical(style::kWhite.WithAlpha(style::kGlossAlpha), style::kWhite.WithAlpha(0.05), y0,
                        y0 + (y1 - y0) * 0.45);
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_path_destroy(path);
}

void Chip(Canvas& canvas, double cx, double cy, double size, const Rgba& color)
{
    cairo_t* cr = canvas.Cr();
    const double half = size / 2.0;
    cairo_new_path(cr);
    canvas.RoundedRect(cx - half, cy - half, size, size, size * 0.3);
    Raised(canvas, color.Mix(style::kWhite, 0.25), color.Mix(style::kInk, 0.2), cy - half, cy + half, size * 0.04,
           size * 0.06);
    // A sparkle in the upper left, where the light comes from.
    canvas.SetColor(style::kWhite.WithAlpha(0.9));
    canvas.Star(cx - half * 0.45, cy - half * 0.45, size * 0.14, size * 0.04, 4);
    cairo_fill(cr);
}

void Title(Canvas& canvas, const FaceText& face, const std::string& text, double em, double cx, double y,
           const Rgba& top, const Rgba& bottom, double outline, double tracking)
{
    cairo_t* cr = canvas.Cr();
    const double width = face.MeasureLine(text, em, tracking);
    cairo_new_path(cr);
    face.AddLinePath(cr, text, em, cx - width / 2.0, y, tracking);
    Raised(canvas, top, bottom, y - em * 0.75, y, outline, outline * 1.5);
}

} // namespace datagen::art
