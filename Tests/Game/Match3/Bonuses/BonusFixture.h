#pragma once

#include "Game/Match3/Config/GameConfig.h"
#include "Game/Match3/Config/GameProfile.h"
#include "Game/Match3/Grid/CellCoord.h"
#include "Tests/Game/Support/BoardFixture.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

class BrannicChip;
struct BonusTarget;

namespace test
{

/// A test of the bonuses on the game's board (its effects loaded): a configuration of the test's
/// own and an empty progress published for its length. The upgrade values at levels 0 / 1 / 2:
/// bomb 4 / 2 / 8, lightning 4 / 5 / 6, chained bomb "4;3" / "4;4" / "5;4;3", chained lightning
/// "4;3" / "4;4" / "5;4;3"; at level 3 a chained bomb "6;0" (a link without cells), at level 4
/// an empty chained-lightning list.
class BonusFixture : public BoardFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    /// The rig with its effects (8 × 8 unless geometry says otherwise).
    BoardRig& Rig(unsigned cols = 8, unsigned rows = 8);
    /// Turns the chip of cell into a bonus of kind (the rest of the board kept) and returns it.
    BrannicChip& PutBonus(int kind, const match3::CellCoord& cell);
    /// Sets the player's level of the upgrade of bonus kind (1..4).
    void SetBonusLevel(int kind, int level);

    /// When the chips that stood in the cells before a firing were collected and first pushed,
    /// in seconds from the firing.
    struct Firing
    {
        std::map<match3::CellCoord, float> removedAt; ///< by the chip's cell before the firing
        std::map<match3::CellCoord, float> pushedAt;  ///< by the chip's cell before the firing
    };
    /// Fires the bonus of cell by itself and plays frames of dt until its execution ends (at
    /// most 2 s), calling eachFrame (when given) with the time after every frame.
    Firing Fire(const match3::CellCoord& cell, float dt, const std::function<void(float)>& eachFrame = {});

    /// area as a picture of the board, a row a string: "O" the origin destroyed ("o" also
    /// pushed), "X" a destroyed cell ("x" also pushed), "p" a pushed cell, "." the others.
    std::vector<std::string> Picture(const BonusTarget& area);
    /// The push cells of area outside the board.
    std::set<match3::CellCoord> OutsidePushes(const BonusTarget& area);

    GameConfig mConfig;   ///< published
    GameProfile mProfile; ///< published, no player
};

} // namespace test
