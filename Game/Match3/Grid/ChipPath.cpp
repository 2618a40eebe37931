#include "Game/Match3/Grid/ChipPath.h"

#include "Core/Base/LogSite.h"
#include "Core/Sound/SoundEffects.h"
#include "Game/Match3/Grid/Board.h"
#include "Game/Match3/Grid/Chip.h"
#include "Game/Match3/Grid/ChipGroup.h"

#include <algorithm>

namespace match3
{

namespace
{

/// The chip resting in cell of board, or null.
Chip* ChipAt(Board* board, const CellCoord& cell)
{
    const Cell* record = board->FindCell(cell);
    return record != nullptr ? record->chip : nullptr;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Storage

void ChipPath::InitStorage(Board* board)
{
    mBoard = board;
    const std::size_t size = static_cast<std::size_t>(board->GetCols()) * board->GetRows();
    mCells.assign(size, CellCoord());
    for (SearchLayer& layer : mLayers)
    {
        layer.nodes.assign(size, PathNode());
        layer.queue.assign(size, nullptr);
        layer.nodeCount = 0;
        layer.queueCount = 0;
    }
    mLength = 0;
    mSearchLayerCount = 0;
}

void ChipPath::FreeStorage()
{
    mCells.clear();
    for (SearchLayer& layer : mLayers)
    {
        layer.nodes.clear();
        layer.queue.clear();
        layer.nodeCount = 0;
        layer.queueCount = 0;
    }
    mLength = 0;
    mSearchLayerCount = 0;
}

// ---------------------------------------------------------------------------------------------
// Gestures

void ChipPath::Start(int col, int row)
{
    if (mLength > 0)
        Clear(true);
    const CellCoord cell{col, row};
    const Cell* start = mBoard != nullptr ? mBoard->FindCell(cell) : nullptr;
    if (start == nullptr || start->chip == nullptr)
    {
        OB_LOG(L"A path cannot start at cell (%d, %d): no chip there\n", col, row);
        return;
    }
    PlaySelect();
    mSearchLayerCount = 0;
    mLength = 1;
    mCells[0] = cell;
    start->chip->ToggleSelected();
    mBoard->OnPathCellAdded(col, row);
    mLayerCount = 0;
    mDecidedLayer = 0;
    mDecidedAt = 0;
    for (int i = 0; i < start->groupCount; ++i)
    {
        BuildLayer(i, *start->groups[i], cell);
        mLayerKinds[i] = start->groups[i]->GetKind();
        ++mLayerCount;
    }
    mSearchLayerCount = start->groupCount;
}

void ChipPath::AddCell(const CellCoord& cell)
{
    Chip* chip = ChipAt(mBoard, cell);
    if (chip == nullptr || mLength >= mCells.size())
    {
        OB_LOG(L"Cell (%d, %d) cannot join the path: no chip there or the path is full\n", cell.col, cell.row);
        return;
    }
    if (mLayerCount > 1 && mDecidedAt == 0 && !chip->IsWildcard())
    {
        mDecidedLayer = mLayerCount;
        for (unsigned i = 0; i < mLayerCount; ++i)
        {
            if (Chip::AreCompatible(mLayerKinds[i], chip->GetKind()))
            {
                mDecidedLayer = i;
                mDecidedAt = mLength;
            }
        }
    }
    mCells[mLength++] = cell;
    chip->ToggleSelected();
    mBoard->OnPathCellAdded(cell.col, cell.row);
    if (mLength > 3)
    {
        chip->ShowBonusArea(cell);
        return;
    }
    if (mLength == 3)
    {
        for (unsigned i = 0; i < 3; ++i)
        {
            if (Chip* member = ChipAt(mBoard, mCells[i]))
                member->ShowBonusArea(mCells[i]);
        }
    }
}

void ChipPath::RemoveLast()
{
    if (mLength == 0)
        return;
    const unsigned oldLength = mLength--;
    if (oldLength == mDecidedAt + 1)
    {
        mDecidedLayer = 0;
        mDecidedAt = 0;
    }
    Chip* chip = ChipAt(mBoard, mCells[mLength]);
    if (chip != nullptr)
        chip->ClearSelected();
    mBoard->OnPathCellRemoved();
    if (oldLength > 3)
    {
        if (chip != nullptr)
            chip->HideBonusArea();
        return;
    }
    if (oldLength == 3)
    {
        for (unsigned i = 0; i < 3; ++i)
        {
            if (Chip* member = ChipAt(mBoard, mCells[i]))
                member->HideBonusArea();
        }
    }
}

bool ChipPath::TruncateTo(const CellCoord& cell)
{
    for (unsigned k = 0; k < mLength; ++k)
    {
        if (mCells[mLength - 1 - k] != cell)
            continue;
        for (unsigned i = 0; i < k; ++i)
            RemoveLast();
        return true;
    }
    return false;
}

bool ChipPath::TryAppend(const CellCoord& cell)
{
    if (mLength == 0)
        return false;
    const CellCoord last = mCells[mLength - 1];
    bool adjacent = false;
    for (int direction = 0; direction < Board::kDirectionCount && !adjacent; ++direction)
    {
        CellCoord next;
        adjacent = mBoard->GetNeighbour(cell, direction, next) && next == last;
    }
    const Chip* chip = ChipAt(mBoard, cell);
    if (!adjacent || chip == nullptr)
        return false;
    if (mDecidedAt != 0 && !Chip::AreCompatible(chip->GetKind(), DecidedKind()))
        return false;
    AddCell(cell);
    PlaySelect();
    return true;
}

void ChipPath::DragTo(int col, int row)
{
    const CellCoord target{col, row};
    if (mBoard == nullptr || mLength == 0 || !mBoard->IsInside(target))
        return;
    const Cell& start = mBoard->GetCell(mCells[0]);
    const bool decided = mLayerCount > 1 && mDecidedAt != 0;
    int candidates[kLayerCount];
    int count = 0;
    for (int g = 0; g < start.groupCount && g < mSearchLayerCount; ++g)
    {
        const ChipGroup* group = start.groups[g];
        if (group->Contains(target) && (!decided || Chip::AreCompatible(group->GetKind(), DecidedKind())))
            candidates[count++] = g;
    }
    if (count == 0)
        return;
    if (TruncateTo(target) || TryAppend(target))
        return;
    Reroute(target, candidates, count);
}

void ChipPath::Clear(bool hidePreviews)
{
    while (mLength > 0)
    {
        --mLength;
        if (Chip* chip = ChipAt(mBoard, mCells[mLength]))
        {
            chip->ClearSelected();
            if (hidePreviews)
                chip->HideBonusArea();
        }
        mBoard->OnPathCellRemoved();
    }
    mDecidedLayer = 0;
    mDecidedAt = 0;
}

// ---------------------------------------------------------------------------------------------
// Route search

void ChipPath::BuildLayer(int index, const ChipGroup& group, const CellCoord& start)
{
    SearchLayer& layer = mLayers[index];
    layer.nodeCount = 0;
    for (const auto& [cell, neighbours] : group.GetMembers())
    {
        if (layer.nodeCount >= layer.nodes.size())
            break;
        PathNode& node = layer.nodes[layer.nodeCount++];
        node = PathNode();
        node.cell = cell;
        node.inPath = cell == start;
    }
    unsigned member = 0;
    for (const auto& [cell, neighbours] : group.GetMembers())
    {
        if (member >= layer.nodeCount)
            break;
        PathNode& node = layer.nodes[member++];
        for (int i = 0; i < neighbours.count; ++i)
        {
            PathNode* next = FindNode(layer, neighbours.cells[i]);
            PathNode** end = node.neighbours + node.neighbourCount;
            if (next != nullptr && node.neighbourCount < 4 && std::find(node.neighbours, end, next) == end)
                node.neighbours[node.neighbourCount++] = next;
        }
    }
}

PathNode* ChipPath::FindNode(SearchLayer& layer, const CellCoord& cell)
{
    for (unsigned i = 0; i < layer.nodeCount; ++i)
    {
        if (layer.nodes[i].cell == cell)
            return &layer.nodes[i];
    }
    return nullptr;
}

unsigned ChipPath::SearchRoute(SearchLayer& layer, const CellCoord& target)
{
    for (unsigned i = 0; i < layer.nodeCount; ++i)
    {
        PathNode& node = layer.nodes[i];
        node.inPath = false;
        node.visited = false;
        node.distance = 0;
        node.parent = nullptr;
    }
    for (unsigned i = 0; i < mLength; ++i)
    {
        if (PathNode* node = FindNode(layer, mCells[i]))
            node->inPath = true;
    }
    layer.queueCount = 0;
    if (PathNode* start = FindNode(layer, target))
        Search(layer, start);
    unsigned drop = 0;
    for (unsigned j = 0; j < mLength; ++j)
    {
        BuildRoute(layer, mCells[mLength - 1 - j]);
        if (layer.queueCount > 1)
            break;
        ++drop;
    }
    return drop;
}

void ChipPath::Search(SearchLayer& layer, PathNode* start)
{
    start->visited = true;
    layer.queue[0] = start;
    layer.queueCount = 1;
    while (layer.queueCount > 0)
    {
        unsigned taken = 0;
        for (unsigned i = 1; i < layer.queueCount; ++i)
        {
            if (layer.queue[i]->distance < layer.queue[taken]->distance)
                taken = i;
        }
        PathNode* node = layer.queue[taken];
        for (int i = 0; i < node->neighbourCount; ++i)
        {
            PathNode* next = node->neighbours[i];
            if (next->visited)
                continue;
            next->visited = true;
            next->distance = node->distance + 1;
            next->parent = node;
            if (!next->inPath && layer.queueCount < layer.queue.size())
                layer.queue[layer.queueCount++] = next;
        }
        layer.queue[taken] = layer.queue[layer.queueCount - 1];
        --layer.queueCount;
    }
}

void ChipPath::BuildRoute(SearchLayer& layer, const CellCoord& cell)
{
    layer.queueCount = 0;
    for (PathNode* node = FindNode(layer, cell); node != nullptr && layer.queueCount < layer.queue.size();
         node = node->parent)
        layer.queue[layer.queueCount++] = node;
}

void ChipPath::Reroute(const CellCoord& target, const int* candidates, int count)
{
    unsigned drops[kLayerCount] = {};
    for (int i = 0; i < count; ++i)
        drops[i] = SearchRoute(mLayers[candidates[i]], target);
    int best = 0;
    for (int i = 1; i < count; ++i)
    {
        const unsigned length = mLayers[candidates[i]].queueCount;
        const unsigned bestLength = mLayers[candidates[best]].queueCount;
        if (drops[i] < drops[best] || (drops[i] == drops[best] && length < (bestLength == 0 ? length : bestLength)))
            best = i;
    }
    const SearchLayer& route = mLayers[candidates[best]];
    if (route.queueCount < 2 || drops[best] >= mLength)
    {
        OB_LOG(L"No route leads from the path to cell (%d, %d); the path stays as it is\n", target.col, target.row);
        return;
    }
    for (unsigned i = 0; i < drops[best]; ++i)
        RemoveLast();
    for (unsigned i = 1; i < route.queueCount; ++i)
        AddCell(route.queue[i]->cell);
    PlaySelect();
}

// ---------------------------------------------------------------------------------------------
// Private helpers

int ChipPath::DecidedKind() const
{
    return mDecidedLayer < mLayerCount ? mLayerKinds[mDecidedLayer] : Chip::kWildcardKind;
}

void ChipPath::PlaySelect()
{
    SoundEffects::Instance()->Play(L"game_chip_select");
}

} // namespace match3
