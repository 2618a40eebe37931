#pragma once

#include "Game/Match3/Grid/CellCoord.h"
#include "Game/Match3/Grid/PathNode.h"

#include <vector>

namespace match3
{

class Board;
class ChipGroup;

/// The path the player drags: a chain of orthogonally neighbouring cells, none twice, all
/// members of one of the start cell's groups. A start on a wildcard chip has one search layer
/// per group of that cell; the first colour chip added decides which group's kind the path
/// keeps. Dragging back onto the path cuts it back; dragging to a cell that is not next to the
/// end reroutes along the shortest route inside the group, giving up as few cells as possible.
///
/// The path tells the chips when they join (ToggleSelected) and leave (ClearSelected), shows and
/// hides bonus previews from three cells on, and tells the board after each cell that joined or
/// left. All storage is allocated once by InitStorage.
class ChipPath
{
public:
    /// The most groups a cell belongs to, so the most search layers.
    static constexpr int kLayerCount = 4;

    /// An empty path without storage.
    ChipPath() = default;
    ChipPath(const ChipPath&) = delete;
    ChipPath& operator=(const ChipPath&) = delete;

    /// Allocates the cell array and the four search layers for board's size.
    void InitStorage(Board* board);
    /// Frees the storage; the path is empty.
    void FreeStorage();

    /// Starts a new path at (col, row), clearing any path still there; the search layers are
    /// built from the cell's current groups. A cell outside the board or without a chip starts
    /// nothing (logged).
    void Start(int col, int row);
    /// Appends cell, deciding the colour when the path started on a wildcard; no check of its own.
    void AddCell(const CellCoord& cell);
    /// Removes the last cell.
    void RemoveLast();
    /// Cuts the path back so that cell is its last; false when cell is not in the path.
    bool TruncateTo(const CellCoord& cell);
    /// Appends cell when it is next to the path's end and fits the decided colour.
    bool TryAppend(const CellCoord& cell);
    /// Follows the pointer to (col, row): cut back, append, or reroute; nothing for a cell
    /// outside the board or of no group the path may run in.
    void DragTo(int col, int row);
    /// Empties the path from its end: each chip is deselected and, with hidePreviews, hides its
    /// bonus preview; the board is told of each cell that left.
    void Clear(bool hidePreviews);

    /// The cells in path order.
    const CellCoord* GetCells() const { return mCells.data(); }
    /// The number of cells.
    unsigned GetLength() const { return mLength; }
    /// True when a path from a wildcard start has taken a colour.
    bool IsColourDecided() const { return mDecidedAt != 0; }
    /// The number of search layers of the current path (the start cell's groups).
    int GetLayerCount() const { return static_cast<int>(mLayerCount); }

private:
    /// One group of the start cell prepared for the route search.
    struct SearchLayer
    {
        std::vector<PathNode> nodes;  ///< one per group member, in member order
        unsigned nodeCount = 0;       ///< nodes in use
        std::vector<PathNode*> queue; ///< the search queue, then the route found
        unsigned queueCount = 0;      ///< entries of queue in use
    };

    /// Fills layer index from group, the start cell marked in path.
    void BuildLayer(int index, const ChipGroup& group, const CellCoord& start);
    /// The node of cell in layer, or null.
    static PathNode* FindNode(SearchLayer& layer, const CellCoord& cell);
    /// Runs the search of layer from target and finds how many path cells must go; the route
    /// is left in the layer's queue. Returns that number.
    unsigned SearchRoute(SearchLayer& layer, const CellCoord& target);
    /// Labels every node reachable from start through nodes not in the path.
    static void Search(SearchLayer& layer, PathNode* start);
    /// Replaces layer's queue with the route from cell's node along the parent links.
    static void BuildRoute(SearchLayer& layer, const CellCoord& cell);
    /// Reroutes the path to target through the candidate layer that gives up the fewest cells.
    void Reroute(const CellCoord& target, const int* candidates, int count);
    /// The kind the path keeps once decided.
    int DecidedKind() const;
    /// Plays the selection sound.
    static void PlaySelect();

    Board* mBoard = nullptr;
    std::vector<CellCoord> mCells;
    unsigned mLength = 0;
    int mLayerKinds[kLayerCount] = {};
    unsigned mLayerCount = 0;
    unsigned mDecidedLayer = 0;
    unsigned mDecidedAt = 0;
    SearchLayer mLayers[kLayerCount];
    int mSearchLayerCount = 0;
};

} // namespace match3
