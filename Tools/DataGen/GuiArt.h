#pragma once

// Drawing recipes of the screens and dialogs, in the style of Style.h: cream plates with a
// caramel rim, raised keys lit from the top left with a plum outline, icon glyphs in cream with
// a plum edge. Every recipe draws inside the rectangle it is given (outline and shadow included).

#include "Tools/DataGen/Canvas.h"

#include <string>
#include <vector>

namespace datagen::art
{

/// The two colours of a raised shape, lit at the top and shaded at the foot.
struct Tone
{
    Rgba top;    ///< colour at the top
    Rgba bottom; ///< colour at the foot

    /// The tone mixed towards white by t (a lit look).
    Tone Lit(double t) const;
    /// The tone mixed towards plum ink by t (a shaded look).
    Tone Shaded(double t) const;
};

/// Tones of the keys and parts: play and confirm in meadow green, neutral in sky blue, warm in
/// gold, cancel and delete in berry, crystals and magic in violet, plates in cream.
Tone Green();
/// See Green.
Tone Blue();
/// See Green.
Tone Gold();
/// See Green.
Tone Berry();
/// See Green.
Tone Violet();
/// See Green.
Tone Cream();

/// A dialog plate filling the canvas' rectangle (x, y, w, h): soft shadow, plum outline, caramel
/// rim and a cream face.
void Plate(Canvas& canvas, double x, double y, double w, double h, double radius);
/// A recessed well: a darker cream hollow with an inner shadow at its top.
void Well(Canvas& canvas, double x, double y, double w, double h, double radius, double depth = 1.0);
/// A title ribbon of tone across (x, y, w, h): a raised band with folded tails at its ends.
void Ribbon(Canvas& canvas, double x, double y, double w, double h, const Tone& tone);
/// The face of a key (a button look): a raised rounded shape of tone with a gloss; lit adds a
/// cream inner ring and brighter colours (the hover look). Same silhouette lit or not.
void Key(Canvas& canvas, double x, double y, double w, double h, double radius, const Tone& tone, bool lit);
/// The base of a key: the same shape depth pixels lower in a dark tone, with a soft shadow
/// (the button's "sh" plate; (x, y, w, h) is the face's rectangle).
void KeyBase(Canvas& canvas, double x, double y, double w, double h, double radius, const Tone& tone, double depth);
/// A round key of diameter d centred at (cx, cy).
void RoundKey(Canvas& canvas, double cx, double cy, double d, const Tone& tone, bool lit);

/// Icon glyphs drawn in cream with a plum edge (for keys without a label).
enum class Glyph
{
    Tick,
    Cross,
    Left,
    Right,
    Play,
    Home,
    Restart,
    Plus,
    Trash,
    Speaker,
    Note,
    Window,
    FullScreen,
};

/// Glyph g centred at (cx, cy), size pixels across.
void DrawGlyph(Canvas& canvas, Glyph g, double cx, double cy, double size);

/// The current path filled with fill (shaded a little towards its foot) and edged in plum
/// (outline pixels), with a shadow shadow pixels down; the path is consumed.
void Emboss(Canvas& canvas, const Rgba& fill, double outline, double shadow);
/// The current path (its holes by the even-odd rule) as a caramel rim with a plum edge, the
/// caramel shaded from y0 to y1; the path is consumed.
void Rim(Canvas& canvas, double y0, double y1);

/// A five-pointed star of radius r at (cx, cy): gold when filled, else a hollow socket.
void StarPiece(Canvas& canvas, double cx, double cy, double r, bool filled);
/// A violet crystal (the currency) size pixels high centred at (cx, cy).
void Crystal(Canvas& canvas, double cx, double cy, double size);
/// A padlock size pixels high centred at (cx, cy).
void Padlock(Canvas& canvas, double cx, double cy, double size);
/// Paints the PNG picture png with its top-left at (x, y), scaled by scale. False when png is
/// not a picture cairo can read.
bool PaintPng(Canvas& canvas, const std::string& png, double x, double y, double scale = 1.0);

/// A sun-gold check mark size pixels across centred at (cx, cy) on a green badge.
void CheckBadge(Canvas& canvas, double cx, double cy, double size);

// ---- the game screen's panels ------------------------------------------------------------------

/// A rounded rectangle inside a canvas: a well in a plate, an opening through a frame.
struct RoundedBox
{
    double x = 0.0;      ///< left
    double y = 0.0;      ///< top
    double width = 0.0;  ///< width
    double height = 0.0; ///< height
    double radius = 0.0; ///< corner radius
};

/// A cream panel plate filling the canvas (the score, quest and slot machine panels) with wells
/// recessed into it, in order.
void PanelPlate(Canvas& canvas, const std::vector<RoundedBox>& wells = {});
/// The slot machine's panel filling the canvas: a row of bulbs along its top, the well of the
/// reels and the well of the coin tray.
void SlotMachinePlate(Canvas& canvas, const RoundedBox& reels, const RoundedBox& tray);
/// A flat cream face filling the canvas with corners of radius, shaded warmer at its foot.
void CreamFace(Canvas& canvas, double radius);
/// A round socket of radius r at (cx, cy) for a piece to sit in: a hollow with a fine caramel line.
void Socket(Canvas& canvas, double cx, double cy, double r);
/// A slot lighting up, at strength glow (0..1; nothing at 0): a gold ring just inside the canvas
/// and a gold glow around (cx, cy).
void SlotGlow(Canvas& canvas, double cx, double cy, double glow);
/// A slot of the figure panel filling the canvas: a cream face with the well where the figure
/// stands and the socket of its bonus at (socketX, socketY), lit by glow around the well's centre.
void FigureSlotPlate(Canvas& canvas, const RoundedBox& well, double socketX, double socketY, double glow);

/// A caramel frame filling the canvas (corners of radius) with openings through it.
void RimFrame(Canvas& canvas, double radius, const std::vector<RoundedBox>& openings);
/// A glint of light on glass: a white rounded bar (x, y, w, h) at opacity alpha.
void Glint(Canvas& canvas, double x, double y, double w, double h, double alpha);

/// The time line's groove filling the canvas: plum, see-through.
void TimeBarGroove(Canvas& canvas);
/// The time line's gold fill for a groove filling the canvas.
void TimeBarFill(Canvas& canvas);
/// The time line's glass filling the canvas: a caramel frame around the groove, with a glint.
void TimeBarFrame(Canvas& canvas);

/// A row of count bulbs step pixels apart from (x, y) to the right, lit gold and berry by turns.
void BulbRow(Canvas& canvas, double x, double y, int count, double step);
/// The slot machine's window filling the canvas: a gold ring over a sunlit tint.
void SlotWindow(Canvas& canvas);
/// The plate of a level message filling the canvas: a violet key with a gold ring.
void MessagePlate(Canvas& canvas);
/// The sign of a jar to buy, filling the canvas: a crystal over a plus.
void BuyJarSign(Canvas& canvas);

} // namespace datagen::art
