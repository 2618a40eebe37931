#include "Tools/DataGen/GuiParts.h"

#include "Tools/DataGen/Style.h"

#include <algorithm>

namespace datagen
{

// ---------------------------------------------------------------------------------------------
// Buttons

ButtonNames ButtonNames::Under(const std::string& prefix)
{
    return {prefix + "/in", prefix + "/ac", prefix + "/sh"};
}

FaceDecor GlyphDecor(art::Glyph g, double size)
{
    return [g, size](Canvas& canvas, bool)
    { art::DrawGlyph(canvas, g, canvas.Width() / 2.0, canvas.Height() / 2.0 - 1, canvas.Height() * size); };
}

void AddButton(LayoutWriter& layout, const ButtonNames& names, const LayoutRect& face, const art::Tone& tone,
               double radius, const FaceDecor& decor)
{
    const double r = radius < 0 ? face.height / 2.0 : radius;
    for (const bool lit : {false, true})
    {
        layout.Picture(lit ? names.ac : names.in, face,
                       [&](Canvas& canvas)
                       {
                           art::Key(canvas, 0, 0, face.width, face.height, r, tone, lit);
                           if (decor)
                               decor(canvas, lit);
                       });
    }
    const LayoutRect base{face.x, face.y, face.width, face.height + metrics::kKeyDepth + 4};
    layout.Picture(names.sh, base,
                   [&](Canvas& canvas)
                   { art::KeyBase(canvas, 0, 0, face.width, face.height, r, tone, metrics::kKeyDepth); });
}

void AddFlatButton(LayoutWriter& layout, const std::string& in, const std::string& ac, const LayoutRect& face,
                   const art::Tone& tone, const FaceDecor& decor)
{
    for (const bool lit : {false, true})
    {
        layout.Picture(lit ? ac : in, face,
                       [&](Canvas& canvas)
                       {
                           art::Key(canvas, 0, 0, face.width, face.height, face.height / 2.0, tone, lit);
                           decor(canvas, lit);
                       });
    }
}

// ---------------------------------------------------------------------------------------------
// Plates

void TitledPlate(Canvas& canvas, double plateTop, double ribbonWidth)
{
    art::Plate(canvas, 0, plateTop, canvas.Width(), canvas.Height() - plateTop, style::kRadiusDialog);
    art::Ribbon(canvas, (canvas.Width() - ribbonWidth) / 2, 0, ribbonWidth, metrics::kRibbonHeight, art::Gold());
}

// ---------------------------------------------------------------------------------------------
// Sliders

void AddSlider(LayoutWriter& layout, const std::string& prefix, const LayoutRect& frame, art::Glyph g)
{
    constexpr int kTrack = 18;
    constexpr int kKnobWidth = 34;
    constexpr int kKnobHeight = 40;
    const int badge = frame.height;
    const LayoutRect bar{frame.x + badge + 14, frame.y + (frame.height - kTrack) / 2,
                         frame.Right() - frame.x - badge - 30, kTrack};
    const LayoutRect groove{bar.x - 4, bar.y - 4, bar.width + 8, bar.height + 8};
    layout.Picture(prefix + "_back", groove,
                   [&](Canvas& canvas)
                   {
                       cairo_new_path(canvas.Cr());
                       canvas.RoundedRect(0.5, 0.5, groove.width - 1, groove.height - 1, groove.height / 2.0);
                       canvas.FillVertical(style::kInk.WithAlpha(0.55), style::kInk.WithAlpha(0.35), 0, groove.height);
                       cairo_new_path(canvas.Cr());
                   });
    layout.Picture(prefix + "_bar", bar,
                   [&](Canvas& canvas)
                   {
                       const art::Tone tone = art::Gold();
                       cairo_new_path(canvas.Cr());
                       canvas.RoundedRect(1, 1, bar.width - 2, bar.height - 2, bar.height / 2.0 - 1);
                       canvas.FillVertical(tone.top, tone.bottom, 0, bar.height);
                       cairo_new_path(canvas.Cr());
                       canvas.RoundedRect(4, 3, bar.width - 8, bar.height * 0.35, bar.height * 0.2);
                       canvas.SetColor(style::kWhite.WithAlpha(0.45));
                       cairo_fill(canvas.Cr());
                   });
    layout.Picture(prefix + "_frame", frame,
                   [&](Canvas& canvas)
                   {
                       cairo_t* cr = canvas.Cr();
                       // A caramel ring around the groove, open over the bar, and a round badge with the glyph.
                       const double gx = groove.x - frame.x;
                       const double gy = groove.y - frame.y;
                       cairo_new_path(cr);
                       canvas.RoundedRect(gx - 5, gy - 5, groove.width + 10, groove.height + 10,
                                          (groove.height + 10) / 2.0);
                       canvas.RoundedRect(gx + groove.width, gy, -groove.width, groove.height, groove.height / 2.0);
                       cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
                       art::Emboss(canvas, style::kCaramel, 1.5, 0);
                       art::RoundKey(canvas, badge / 2.0, frame.height / 2.0, badge - 2, art::Violet(), false);
                       art::DrawGlyph(canvas, g, badge / 2.0, frame.height / 2.0, badge * 0.56);
                   });
    const LayoutRect knob{bar.Right() - kKnobWidth, bar.y + bar.height / 2 - kKnobHeight / 2, kKnobWidth, kKnobHeight};
    layout.Picture(prefix + "_begunok", knob,
                   [&](Canvas& canvas)
                   {
                       art::Key(canvas, 0, 0, kKnobWidth, kKnobHeight, 12, art::Cream(), false);
                       cairo_t* cr = canvas.Cr();
                       canvas.SetColor(style::kInk.WithAlpha(0.45));
                       cairo_set_line_width(cr, 2);
                       for (const double x : {12.0, 17.0, 22.0})
                       {
                           cairo_move_to(cr, x, 13);
                           cairo_line_to(cr, x, kKnobHeight - 13);
                       }
                       cairo_stroke(cr);
                   });
}

} // namespace datagen
