#include "Tools/DataGen/BackgroundArt.h"

#include "Tools/DataGen/Art.h"
#include "Tools/DataGen/Canvas.h"
#include "Tools/DataGen/Style.h"

#include <array>
#include <cmath>
#include <numbers>

namespace datagen
{

namespace
{

constexpr double kPi = std::numbers::pi;

/// Deterministic scatter: the fraction of a hash of i and salt (0..1).
double Scatter(int i, int salt)
{
    const double x = std::sin(i * 127.1 + salt * 311.7) * 43758.5453;
    return x - std::floor(x);
}

/// The colours of a chapter.
struct Theme
{
    Rgba skyTop, skyBottom;   // sky gradient
    Rgba farTop, farBottom;   // far layer
    Rgba nearTop, nearBottom; // near layer
    double sunX, sunY;        // where the light comes from (plate pixels); negative: none
    Rgba sun;                 // its colour
};

const Theme kThemes[BackgroundArt::kChapters] = {
    // 1 Sunny Meadow
    {style::kSkyTop, style::kSkyBottom, Rgba::Hex(0x8FD16A), Rgba::Hex(0x4FA85A), style::kMeadow, style::kMeadowDeep,
     230, 130, style::kSunlight},
    // 2 Whispering Woods
    {Rgba::Hex(0x7CC9C0), Rgba::Hex(0xD7F2D9), Rgba::Hex(0x3E8F6A), Rgba::Hex(0x24644E), Rgba::Hex(0x4F9D4A),
     Rgba::Hex(0x2D6B3A), 300, 90, Rgba::Hex(0xF4FFD0)},
    // 3 Crystal Creek
    {Rgba::Hex(0x56C3E8), Rgba::Hex(0xE0F8FF), Rgba::Hex(0x7CCB8E), Rgba::Hex(0x3F9D77), Rgba::Hex(0x5FB6E0),
     Rgba::Hex(0x2F7FC0), 1080, 140, style::kSpark},
    // 4 Misty Hills
    {Rgba::Hex(0xA9B8E8), Rgba::Hex(0xF1E9F5), Rgba::Hex(0x8E9CC9), Rgba::Hex(0x6E7DB0), Rgba::Hex(0x7E9C86),
     Rgba::Hex(0x55755F), 250, 200, Rgba::Hex(0xFFF0F4)},
    // 5 Golden Dunes
    {Rgba::Hex(0xFFB45E), Rgba::Hex(0xFFE9B8), Rgba::Hex(0xF2B25C), Rgba::Hex(0xD98A3D), Rgba::Hex(0xFFD27A),
     Rgba::Hex(0xE8A04E), 1000, 170, style::kSunGlow},
    // 6 Frosty Peaks
    {Rgba::Hex(0x6FA8E8), Rgba::Hex(0xE6F4FF), Rgba::Hex(0xC9DDF2), Rgba::Hex(0x8FB0D8), Rgba::Hex(0xF4FAFF),
     Rgba::Hex(0xC6DAF0), 220, 120, style::kWhite},
    // 7 Starlit Marsh
    {Rgba::Hex(0x151C4A), Rgba::Hex(0x3B3F86), Rgba::Hex(0x243A5C), Rgba::Hex(0x15243F), Rgba::Hex(0x1E3A46),
     Rgba::Hex(0x0F2129), 1050, 130, Rgba::Hex(0xFFF4D0)},
    // 8 Cloud Castle
    {Rgba::Hex(0xF7A8C4), Rgba::Hex(0xFFE8D6), style::kWhite, Rgba::Hex(0xF3D9EA), style::kWhite, Rgba::Hex(0xF6DDEE),
     700, 150, Rgba::Hex(0xFFF2C2)},
};

const Theme& ThemeOf(int chapter)
{
    return kThemes[(chapter - 1) % BackgroundArt::kChapters];
}

/// A pine tree: three stacked rounded triangles on a trunk, its foot at (x, y).
void Pine(Canvas& canvas, double x, double y, double height, const Rgba& color)
{
    cairo_t* cr = canvas.Cr();
    canvas.SetColor(color.Mix(style::kInk, 0.35));
    cairo_rectangle(cr, x - height * 0.04, y - height * 0.15, height * 0.08, height * 0.15);
    cairo_fill(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (int tier = 0; tier < 3; ++tier)
    {
        const double base = y - height * (0.12 + tier * 0.25);
        const double width = height * (0.42 - tier * 0.1);
        cairo_move_to(cr, x - width, base);
        cairo_line_to(cr, x, base - height * 0.4);
        cairo_line_to(cr, x + width, base);
        cairo_close_path(cr);
        canvas.SetColor(color.Mix(style::kWhite, 0.06 * tier));
        cairo_set_line_width(cr, height * 0.05);
        cairo_stroke_preserve(cr);
        cairo_fill(cr);
    }
}

/// A round tree: a trunk and a cloud of leaves, its foot at (x, y).
void RoundTree(Canvas& canvas, double x, double y, double height, const Rgba& color)
{
    cairo_t* cr = canvas.Cr();
    canvas.SetColor(color.Mix(style::kInk, 0.4));
    cairo_rectangle(cr, x - height * 0.05, y - height * 0.45, height * 0.1, height * 0.45);
    cairo_fill(cr);
    for (const auto& blob : {std::array<double, 3>{0, -0.62, 0.3}, {-0.2, -0.5, 0.22}, {0.2, -0.52, 0.22}})
    {
        cairo_arc(cr, x + blob[0] * height, y + blob[1] * height, blob[2] * height, 0, 2 * kPi);
        cairo_new_sub_path(cr);
    }
    canvas.FillVertical(color.Mix(style::kWhite, 0.15), color, y - height * 0.9, y - height * 0.3);
    cairo_new_path(cr);
}

/// A mountain with a snow cap, its foot from x0 to x1 at y, its peak at (px, py).
void Mountain(Canvas& canvas, double x0, double x1, double y, double px, double py, const Rgba& rock)
{
    cairo_t* cr = canvas.Cr();
    cairo_move_to(cr, x0, y);
    cairo_curve_to(cr, x0 + (px - x0) * 0.5, y - (y - py) * 0.5, px - 30, py + 8, px, py);
    cairo_curve_to(cr, px + 30, py + 8, x1 - (x1 - px) * 0.5, y - (y - py) * 0.5, x1, y);
    cairo_close_path(cr);
    canvas.FillVertical(rock.Mix(style::kWhite, 0.25), rock, py, y);
    cairo_new_path(cr);
    // The cap: the top fifth, white with a wavy edge.
    const double capY = py + (y - py) * 0.28;
    cairo_save(cr);
    cairo_move_to(cr, x0, y);
    cairo_curve_to(cr, x0 + (px - x0) * 0.5, y - (y - py) * 0.5, px - 30, py + 8, px, py);
    cairo_curve_to(cr, px + 30, py + 8, x1 - (x1 - px) * 0.5, y - (y - py) * 0.5, x1, y);
    cairo_close_path(cr);
    cairo_clip(cr);
    cairo_move_to(cr, px - 400, py - 10);
    cairo_line_to(cr, px + 400, py - 10);
    for (int i = 8; i >= -8; --i)
        cairo_line_to(cr, px + i * 50, capY + (i % 2 == 0 ? 0 : 14));
    cairo_close_path(cr);
    canvas.SetColor(style::kWhite.WithAlpha(0.95));
    cairo_fill(cr);
    cairo_restore(cr);
}

/// A crystal cluster: three glossy shards, their foot at (x, y).
void Crystals(Canvas& canvas, double x, double y, double height, const Rgba& color)
{
    cairo_t* cr = canvas.Cr();
    const double shards[][3] = {{-0.25, 0.7, -0.25}, {0.0, 1.0, 0.0}, {0.22, 0.6, 0.3}};
    for (const auto& shard : shards)
    {
        cairo_save(cr);
        cairo_translate(cr, x + shard[0] * height, y);
        cairo_rotate(cr, shard[2]);
        const double h = shard[1] * height, w = height * 0.14;
        cairo_move_to(cr, -w, 0);
        cairo_line_to(cr, -w, -h * 0.75);
        cairo_line_to(cr, 0, -h);
        cairo_line_to(cr, w, -h * 0.75);
        cairo_line_to(cr, w, 0);
        cairo_close_path(cr);
        art::Raised(canvas, color.Mix(style::kWhite, 0.45), color, -h, 0, 2, 2);
        cairo_restore(cr);
    }
}

/// Reeds: thin curved stalks with cattail heads along the foot of the plate.
void Reeds(Canvas& canvas, double y, const Rgba& color, int count, int salt)
{
    cairo_t* cr = canvas.Cr();
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < count; ++i)
    {
        const double x = Scatter(i, salt) * canvas.Width();
        const double h = 60 + 90 * Scatter(i, salt + 1);
        const double lean = (Scatter(i, salt + 2) - 0.5) * 40;
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x, y - h * 0.5, x + lean * 0.5, y - h * 0.8, x + lean, y - h);
        canvas.SetColor(color);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        if (i % 3 == 0)
        {
            canvas.RoundedRect(x + lean - 5, y - h - 6, 10, 26, 5);
            canvas.SetColor(color.Mix(Rgba::Hex(0x5A3A2A), 0.5));
            cairo_fill(cr);
        }
    }
}

/// Little flowers dotted over the near layer.
void Flowers(Canvas& canvas, int count, int salt)
{
    cairo_t* cr = canvas.Cr();
    const Rgba petals[] = {style::kWhite, style::kSun, style::kBlossom, Rgba::Hex(0xB9A6FF)};
    for (int i = 0; i < count; ++i)
    {
        const double x = Scatter(i, salt) * canvas.Width();
        const double y = canvas.Height() * (0.45 + 0.5 * Scatter(i, salt + 1));
        const double r = 3 + 3 * Scatter(i, salt + 2);
        canvas.SetColor(petals[i % 4]);
        for (int p = 0; p < 5; ++p)
        {
            cairo_arc(cr, x + r * std::cos(p * 2 * kPi / 5), y + r * std::sin(p * 2 * kPi / 5), r * 0.7, 0, 2 * kPi);
            cairo_fill(cr);
        }
        canvas.SetColor(style::kOrange);
        cairo_arc(cr, x, y, r * 0.55, 0, 2 * kPi);
        cairo_fill(cr);
    }
}

/// The castle on its cloud: towers with cones and flags.
void Castle(Canvas& canvas, double cx, double foot)
{
    cairo_t* cr = canvas.Cr();
    const Rgba wall = Rgba::Hex(0xE9D7F2), roof = style::kCrystal;
    const double towers[][3] = {{-150, 170, 46}, {-70, 230, 56}, {0, 300, 70}, {70, 230, 56}, {150, 170, 46}};
    for (const auto& tower : towers)
    {
        const double x = cx + tower[0], h = tower[1], w = tower[2];
        canvas.RoundedRect(x - w / 2, foot - h, w, h, 6);
        art::Raised(canvas, wall, wall.Mix(style::kInk, 0.15), foot - h, foot, 2, 3);
        cairo_move_to(cr, x - w / 2 - 8, foot - h + 4);
        cairo_line_to(cr, x, foot - h - w * 1.1);
        cairo_line_to(cr, x + w / 2 + 8, foot - h + 4);
        cairo_close_path(cr);
        art::Raised(canvas, roof.Mix(style::kWhite, 0.25), roof, foot - h - w * 1.1, foot - h, 2, 3);
        canvas.SetColor(style::kInk);
        cairo_move_to(cr, x, foot - h - w * 1.1);
        cairo_line_to(cr, x, foot - h - w * 1.1 - 26);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        cairo_move_to(cr, x, foot - h - w * 1.1 - 26);
        cairo_line_to(cr, x + 22, foot - h - w * 1.1 - 20);
        cairo_line_to(cr, x, foot - h - w * 1.1 - 13);
        canvas.SetColor(style::kBerry);
        cairo_fill(cr);
        canvas.SetColor(style::kInk.WithAlpha(0.7));
        canvas.RoundedRect(x - 7, foot - h * 0.6, 14, 22, 7);
        cairo_fill(cr);
    }
}

} // namespace

