#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace test
{

class TempFolder;

/// Where the board of a test layout lies: the centre of cell (0, 0), the distance between
/// neighbouring centres and the number of cells, and the side of the chip pictures.
struct BoardGeometry
{
    int originX = 48;       ///< x of the centre of cell (0, 0)
    int originY = 48;       ///< y of the centre of cell (0, 0)
    int pitch = 64;         ///< pixels between neighbouring centres
    unsigned cols = 8;      ///< columns
    unsigned rows = 8;      ///< rows
    unsigned chipSide = 56; ///< side of the chip and bonus pictures
};

/// The colour (0xAARRGGBB) the test pictures of chip colour 1..4 are filled with.
std::uint32_t ChipFill(int colour);
/// The colour of the test pictures of bonus kind 1..4.
std::uint32_t BonusFill(int kind);

/// The colour of the test pictures of figure square 1..3.
std::uint32_t FigureSquareFill(int number);

/// Writes the board's part of the game-screen layout "data/gui/interface" into folder (the
/// elements the board reads): the chip and bonus pictures (squares filled with ChipFill and
/// BonusFill, with a dark rim) and their centre markers, the grid markers "field/chips/l_t" and
/// "field/chips/r_b" for geometry, the path arrow "field/arrow/arrow" (pointing down) and the
/// figure squares "field/figure_chees_1..3" (a pitch wide, filled with FigureSquareFill).
void WriteInterfaceLayout(const TempFolder& folder, const BoardGeometry& geometry);
/// Writes "data/fx/lightning.png": a 64 × 64 picture in four quadrants, each a bright band.
void WriteLightningPicture(const TempFolder& folder);
/// Writes the lightning scenes "data/scene/2_la.scn" to "7_la.scn": one object without a mesh;
/// "N_la" ends at N seconds, so a movie's end time tells which scene it plays.
void WriteLightningScenes(const TempFolder& folder);
/// Writes "data/fx/fx2.ptc" with every effect the board, its chips, the figure panel and the
/// meteors play (short effects that end by themselves within a second) and its atlas.
void WriteBoardEffects(const TempFolder& folder);
/// Writes "data/fx/fx2.ptc" with one short spark effect of the emitter seed for each of names
/// (each ends by itself within a second), and its atlas.
void WriteSparkEffects(const TempFolder& folder, const std::vector<std::string>& names, std::uint32_t seed);

} // namespace test
