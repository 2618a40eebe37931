#pragma once

#include "Game/Match3/Grid/CellCoord.h"

#include <map>

namespace match3
{

class Board;

/// A connected set of cells whose chips are compatible with the kind of the chip that seeded
/// it (never the wildcard kind): every cell reachable from the seed through orthogonal steps
/// over compatible chips. A colour chip belongs to one group; a wildcard chip to one group per
/// colour that touches it. Each member keeps the members orthogonally next to it.
class ChipGroup
{
public:
    /// The members orthogonally next to one member, in the order they were linked.
    struct Neighbours
    {
        CellCoord cells[4]; ///< the neighbouring members
        int count = 0;      ///< entries in use
    };
    /// Members by cell, ordered by column then row.
    using Members = std::map<CellCoord, Neighbours>;

    /// An empty group of kind on board.
    ChipGroup(Board* board, int kind) : mBoard(board), mKind(kind) {}

    /// Makes the group the cells reachable from seed (depth first, neighbours left, up, right,
    /// down) and links neighbouring members; each member cell lists the group among its groups.
    void Build(const CellCoord& seed);

    /// The members with their neighbour lists.
    const Members& GetMembers() const { return mMembers; }
    /// True when cell is a member.
    bool Contains(const CellCoord& cell) const { return mMembers.contains(cell); }
    /// The number of members.
    std::size_t GetSize() const { return mMembers.size(); }
    /// The kind of the seed chip.
    int GetKind() const { return mKind; }

private:
    /// Takes cell in and visits its compatible neighbours that are not members yet.
    void Visit(const CellCoord& cell);
    /// Records, for every member, the members next to it.
    void Link();
    /// Appends cell to list unless it is there already.
    static void AddNeighbour(Neighbours& list, const CellCoord& cell);

    Board* mBoard;
    Members mMembers;
    int mKind;
};

} // namespace match3