std::string BackgroundArt::Sky(int chapter)
{
    const Theme& theme = ThemeOf(chapter);
    Canvas canvas(kWidth, kHeight);
    art::Backdrop(canvas, theme.skyTop, theme.skyBottom);
    if (chapter == 7)
    {
        // A moon with a soft halo, and faint stars.
        canvas.Glow(theme.sunX, theme.sunY, 200, theme.sun.WithAlpha(0.35), 0.1);
        cairo_arc(canvas.Cr(), theme.sunX, theme.sunY, 46, 0, 2 * kPi);
        canvas.FillVertical(style::kWhite, theme.sun, theme.sunY - 46, theme.sunY + 46);
        cairo_new_path(canvas.Cr());
        for (int i = 0; i < 140; ++i)
            canvas.Glow(Scatter(i, 7) * kWidth, Scatter(i, 8) * kHeight * 0.7, 2 + 2 * Scatter(i, 9),
                        style::kWhite.WithAlpha(0.7), 0.4);
    }
    else
        canvas.Glow(theme.sunX, theme.sunY, 300, theme.sun.WithAlpha(0.8), 0.12);
    switch (chapter)
    {
    case 3:
        art::Hill(canvas, 470, 30, 800, 1.0, theme.farTop.Mix(theme.skyBottom, 0.5),
                  theme.farBottom.Mix(theme.skyBottom, 0.5));
        break;
    case 4:
        for (int i = 0; i < 3; ++i)
            art::Hill(canvas, 380 + 60 * i, 40, 700 + 150 * i, i * 1.7,
                      theme.farTop.Mix(theme.skyBottom, 0.7 - 0.2 * i),
                      theme.farBottom.Mix(theme.skyBottom, 0.7 - 0.2 * i));
        break;
    case 6:
        Mountain(canvas, 100, 700, 560, 380, 170, Rgba::Hex(0x8FA9D6));
        Mountain(canvas, 520, 1300, 560, 930, 120, Rgba::Hex(0x7E98C8));
        break;
    case 8:
        art::Cloud(canvas, 300, 520, 600, 0.9);
        art::Cloud(canvas, 1100, 500, 700, 0.9);
        break;
    default:
        break;
    }
    return canvas.EncodePng();
}

