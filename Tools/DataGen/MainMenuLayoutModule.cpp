#include "Tools/DataGen/MainMenuLayoutModule.h"

#include "Tools/DataGen/Art.h"
#include "Tools/DataGen/BackgroundArt.h"
#include "Tools/DataGen/DataSet.h"
#include "Tools/DataGen/FaceText.h"
#include "Tools/DataGen/GuiParts.h"
#include "Tools/DataGen/PieceArt.h"
#include "Tools/DataGen/Style.h"

#include <cmath>
#include <numbers>

namespace datagen
{

namespace
{

constexpr double kPi = std::numbers::pi;
constexpr int kGroundHeight = BackgroundArt::kNearHeight + 40;
/// The plaque under the notice line the menu draws at (512, kNoticeY).
constexpr double kNoticeY = 748;
constexpr double kNoticeWidth = 340;
constexpr double kNoticeHeight = 22;

/// A flowering bush, width wide, its foot at (cx, foot).
void Bush(Canvas& canvas, double cx, double foot, double width)
{
    cairo_t* cr = canvas.Cr();
    const double r = width / 4;
    cairo_new_path(cr);
    const double puffs[][3] = {{-1.3, -0.7, 0.9}, {-0.4, -1.3, 1.1}, {0.6, -1.1, 1.0}, {1.35, -0.55, 0.8}};
    for (const auto& puff : puffs)
    {
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx + puff[0] * r, foot + puff[1] * r, puff[2] * r, 0, 2 * kPi);
    }
    canvas.RoundedRect(cx - 2.1 * r, foot - 0.9 * r, 4.2 * r, 0.9 * r + 4, 0.3 * r);
    art::Raised(canvas, style::kMeadow, style::kMeadowDeep, foot - 2.4 * r, foot, 2.5, 4);
    const Rgba blossoms[3] = {style::kBerry.Mix(style::kWhite, 0.3), style::kCream, style::kSun};
    for (int i = 0; i < 14; ++i)
    {
        const double a = i * 2.39996;
        const double d = 0.35 + 0.55 * std::fmod(i * 0.618, 1.0);
        const double x = cx + std::cos(a) * d * 1.6 * r;
        const double y = foot - 1.1 * r + std::sin(a) * d * 0.8 * r;
        canvas.SetColor(blossoms[i % 3]);
        canvas.Star(x, y, r * 0.16, r * 0.08, 5);
        cairo_fill(cr);
    }
}

/// Sparkles of a spell: stars of several sizes along a gentle arc, on a canvas.
void Sparkles(Canvas& canvas, bool mirrored)
{
    const double w = canvas.Width();
    const double h = canvas.Height();
    const double stars[][3] = {{0.2, 0.75, 0.16}, {0.45, 0.45, 0.11}, {0.72, 0.28, 0.2},
                               {0.3, 0.22, 0.07}, {0.82, 0.7, 0.08},  {0.58, 0.82, 0.06}};
    for (const auto& star : stars)
    {
        const double x = (mirrored ? 1 - star[0] : star[0]) * w;
        const double y = star[1] * h;
        const double r = star[2] * w;
        canvas.Glow(x, y, r * 1.8, style::kSun.WithAlpha(0.45), 0.2);
        art::StarPiece(canvas, x, y, r, true);
    }
}

} // namespace

MainMenuLayoutModule::MainMenuLayoutModule(std::string fontFile) : mFontFile(std::move(fontFile))
{
}

