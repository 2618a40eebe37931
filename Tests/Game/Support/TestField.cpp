#include "Tests/Game/Support/TestField.h"

#include "Game/Match3/Board/BrannicBoard.h"
#include "Game/Match3/Common/NextRandom.h"

namespace test
{

void TestField::CheckAfterMove(bool& moveLock)
{
    ++checks;
    if (lockOnCheck)
        moveLock = true;
}

void TestField::PlaceRandomBonus(const match3::CellCoord& cell)
{
    randomBonuses.push_back(cell);
    if (board != nullptr)
        board->PlaceBonus(cell, static_cast<int>(NextRandom() & 3) + 1, true);
}

void TestField::Update(float dt)
{
    underBoard.Update(dt);
    overlay.Update(dt);
    movies.Update(dt);
}

} // namespace test