std::string BackgroundArt::Far(int chapter)
{
    const Theme& theme = ThemeOf(chapter);
    Canvas canvas(kWidth, kFarHeight);
    switch (chapter)
    {
    case 1:
        art::Hill(canvas, 150, 30, 900, 0.3, theme.farTop, theme.farBottom);
        for (int i = 0; i < 6; ++i)
            RoundTree(canvas, 100 + i * 240 + 60 * Scatter(i, 1), 175 + 20 * Scatter(i, 2), 110 + 40 * Scatter(i, 3),
                      theme.farBottom);
        break;
    case 2:
        art::Hill(canvas, 180, 20, 700, 0.0, theme.farTop, theme.farBottom);
        for (int i = 0; i < 16; ++i)
            Pine(canvas, i * 90 + 40 * Scatter(i, 4), 210 + 30 * Scatter(i, 5), 170 + 90 * Scatter(i, 6),
                 theme.farBottom.Mix(theme.farTop, Scatter(i, 7)));
        break;
    case 3:
        art::Hill(canvas, 170, 25, 1000, 2.0, theme.farTop, theme.farBottom);
        for (int i = 0; i < 5; ++i)
            Crystals(canvas, 150 + i * 270 + 50 * Scatter(i, 8), 200 + 15 * Scatter(i, 9), 70 + 40 * Scatter(i, 10),
                     i % 2 == 0 ? style::kCrystal : Rgba::Hex(0x5FD3E8));
        break;
    case 4:
        art::Hill(canvas, 160, 45, 650, 0.8, theme.farTop, theme.farBottom);
        // A windmill on the crest.
        cairo_move_to(canvas.Cr(), 960, 160);
        cairo_line_to(canvas.Cr(), 985, 40);
        cairo_line_to(canvas.Cr(), 1010, 160);
        cairo_close_path(canvas.Cr());
        art::Raised(canvas, Rgba::Hex(0xF1E6DA), Rgba::Hex(0xC9B8A8), 40, 160, 2, 3);
        for (int blade = 0; blade < 4; ++blade)
        {
            cairo_save(canvas.Cr());
            cairo_translate(canvas.Cr(), 985, 50);
            cairo_rotate(canvas.Cr(), 0.3 + blade * kPi / 2);
            canvas.RoundedRect(-5, 0, 10, 70, 4);
            art::Raised(canvas, style::kWhite, Rgba::Hex(0xDDD0E6), 0, 70, 1.5, 2);
            cairo_restore(canvas.Cr());
        }
        break;
    case 5:
        art::Hill(canvas, 170, 40, 900, 1.2, theme.farTop, theme.farBottom);
        art::Hill(canvas, 230, 30, 600, 2.6, theme.farTop.Mix(style::kWhite, 0.15),
                  theme.farBottom.Mix(style::kWhite, 0.1));
        break;
    case 6:
        art::Hill(canvas, 170, 25, 800, 0.4, theme.farTop, theme.farBottom);
        for (int i = 0; i < 12; ++i)
            Pine(canvas, 40 + i * 115 + 30 * Scatter(i, 11), 200 + 30 * Scatter(i, 12), 120 + 60 * Scatter(i, 13),
                 Rgba::Hex(0x4E7F9A).Mix(style::kWhite, 0.25 * Scatter(i, 14)));
        break;
    case 7:
        art::Hill(canvas, 170, 20, 900, 0.9, theme.farTop, theme.farBottom);
        for (int i = 0; i < 8; ++i)
            RoundTree(canvas, 60 + i * 180 + 40 * Scatter(i, 15), 190 + 20 * Scatter(i, 16), 120 + 50 * Scatter(i, 17),
                      theme.farBottom);
        break;
    default:
        art::Cloud(canvas, 200, 330, 600, 1.0);
        art::Cloud(canvas, 1180, 340, 600, 1.0);
        Castle(canvas, 683, 320);
        art::Cloud(canvas, 683, 410, 520, 1.0);
        break;
    }
    return canvas.EncodePng();
}

