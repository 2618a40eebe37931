#pragma once

// The game's pieces as pictures: the board, chips, bonus chips, figures, the slot machine's jars
// and reel icons, the quest icons and the tutorial's pictures made of them. One look wherever a
// piece appears (board, panels, quest cells, tutorial pictures). The four chip colours differ in
// shape and symbol as well as in hue, so that they stay apart for colour-blind players: red round
// with a heart, blue square with a drop, green hexagonal with a leaf, yellow star-shaped with a
// sparkle.

#include "Tools/DataGen/Canvas.h"
#include "Tools/DataGen/GuiArt.h"

#include <vector>

namespace datagen::art
{

/// How a board is framed.
enum class BoardFrame
{
    Flat, ///< a flat caramel frame kBoardRim wide; the cells let what lies beneath show faintly
    Tray, ///< a raised caramel tray; opaque cells
};

/// The width of a flat board frame around the cells.
constexpr int kBoardRim = 8;

/// A board of columns × rows cells pitch pixels wide in the checker tints, its top-left cell at
/// (x, y), framed as frame; chips holds the chip colour of every cell, row by row (0 leaves a cell
/// empty; no chips at all when empty).
void Board(Canvas& canvas, double x, double y, int columns, int rows, double pitch, BoardFrame frame,
           const std::vector<int>& chips = {});

/// Chip colour 1..4 (red, blue, green, yellow) size pixels across centred at (cx, cy).
void ChipPiece(Canvas& canvas, int colour, double cx, double cy, double size);
/// The colour of chip colour 1..4 (Style.h).
Rgba ChipColour(int colour);

/// Bonus kind 1..4 (bomb, lightning, chained bomb, chained lightning) size pixels across.
void BonusPiece(Canvas& canvas, int kind, double cx, double cy, double size);

/// The colour of figure type 1..4 (L, I, S, O).
Rgba FigureColour(int type);
/// The cells (column, row) of figure type 1..4 as the panels and icons draw it.
void FigureCells(int type, int cells[4][2]);
/// The width and height of figure type's cells in cells.
void FigureExtent(int type, int& columns, int& rows);
/// One raised square of a figure: colour, the rectangle (x, y, size, size).
void FigureSquare(Canvas& canvas, const Rgba& colour, double x, double y, double size);
/// Figure type 1..4 of squares size pixels (pitch size + gap) with its top-left at (x, y);
/// hollow draws the empty outline instead.
void FigureShape(Canvas& canvas, int type, double x, double y, double size, double gap, bool hollow);

/// The arrow of a path dragged over the board, centred at (cx, cy): pointing down, turned by angle
/// (radians), edged outline pixels.
void PathArrow(Canvas& canvas, double cx, double cy, double angle, double outline);
/// Mark n (1..3) over the cells of a figure being made, filling the canvas.
void FigureCellMark(Canvas& canvas, int n);

/// The glass of a slot machine jar of tint, filling the canvas.
void JarGlass(Canvas& canvas, const Rgba& tint);
/// What fills a slot machine jar of tint, filling the canvas.
void JarFill(Canvas& canvas, const Rgba& tint);
/// The drum behind a slot machine reel, filling the canvas: lit in the middle.
void ReelDrum(Canvas& canvas);
/// Reel icon kind 0..3 (time, luck, score, crystals) size pixels across centred at (cx, cy).
void ReelIcon(Canvas& canvas, int kind, double cx, double cy, double size);

/// A gold trophy size pixels high centred at (cx, cy).
void Trophy(Canvas& canvas, double cx, double cy, double size);
/// The score panel filling the canvas: a panel plate with a trophy at its left and the well of the
/// score.
void ScorePanel(Canvas& canvas, const RoundedBox& well);
/// A small slot machine size pixels high centred at (cx, cy).
void SlotMachineIcon(Canvas& canvas, double cx, double cy, double size);

/// The medallion of upgrade kind 0..6 (time, lightning, chained lightning, bomb, chained bomb,
/// slot machine, luck) size pixels across centred at (cx, cy); active: gold and glowing (the
/// kind in the carousel's middle), else muted.
void UpgradeMedallion(Canvas& canvas, int kind, double cx, double cy, double size, bool active);

/// The quest icon of quest kind 0..16 filling a square canvas.
void QuestIcon(Canvas& canvas, int kind);

/// How many pages the tutorial has.
constexpr int kTutorialPages = 10;
/// The picture of tutorial page 1..kTutorialPages filling the canvas, on a soft meadow: dragging
/// a path (1), quests and stars (2), a straight figure (3), a bonus from every fourth figure (4),
/// the slot machine's jars (5) and reels (6), the time bar (7), the clock running on after the
/// quests (8), the chained bonuses of L and S figures (9), the upgrades bought with crystals (10).
void TutorialPicture(Canvas& canvas, int page);

} // namespace datagen::art
