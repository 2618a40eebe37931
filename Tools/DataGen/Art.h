#pragma once

// Drawing recipes shared by the data set's pictures, all in the style of Style.h: raised shapes
// lit from the top left with a plum outline and a soft plum shadow falling down-right.

#include "Tools/DataGen/Canvas.h"

#include <string>

namespace datagen
{

class FaceText;

namespace art
{

/// Fills the whole canvas with a vertical gradient.
void Backdrop(Canvas& canvas, const Rgba& top, const Rgba& bottom);

/// A soft, fluffy cloud centred at (cx, cy), width wide.
void Cloud(Canvas& canvas, double cx, double cy, double width, double alpha);

/// A rolling hill across the canvas: its crest at height y, waving by amplitude over the given
/// wavelength, filled with a gradient from top to bottom colour down to the canvas' foot.
void Hill(Canvas& canvas, double y, double amplitude, double wavelength, double phase, const Rgba& top,
          const Rgba& bottom);

/// A chip of the board: a rounded gem of colour, size wide, centred at (cx, cy), with outline,
/// shadow, gloss and a sparkle.
void Chip(Canvas& canvas, double cx, double cy, double size, const Rgba& color);

/// The current path drawn as a raised shape: drop shadow, fill from top to bottom colour over
/// y0..y1, plum outline of width outline, gloss on its upper part. The path is consumed.
void Raised(Canvas& canvas, const Rgba& top, const Rgba& bottom, double y0, double y1, double outline, double shadow);

/// A line of text centred on cx with its baseline at y, em pixels high, drawn raised (fill from
/// top to bottom colour, plum outline, shadow).
void Title(Canvas& canvas, const FaceText& face, const std::string& text, double em, double cx, double y,
           const Rgba& top, const Rgba& bottom, double outline, double tracking = 0.0);

} // namespace art

} // namespace datagen