std::string BackgroundArt::Near(int chapter)
{
    const Theme& theme = ThemeOf(chapter);
    Canvas canvas(kWidth, kNearHeight);
    switch (chapter)
    {
    case 3:
        // The creek: a band of water with glints, pebbles on its banks.
        art::Hill(canvas, 70, 12, 500, 0.5, Rgba::Hex(0x7BC96F), Rgba::Hex(0x4E9D57));
        art::Hill(canvas, 120, 10, 700, 1.9, theme.nearTop, theme.nearBottom);
        for (int i = 0; i < 40; ++i)
            canvas.Glow(Scatter(i, 20) * kWidth, 150 + 80 * Scatter(i, 21), 8, style::kWhite.WithAlpha(0.5));
        break;
    case 4:
        art::Hill(canvas, 110, 30, 800, 0.3, theme.nearTop, theme.nearBottom);
        Flowers(canvas, 40, 30);
        break;
    case 6:
        art::Hill(canvas, 110, 22, 700, 2.2, theme.nearTop, theme.nearBottom);
        break;
    case 7:
        art::Hill(canvas, 100, 18, 800, 1.1, theme.nearTop, theme.nearBottom);
        Reeds(canvas, kNearHeight - 10, Rgba::Hex(0x0E1B24), 70, 40);
        break;
    case 8:
        art::Cloud(canvas, 160, 230, 520, 1.0);
        art::Cloud(canvas, 1210, 235, 560, 1.0);
        break;
    default:
        art::Hill(canvas, 110, 25, 750, 0.2 * chapter, theme.nearTop, theme.nearBottom);
        if (chapter == 1)
            Flowers(canvas, 90, 50);
        if (chapter == 2)
            Reeds(canvas, kNearHeight, Rgba::Hex(0x2F6B35), 60, 60);
        break;
    }
    return canvas.EncodePng();
}

