#pragma once

// Elements that several layouts share in one form: buttons (the three elements of a button),
// volume sliders (the four elements of a slider) and the sizes the layouts agree on.

#include "Tools/DataGen/GuiArt.h"
#include "Tools/DataGen/LayoutWriter.h"

#include <functional>
#include <string>

namespace datagen
{

namespace metrics
{
/// The design screen.
constexpr int kScreenWidth = 1024;
/// See kScreenWidth.
constexpr int kScreenHeight = 768;
/// The widest visible screen: x from kWideLeft over kWideWidth units.
constexpr int kWideLeft = -171;
/// See kWideLeft.
constexpr int kWideWidth = 1366;
/// A quest cell of the level start and summary ("start/cell", "end/cells"); quest icons are laid
/// out inside one.
constexpr int kQuestCellWidth = 120;
/// See kQuestCellWidth.
constexpr int kQuestCellHeight = 128;
/// A quest icon's size and its place inside a quest cell (upper part; the count goes below).
constexpr int kQuestIcon = 72;
/// See kQuestIcon.
constexpr int kQuestIconX = (kQuestCellWidth - kQuestIcon) / 2;
/// See kQuestIcon.
constexpr int kQuestIconY = 12;
/// A title ribbon's height.
constexpr int kRibbonHeight = 92;
/// How far a key's base reaches below its face.
constexpr int kKeyDepth = 6;
} // namespace metrics

/// The names of a button's three elements.
struct ButtonNames
{
    std::string in; ///< normal look
    std::string ac; ///< hover look
    std::string sh; ///< base beneath both

    /// "<prefix>/in", "<prefix>/ac", "<prefix>/sh".
    static ButtonNames Under(const std::string& prefix);
};

/// Draws what a button's face shows (glyph, picture) on the face's canvas; lit for the hover look.
using FaceDecor = std::function<void(Canvas&, bool lit)>;

/// A decoration showing glyph g in the middle of the face, size a fraction of its height.
FaceDecor GlyphDecor(art::Glyph g, double size = 0.62);

/// Adds a button: the normal and hover faces at face (one silhouette; the hover look lit) and
/// the base reaching kKeyDepth below it. radius < 0: a pill (half the face's height).
void AddButton(LayoutWriter& layout, const ButtonNames& names, const LayoutRect& face, const art::Tone& tone,
               double radius = -1, const FaceDecor& decor = {});
/// Adds the two looks of a button without a base (both the same opaque silhouette, so that the
/// hover look can also serve as the plate beneath the normal one).
void AddFlatButton(LayoutWriter& layout, const std::string& in, const std::string& ac, const LayoutRect& face,
                   const art::Tone& tone, const FaceDecor& decor);

/// A dialog plate filling the canvas below plateTop, and a title ribbon of ribbonWidth centred
/// at the canvas' top (kRibbonHeight high) to carry the dialog's title.
void TitledPlate(Canvas& canvas, double plateTop, double ribbonWidth);

/// Adds a volume slider's four elements "<prefix>_back", "<prefix>_bar", "<prefix>_frame" and
/// "<prefix>_begunok" (prefix e.g. "ingame_menu/sound/sound"): the frame spans frame, with glyph
/// g at its left telling which slider it is; the track and the bar lie in its right part, the knob
/// vertically centred on the bar.
void AddSlider(LayoutWriter& layout, const std::string& prefix, const LayoutRect& frame, art::Glyph g);

} // namespace datagen
