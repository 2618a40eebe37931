#pragma once

#include "Game/Match3/Grid/CellCoord.h"

#include <string>
#include <vector>

class BrannicBoard;

namespace test
{

/// Gives the chips of board the colours and bonuses of rows (one string per row from the top:
/// "R", "B", "G", "Y" colour chips 1..4, "1".."4" bonus chips of that kind) and rebuilds the
/// groups.
void PaintBoard(BrannicBoard& board, const std::vector<std::string>& rows);

/// A path of 3 to 6 cells inside a random group of 3 or more members of board, chosen with
/// seed (a test's own generator, not the shared sequence); empty when the board has no move.
std::vector<match3::CellCoord> FindBoardMove(const BrannicBoard& board, unsigned& seed);

} // namespace test
