#include "Tools/DataGen/LogoModule.h"

#include "Tools/DataGen/Art.h"
#include "Tools/DataGen/DataSet.h"
#include "Tools/DataGen/FaceText.h"
#include "Tools/DataGen/Style.h"

#include <cmath>
#include <numbers>

namespace datagen
{

namespace
{

constexpr int kWidth = 1024;
constexpr int kHeight = 768;

/// The maker's logo: a badge of four chips forming a flower on plum, and the name.
std::string MakerLogo(const FaceText& face)
{
    Canvas canvas(kWidth, kHeight);
    cairo_t* cr = canvas.Cr();
    cairo_pattern_t* night = cairo_pattern_create_radial(512, 330, 40, 512, 384, 700);
    cairo_pattern_add_color_stop_rgb(night, 0, 0.36, 0.21, 0.50);
    cairo_pattern_add_color_stop_rgb(night, 1, 0.13, 0.07, 0.21);
    cairo_set_source(cr, night);
    cairo_paint(cr);
    cairo_pattern_destroy(night);
    canvas.Glow(512, 300, 260, style::kSun.WithAlpha(0.18));

    const Rgba petals[4] = {style::kChipRed, style::kChipBlue, style::kChipGreen, style::kChipYellow};
    for (int i = 0; i < 4; ++i)
    {
        const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / 2;
        art::Chip(canvas, 512 + 70 * std::cos(angle), 300 + 70 * std::sin(angle), 96, petals[i]);
    }
    cairo_new_path(cr);
    cairo_arc(cr, 512, 300, 34, 0, 2 * std::numbers::pi);
    art::Raised(canvas, style::kCream, style::kCreamShade, 266, 334, 3, 3);

    art::Title(canvas, face, "VOSTREL WORKS", 64, 512, 520, style::kCream, style::kCreamShade, 4, 6);
    art::Title(canvas, face, "games with a warm heart", 30, 512, 580, Rgba::Hex(0xE6D4FF), Rgba::Hex(0xC7A9F0), 2.5, 2);
    return canvas.EncodePng();
}

/// The game's logo: the title over a sunny meadow, with the four chips.
std::string GameLogo(const FaceText& face)
{
    Canvas canvas(kWidth, kHeight);
    art::Backdrop(canvas, style::kSkyTop, style::kSkyBottom);
    canvas.Glow(150, 110, 240, style::kSunGlow.WithAlpha(0.75), 0.14); // the sun, where the light comes from
    art::Cloud(canvas, 760, 150, 260, 0.95);
    art::Cloud(canvas, 260, 250, 200, 0.85);
    art::Cloud(canvas, 900, 330, 160, 0.7);
    art::Hill(canvas, 560, 26, 900, 0.6, style::kMeadow.Mix(style::kSkyBottom, 0.35),
              style::kMeadowDeep.Mix(style::kSkyBottom, 0.3));
    art::Hill(canvas, 620, 30, 700, 2.4, style::kMeadow, style::kMeadowDeep);

    art::Title(canvas, face, "Tamberlit", 170, 512, 380, style::kSun.Mix(style::kWhite, 0.3), style::kOrange, 7, 2);
    const Rgba chips[4] = {style::kChipRed, style::kChipBlue, style::kChipGreen, style::kChipYellow};
    for (int i = 0; i < 4; ++i)
        art::Chip(canvas, 512 + (i - 1.5) * 92, 500 + (i % 2 == 0 ? -8 : 8), 72, chips[i]);
    art::Title(canvas, face, "a match-3 meadow adventure", 34, 512, 640, style::kCream, style::kCreamShade, 3, 1);
    return canvas.EncodePng();
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction

LogoModule::LogoModule(std::string fontFile) : mFontFile(std::move(fontFile))
{
}

// ---------------------------------------------------------------------------------------------
// Public operations

const char* LogoModule::Notice()
{
    return "(c) 2026 Vostrel Works. All rights reserved.";
}

bool LogoModule::Make(DataSet& set)
{
    FaceText face;
    std::string error;
    if (!face.Open(mFontFile, error))
        return set.Fail("logo", error);
    const std::string maker = MakerLogo(face);
    const std::string game = GameLogo(face);
    if (maker.empty() || game.empty())
        return set.Fail("logo", "a logo cannot be drawn");
    return set.Write("logo/maker.png", maker) && set.Write("logo/game.png", game) &&
           set.Write("logo/logo.ini", "LogoList;maker,game") &&
           set.Write("logo/copyright.txt", std::string(Notice()) + "\n");
}

} // namespace datagen
