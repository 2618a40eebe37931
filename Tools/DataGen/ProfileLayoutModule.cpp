#include "Tools/DataGen/ProfileLayoutModule.h"

#include "Tools/DataGen/DataSet.h"
#include "Tools/DataGen/GuiParts.h"
#include "Tools/DataGen/Style.h"

#include <numbers>

namespace datagen
{

namespace
{

constexpr double kPi = std::numbers::pi;
constexpr LayoutRect kPlate{202, 36, 620, 676};
constexpr LayoutRect kBox{232, 150, 560, 112}; // at most 120 high: the boxes are 120 apart
constexpr LayoutRect kButton{kBox.Right() - 88, kBox.y + 22, 72, 68};

/// A player's head and shoulders in cream, size pixels high, centred at (cx, cy).
void Person(Canvas& canvas, double cx, double cy, double size)
{
    cairo_t* cr = canvas.Cr();
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy - size * 0.18, size * 0.17, 0, 2 * kPi);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy + size * 0.36, size * 0.3, kPi, 2 * kPi);
    cairo_close_path(cr);
    art::Emboss(canvas, style::kCream, 1.5, 1.5);
}

/// A player box of tone with a badge at its left showing a player (or a plus for an empty place).
void Box(Canvas& canvas, const art::Tone& tone, bool empty)
{
    const double h = canvas.Height();
    art::Key(canvas, 0, 0, canvas.Width(), h, style::kRadiusButton, tone, false);
    art::RoundKey(canvas, 16 + 32, h / 2, 64, empty ? art::Green() : art::Violet(), false);
    if (empty)
        art::DrawGlyph(canvas, art::Glyph::Plus, 48, h / 2, 34);
    else
        Person(canvas, 48, h / 2, 40);
}

} // namespace

bool ProfileLayoutModule::Make(DataSet& set)
{
    LayoutWriter layout("data/gui/profile");
    layout.Picture("title", kPlate, [](Canvas& canvas) { TitledPlate(canvas, 28, 360); });
    layout.Area("profile_title", {metrics::kScreenWidth / 2 - 160, kPlate.y + 8, 320, 60});

    layout.Picture("profiles/profile2", kBox, [](Canvas& canvas) { Box(canvas, art::Cream().Shaded(0.06), true); });
    layout.Picture("profiles/profile1", kBox, [](Canvas& canvas) { Box(canvas, art::Cream(), false); });
    layout.Picture("profiles/profile_ac", kBox,
                   [](Canvas& canvas)
                   {
                       Box(canvas, art::Gold(), false);
                       cairo_new_path(canvas.Cr());
                       canvas.RoundedRect(6, 6, canvas.Width() - 12, canvas.Height() - 12, style::kRadiusButton - 4);
                       canvas.SetColor(style::kCream.WithAlpha(0.9));
                       cairo_set_line_width(canvas.Cr(), 3);
                       cairo_stroke(canvas.Cr());
                   });
    // Texts: prompt above the name, the star total below it, the question where the name stands.
    const int textX = kBox.x + 96;
    const int textWidth = kButton.x - 104 - textX;
    layout.Area("profiles/type_name", {textX, kBox.y + 6, textWidth, 28});
    layout.Area("profiles/player_name", {textX, kBox.y + 28, textWidth, 44});
    layout.Area("profiles/delete_profile", {textX, kBox.y + 20, textWidth, 40});
    layout.Area("profiles/empty", {textX, kBox.y, textWidth, kBox.height});
    layout.Picture("profiles/stars", {textX + textWidth / 2 - 62, kBox.y + 71, 30, 30},
                   [](Canvas& canvas) { art::StarPiece(canvas, 15, 15, 14, true); });
    layout.Area("profiles/123_160", {textX + textWidth / 2 - 28, kBox.y + 68, 120, 36});

    AddButton(layout, ButtonNames::Under("profiles/done"), kButton, art::Green(), style::kRadiusButton,
              GlyphDecor(art::Glyph::Tick));
    // A cross, not a bin: the same look is the "no" beside the tick of the delete question.
    AddButton(layout, ButtonNames::Under("profiles/del"), kButton, art::Berry(), style::kRadiusButton,
              GlyphDecor(art::Glyph::Cross));
    layout.Picture("profiles/done/delete_but", {kButton.x - 88, kButton.y, kButton.width, kButton.height},
                   [](Canvas& canvas)
                   {
                       art::Key(canvas, 0, 0, canvas.Width(), canvas.Height(), style::kRadiusButton, art::Green(),
                                false);
                       GlyphDecor(art::Glyph::Tick)(canvas, false);
                   });

    AddButton(layout, ButtonNames::Under("buttons/menu"), {kPlate.CentreX() - 140, 630, 120, 68}, art::Blue(),
              style::kRadiusButton, GlyphDecor(art::Glyph::Left));
    AddButton(layout, ButtonNames::Under("buttons/next"), {kPlate.CentreX() + 20, 630, 120, 68}, art::Green(),
              style::kRadiusButton, GlyphDecor(art::Glyph::Tick));
    return layout.Write(set);
}

} // namespace datagen