std::string BackgroundArt::Sparkles(int chapter)
{
    if (chapter != 3 && chapter != 6 && chapter != 7 && chapter != 2)
        return {};
    Canvas canvas(kWidth / 2, kHeight / 2);
    const int count = chapter == 6 ? 160 : 90;
    // Snow and stars fill the sky; fireflies keep to the woods, glints to the creek.
    const double top = chapter == 2 ? 0.45 : chapter == 3 ? 0.8 : 0.0;
    const double bottom = chapter == 3 ? 0.97 : chapter == 7 ? 0.75 : 1.0;
    for (int i = 0; i < count; ++i)
    {
        const double x = Scatter(i, 70 + chapter) * canvas.Width();
        const double y = (top + (bottom - top) * Scatter(i, 80 + chapter)) * canvas.Height();
        const double r = 1.5 + 2.5 * Scatter(i, 90 + chapter);
        if (chapter == 6)
            canvas.Glow(x, y, r * 1.5, style::kWhite.WithAlpha(0.9), 0.5); // snowflakes
        else if (chapter == 2)
            canvas.Glow(x, y, r * 2.0, style::kFirefly.WithAlpha(0.9), 0.3); // fireflies
        else
        {
            canvas.Glow(x, y, r * 2.5, style::kWhite.WithAlpha(0.6), 0.2);
            canvas.SetColor(style::kWhite);
            canvas.Star(x, y, r * 2.2, r * 0.5, 4);
            cairo_fill(canvas.Cr());
        }
    }
    return canvas.EncodePng();
}

