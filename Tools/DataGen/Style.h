#pragma once

// The art direction of the whole data set, in one place (README.md explains it): every picture,
// font and effect takes its colours, radii, outlines and shadows from here, so that every screen
// looks like one game.

#include "Tools/DataGen/Canvas.h"

namespace datagen::style
{

// ---- palette --------------------------------------------------------------------------------
constexpr Rgba kInk = Rgba::Hex(0x3A2150);        ///< plum: every outline, text edge and shadow
constexpr Rgba kCream = Rgba::Hex(0xFFF8EC);      ///< text and highlights
constexpr Rgba kCreamShade = Rgba::Hex(0xFFE7BF); ///< lower half of text, shaded cream
constexpr Rgba kSkyTop = Rgba::Hex(0x5FB8EE);     ///< sky, top of the screen
constexpr Rgba kSkyBottom = Rgba::Hex(0xCFEFFF);  ///< sky, horizon
constexpr Rgba kMeadow = Rgba::Hex(0x6CC04A);     ///< grass, lit
constexpr Rgba kMeadowDeep = Rgba::Hex(0x2F8F3A); ///< grass, shade
constexpr Rgba kSun = Rgba::Hex(0xFFD23F);        ///< sun, gold, stars
constexpr Rgba kOrange = Rgba::Hex(0xFF9F1C);     ///< warm accent
constexpr Rgba kBerry = Rgba::Hex(0xE94F64);      ///< warm accent, warnings
constexpr Rgba kCrystal = Rgba::Hex(0x9B5DE5);    ///< crystals (the currency), magic
constexpr Rgba kPlate = Rgba::Hex(0xFBEBD0);      ///< dialog plates
constexpr Rgba kPlateEdge = Rgba::Hex(0xC58B52);  ///< caramel rim of plates

// The four chip colours in the game's order of codes: 1 red, 2 blue, 3 green, 4 yellow.
constexpr Rgba kChipRed = Rgba::Hex(0xEF4B5A);    ///< chip colour 1
constexpr Rgba kChipBlue = Rgba::Hex(0x3D8BEB);   ///< chip colour 2
constexpr Rgba kChipGreen = Rgba::Hex(0x4CC25A);  ///< chip colour 3
constexpr Rgba kChipYellow = Rgba::Hex(0xFFC93C); ///< chip colour 4

// The tints that several pictures share.
constexpr Rgba kWhite = Rgba::Hex(0xFFFFFF);        ///< gloss, sparkles, colours lightened
constexpr Rgba kCheckerLight = Rgba::Hex(0xFFF6E6); ///< board cells, the light ones
constexpr Rgba kCheckerDark = Rgba::Hex(0xF2D9B2);  ///< board cells, the dark ones
constexpr Rgba kCaramelLight = Rgba::Hex(0xE2AE74); ///< rims and frames, at their top
constexpr Rgba kCaramelDeep = Rgba::Hex(0xB0733F);  ///< rims and frames, at their foot
constexpr Rgba kCaramel = Rgba::Hex(0xD9A46A);      ///< raised trays and rings
constexpr Rgba kCaramelLine = Rgba::Hex(0x9C6435);  ///< fine lines around plate faces, wells and sockets
constexpr Rgba kWell = Rgba::Hex(0xE6C79B);         ///< hollows: wells and sockets
constexpr Rgba kPlateFoot = Rgba::Hex(0xF8E0BC);    ///< plate faces at their foot (cream at their top)
constexpr Rgba kGoldPale = Rgba::Hex(0xFFF0A0);     ///< gold fills at their top: stars, the time bar
constexpr Rgba kGoldLight = Rgba::Hex(0xFFE27A);    ///< gold keys, clocks and trays at their top
constexpr Rgba kSunlight = Rgba::Hex(0xFFF3B0);     ///< the meadow's sun, light through glass
constexpr Rgba kSunGlow = Rgba::Hex(0xFFF6C8);      ///< a low sun and the glow behind the logos
constexpr Rgba kSpark = Rgba::Hex(0xFFFBE0);        ///< sparks, a pale sun
constexpr Rgba kElectric = Rgba::Hex(0x9FE7FF);     ///< lightning
constexpr Rgba kBlossom = Rgba::Hex(0xFFB3D1);      ///< pink petals
constexpr Rgba kFirefly = Rgba::Hex(0xE9FF8A);      ///< fireflies
constexpr Rgba kSteel = Rgba::Hex(0xDDE3EE);        ///< steel, lit: shackles and levers
constexpr Rgba kLeaf = Rgba::Hex(0x8EDB63);         ///< fresh green, lit: green keys, the clover

// ---- light, shapes, outlines ------------------------------------------------------------------
/// Light comes from the top left: highlights sit up-left, shadows fall down-right by this much
/// (pixels on the 1024 × 768 screen) for large shapes; small shapes use half.
constexpr double kShadowDx = 2.0;
/// See kShadowDx.
constexpr double kShadowDy = 4.0;
/// Opacity of the plum drop shadow.
constexpr double kShadowAlpha = 0.35;
/// Corner radii: dialogs, buttons and plates, small parts.
constexpr double kRadiusDialog = 24.0;
/// See kRadiusDialog.
constexpr double kRadiusButton = 18.0;
/// See kRadiusDialog.
constexpr double kRadiusSmall = 6.0;
/// Outline width of shapes 64 px and larger, and of smaller ones.
constexpr double kOutlineLarge = 3.0;
/// See kOutlineLarge.
constexpr double kOutlineSmall = 2.0;
/// Opacity of the gloss on the upper half of raised shapes.
constexpr double kGlossAlpha = 0.4;

// ---- places on the screen ----------------------------------------------------------------------
/// Distance between neighbouring cell centres of the 8 × 8 board, in pixels: the lightning strip
/// scenes "N_la" are N − 1 pitches long, so the interface layout must place its cells this far apart.
constexpr float kCellPitch = 64.0f;
/// Where a level message (scene "text_move") shows its centre on the screen.
constexpr float kMessageX = 512.0f;
/// See kMessageX.
constexpr float kMessageY = 384.0f;

} // namespace datagen::style
