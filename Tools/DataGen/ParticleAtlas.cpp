#include "Tools/DataGen/ParticleAtlas.h"

#include "Tools/DataGen/Canvas.h"
#include "Tools/DataGen/Style.h"

#include <cmath>
#include <numbers>

namespace datagen
{

namespace
{

constexpr double kPi = std::numbers::pi;

void DrawFrame(Canvas& canvas, ParticleAtlas::Frame frame)
{
    cairo_t* cr = canvas.Cr();
    const double c = ParticleAtlas::kFrame / 2.0; // frame centre (the context is moved to the frame)
    switch (frame)
    {
    case ParticleAtlas::Glow:
        canvas.Glow(c, c, 31, style::kWhite);
        break;
    case ParticleAtlas::Spark:
        canvas.Glow(c, c, 16, style::kWhite.WithAlpha(0.8));
        canvas.SetColor(style::kWhite);
        canvas.Star(c, c, 30, 4, 4);
        cairo_fill(cr);
        break;
    case ParticleAtlas::Ring:
        canvas.RadialWhite(c, c, 18, 31, {{0, 0}, {0.55, 1}, {1, 0}});
        break;
    case ParticleAtlas::Dot:
        canvas.Glow(c, c, 20, style::kWhite, 0.6);
        break;
    case ParticleAtlas::Puff:
    case ParticleAtlas::Smoke:
    {
        const double blobs[][3] = {{-9, 4, 15}, {8, 5, 14}, {0, -7, 16}, {-2, 8, 13}, {11, -4, 10}, {-12, -5, 10}};
        const Rgba tone = frame == ParticleAtlas::Puff ? style::kWhite : Rgba::Hex(0xB9B3C4);
        for (const auto& blob : blobs)
            canvas.Glow(c + blob[0], c + blob[1], blob[2] + 6, tone.WithAlpha(0.75), 0.45);
        break;
    }
    case ParticleAtlas::Petal:
        cairo_save(cr);
        cairo_translate(cr, c, c);
        cairo_scale(cr, 1.0, 0.5);
        cairo_arc(cr, 0, 0, 24, 0, 2 * kPi);
        cairo_restore(cr);
        canvas.FillVertical(style::kWhite, Rgba::Hex(0xDDDDDD), c - 12, c + 12);
        cairo_new_path(cr);
        break;
    case ParticleAtlas::Butterfly:
    {
        // Two pairs of wings with a darker rim, and a plum body: tinted by the effect.
        for (const int side : {-1, 1})
        {
            cairo_save(cr);
            cairo_translate(cr, c + side * 12, c - 6);
            cairo_scale(cr, 1.0, 1.25);
            cairo_arc(cr, 0, 0, 12, 0, 2 * kPi);
            cairo_restore(cr);
            cairo_save(cr);
            cairo_translate(cr, c + side * 10, c + 12);
            cairo_arc(cr, 0, 0, 8, 0, 2 * kPi);
            cairo_restore(cr);
        }
        canvas.FillVertical(style::kWhite, Rgba::Hex(0xE8E8E8), c - 20, c + 20);
        canvas.SetColor(Rgba::Hex(0x9A9A9A));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        canvas.SetColor(style::kInk);
        canvas.RoundedRect(c - 2.5, c - 16, 5, 34, 2.5);
        cairo_fill(cr);
        break;
    }
    case ParticleAtlas::Ray:
    {
        cairo_move_to(cr, 0, c - 3);
        cairo_line_to(cr, 64, c - 14);
        cairo_line_to(cr, 64, c + 14);
        cairo_line_to(cr, 0, c + 3);
        cairo_close_path(cr);
        cairo_pattern_t* fade = cairo_pattern_create_linear(0, 0, 64, 0);
        cairo_pattern_add_color_stop_rgba(fade, 0, 1, 1, 1, 0.9);
        cairo_pattern_add_color_stop_rgba(fade, 1, 1, 1, 1, 0);
        cairo_set_source(cr, fade);
        cairo_fill(cr);
        cairo_pattern_destroy(fade);
        break;
    }
    case ParticleAtlas::Shard:
        canvas.RoundedRect(c - 18, c - 14, 36, 28, 8);
        canvas.FillVertical(style::kWhite, Rgba::Hex(0xC8C8C8), c - 14, c + 14);
        cairo_new_path(cr);
        break;
    case ParticleAtlas::Star:
        canvas.Star(c, c, 30, 13, 5);
        canvas.FillVertical(style::kWhite, Rgba::Hex(0xE6E6E6), c - 30, c + 26);
        cairo_new_path(cr);
        break;
    case ParticleAtlas::Bolt:
    {
        const double points[][2] = {{6, 30}, {22, 24}, {28, 38}, {42, 22}, {48, 34}, {60, 28}};
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        for (const auto& [width, alpha] : {std::pair{9.0, 0.3}, {5.0, 0.6}, {2.5, 1.0}})
        {
            for (const auto& point : points)
                cairo_line_to(cr, point[0], point[1]);
            canvas.SetColor(style::kWhite.WithAlpha(alpha));
            cairo_set_line_width(cr, width);
            cairo_stroke(cr);
        }
        break;
    }
    case ParticleAtlas::Flare:
        canvas.Glow(c, c, 22, style::kWhite.WithAlpha(0.9));
        for (const double angle : {0.0, kPi / 2})
        {
            cairo_save(cr);
            cairo_translate(cr, c, c);
            cairo_rotate(cr, angle);
            cairo_scale(cr, 1.0, 0.08);
            canvas.Glow(0, 0, 31, style::kWhite);
            cairo_restore(cr);
        }
        break;
    case ParticleAtlas::Bubble:
        canvas.RadialWhite(c, c, 10, 24, {{0, 0.1}, {0.8, 0.5}, {1, 0.9}});
        canvas.Glow(c - 8, c - 9, 7, style::kWhite);
        break;
    case ParticleAtlas::Flame:
        cairo_save(cr);
        cairo_translate(cr, c, c);
        cairo_scale(cr, 1.0, 0.55);
        canvas.Glow(0, 0, 31, style::kWhite, 0.2);
        cairo_restore(cr);
        break;
    case ParticleAtlas::Firefly:
        canvas.Glow(c, c, 31, style::kWhite.WithAlpha(0.6));
        canvas.Glow(c, c, 8, style::kWhite, 0.5);
        break;
    }
}

} // namespace

std::string ParticleAtlas::Draw()
{
    Canvas canvas(kColumns * kFrame, kColumns * kFrame);
    for (int frame = 0; frame < kColumns * kColumns; ++frame)
    {
        cairo_t* cr = canvas.Cr();
        cairo_save(cr);
        cairo_translate(cr, (frame % kColumns) * kFrame, (frame / kColumns) * kFrame);
        cairo_rectangle(cr, 0, 0, kFrame, kFrame);
        cairo_clip(cr);
        DrawFrame(canvas, static_cast<Frame>(frame));
        cairo_restore(cr);
    }
    return canvas.EncodePng();
}

void ParticleAtlas::Rect(Frame frame, float rect[4])
{
    const float size = static_cast<float>(kColumns * kFrame);
    const float x = static_cast<float>((frame % kColumns) * kFrame);
    const float y = static_cast<float>((frame / kColumns) * kFrame);
    rect[0] = (x + 0.5f) / size;
    rect[1] = (y + 0.5f) / size;
    rect[2] = (x + kFrame - 0.5f) / size;
    rect[3] = (y + kFrame - 0.5f) / size;
}

} // namespace datagen