bool BackgroundArt::HasClouds(int chapter)
{
    return chapter != 7;
}

std::string BackgroundArt::Cloud()
{
    Canvas canvas(320, 160);
    art::Cloud(canvas, 160, 92, 260, 1.0);
    return canvas.EncodePng();
}

std::string BackgroundArt::Glow()
{
    Canvas canvas(256, 256);
    canvas.Glow(128, 128, 127, style::kWhite, 0.05);
    return canvas.EncodePng();
}

std::string BackgroundArt::Bolt(int variant)
{
    Canvas canvas(512, 64);
    cairo_t* cr = canvas.Cr();
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    const auto path = [&]
    {
        cairo_move_to(cr, 0, 32);
        for (int i = 1; i < 16; ++i)
            cairo_line_to(cr, i * 32.0, 32 + 18 * (Scatter(i, 200 + variant) - 0.5) * 2 * std::sin(i * kPi / 16));
        cairo_line_to(cr, 512, 32);
    };
    for (const auto& [width, color] : {std::pair{22.0, style::kElectric.WithAlpha(0.25)},
                                       {11.0, style::kElectric.WithAlpha(0.6)},
                                       {4.0, style::kWhite}})
    {
        path();
        canvas.SetColor(color);
        cairo_set_line_width(cr, width);
        cairo_stroke(cr);
    }
    return canvas.EncodePng();
}

} // namespace datagen
