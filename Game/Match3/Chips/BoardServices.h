#pragma once

#include "Core/Base/Result.h"
#include "Core/Math/Vector3.h"
#include "Game/Match3/Grid/CellCoord.h"

#include <functional>
#include <vector>

namespace match3
{
class Board;
struct Cell;
} // namespace match3
namespace render
{
class Image;
}
namespace resource
{
class ResourcePtr;
}

struct BonusTargetList;
class BrannicChip;
class GameFieldListener;

/// The game's board as the pieces it owns see it: its chips, path executions, bonus firings,
/// figure recogniser, reshuffle wave and bonus targets reach the board only through here, so
/// that the board calls its pieces and they never include the board itself. The board
/// implements it.
class BoardServices
{
public:
    /// The board is deleted by its owner.
    virtual ~BoardServices() = default;

    /// The grid: cells, resting chips and the geometry from cells to board-layer positions.
    virtual match3::Board& GetGrid() = 0;
    /// The grid.
    virtual const match3::Board& GetGrid() const = 0;
    /// The game field; may be null.
    virtual GameFieldListener* GetField() const = 0;

    /// out := a new chip of one of the level's colours, in the chip layer and the chip list.
    virtual OBResultEnum CreateChip(BrannicChip*& out) = 0;
    /// The chip of cell as the game's chip, or null.
    virtual BrannicChip* GetChipAt(const match3::CellCoord& cell) = 0;
    /// out := one of the cells whose record and chip (or null) pass test, drawn from the shared
    /// random sequence in column-by-column order; false, out untouched, when no cell passes.
    virtual bool DrawCellWhere(const std::function<bool(const match3::Cell&, const BrannicChip*)>& test,
                               match3::CellCoord& out) = 0;
    /// Reports a collected chip to the field.
    virtual void OnChipDestroyed(BrannicChip* chip) = 0;
    /// One chip of a released path of several cells was collected: the figures count it.
    virtual void OnPathChipCollected() = 0;

    /// Builds the targets of a bonus of kind standing in cell into list; with attract the
    /// chips of its first area sway towards the bonus cell.
    virtual void MarkBonusArea(int kind, const match3::CellCoord& cell, bool attract, BonusTargetList& list) = 0;
    /// Releases the chips the first area of list attracts.
    virtual void UnmarkBonusArea(const BonusTargetList& list) = 0;
    /// Turns the chip of cell into a bonus of kind (1..4): the swap plays when the chip is
    /// collected, or at once with confirm.
    virtual void PlaceBonus(const match3::CellCoord& cell, int kind, bool confirm) = 0;

    /// The colours new chips draw from.
    virtual const std::vector<int>& GetColours() const = 0;
    /// The picture of colour (1..4), or null.
    virtual render::Image* GetChipImage(int colour) const = 0;
    /// The offset of colour's picture from the chip's position.
    virtual math::Vector3 GetChipOffset(int colour) const = 0;
    /// The lightning scene "data/scene/<number>_la.scn" (number 2..7); an empty handle outside.
    virtual const resource::ResourcePtr& GetLightningScene(int number) const = 0;
};