bool MainMenuLayoutModule::Make(DataSet& set)
{
    FaceText face;
    std::string error;
    if (!face.Open(mFontFile, error))
        return set.Fail("data/gui/main_menu", error);
    const std::string sky = BackgroundArt::Sky(1);
    const std::string far = BackgroundArt::Far(1);
    const std::string near = BackgroundArt::Near(1);
    LayoutWriter layout("data/gui/main_menu");
    bool pictures = true;

    // The meadow: sky and far hills behind the clouds, the near meadow and bushes in front.
    layout.Picture("back/back", {metrics::kWideLeft, 0, metrics::kWideWidth, metrics::kScreenHeight},
                   [&](Canvas& canvas)
                   {
                       pictures = art::PaintPng(canvas, sky, 0, 0) &&
                                  art::PaintPng(canvas, far, 0, canvas.Height() - BackgroundArt::kFarHeight - 40) &&
                                  pictures;
                   });
    layout.Picture(
        "back/ground", {metrics::kWideLeft, metrics::kScreenHeight - kGroundHeight, metrics::kWideWidth, kGroundHeight},
        [&](Canvas& canvas)
        {
            pictures = art::PaintPng(canvas, near, 0, kGroundHeight - BackgroundArt::kNearHeight) && pictures;
            Bush(canvas, 120, kGroundHeight + 10, 260);
            Bush(canvas, metrics::kWideWidth - 110, kGroundHeight + 14, 300);
            // A quiet plaque under the notice line (half-size text centred at (512, 748)), so
            // that the small letters do not get lost among the flowers.
            const double top = kNoticeY - kNoticeHeight / 2 - (metrics::kScreenHeight - kGroundHeight);
            canvas.RoundedRect(metrics::kScreenWidth / 2.0 - kNoticeWidth / 2 - metrics::kWideLeft, top, kNoticeWidth,
                               kNoticeHeight, kNoticeHeight / 2);
            canvas.SetColor(style::kInk.WithAlpha(0.75));
            cairo_fill(canvas.Cr());
        });

    // The logo with its sparkles.
    const LayoutRect logo{202, 22, 620, 224};
    layout.Picture("logo", logo,
                   [&](Canvas& canvas)
                   {
                       // A soft oval of light behind the title, inside the picture.
                       cairo_save(canvas.Cr());
                       cairo_translate(canvas.Cr(), logo.width / 2.0, logo.height / 2.0);
                       cairo_scale(canvas.Cr(), 2.7, 1.0);
                       canvas.Glow(0, 0, logo.height / 2.0 - 4, style::kSunGlow.WithAlpha(0.6), 0.2);
                       cairo_restore(canvas.Cr());
                       art::Title(canvas, face, "Tamberlit", 114, logo.width / 2.0, 132,
                                  style::kSun.Mix(style::kWhite, 0.3), style::kOrange, 6, 2);
                       for (int colour = 1; colour <= 4; ++colour)
                           art::ChipPiece(canvas, colour, logo.width / 2.0 + (colour - 2.5) * 60,
                                          190 + (colour % 2 == 0 ? 6 : -6), 48);
                   });
    layout.Picture("spell_1", {78, 40, 150, 170}, [](Canvas& canvas) { Sparkles(canvas, false); });
    layout.Picture("spell_2", {800, 70, 150, 170}, [](Canvas& canvas) { Sparkles(canvas, true); });

    // The buttons, the name plate between the players button and the options.
    AddButton(layout, ButtonNames::Under("buttons/play"), {352, 262, 320, 96}, art::Green());
    const LayoutRect plate{332, 384, 360, 60};
    layout.Picture("buttons/name", plate,
                   [&](Canvas& canvas)
                   {
                       art::Key(canvas, 0, 0, plate.width, plate.height, 30, art::Cream(), false);
                       art::Well(canvas, 62, 8, plate.width - 76, plate.height - 16, 22);
                       art::RoundKey(canvas, 31, 30, 48, art::Violet(), false);
                       cairo_t* cr = canvas.Cr();
                       cairo_new_path(cr);
                       cairo_arc(cr, 31, 22, 8, 0, 2 * kPi);
                       cairo_new_sub_path(cr);
                       cairo_arc(cr, 31, 44, 14, kPi, 2 * kPi);
                       cairo_close_path(cr);
                       art::Emboss(canvas, style::kCream, 1.5, 1);
                   });
    layout.Area("buttons/player_name", {plate.x + 62, plate.y + 8, plate.width - 76, plate.height - 16});
    AddButton(layout, ButtonNames::Under("buttons/profile"), {412, 456, 200, 48}, art::Gold());
    AddButton(layout, ButtonNames::Under("buttons/options"), {382, 528, 260, 64}, art::Blue());
    AddButton(layout, ButtonNames::Under("buttons/exit"), {382, 610, 260, 64}, art::Berry());
    if (!pictures)
        return set.Fail("data/gui/main_menu", "a background plate cannot be read back");
    return layout.Write(set);
}

} // namespace datagen
