#include "Tests/Game/Support/PathChooser.h"

#include "Game/Match3/Board/BrannicBoard.h"
#include "Game/Match3/Bonuses/ShapeManager.h"
#include "Game/Match3/Chips/BrannicChip.h"
#include "Game/Match3/Grid/ChipGroup.h"

#include <algorithm>

namespace test
{

std::vector<match3::CellCoord> PathChooser::Choose(BrannicBoard& board) const
{
    std::vector<const match3::ChipGroup*> groups;
    for (const auto& group : board.GetGroups())
    {
        if (group->GetSize() >= 3)
            groups.push_back(group.get());
    }
    std::vector<match3::CellCoord> chosen;
    int chosenWorth = 0;
    for (const match3::ChipGroup* group : groups)
    {
        const unsigned perStart = std::max(1u, mBudget / static_cast<unsigned>(groups.size() * group->GetSize()));
        for (const auto& [cell, neighbours] : group->GetMembers())
        {
            const BrannicChip* chip = board.GetChipAt(cell);
            if (chip == nullptr || chip->IsBonus())
                continue;
            Search search{board, *group, 0, perStart, {cell}, {}, 0};
            Extend(search);
            if (search.bestWorth > chosenWorth)
            {
                chosenWorth = search.bestWorth;
                chosen = search.best;
            }
        }
    }
    return chosen;
}

int PathChooser::Worth(BrannicBoard& board, const std::vector<match3::CellCoord>& path) const
{
    int worth = 0;
    for (const match3::CellCoord& cell : path)
    {
        worth += kCellWorth;
        const BrannicChip* chip = board.GetChipAt(cell);
        if (chip == nullptr)
            continue;
        if (chip->IsBonus())
            worth += mWishes.bonus;
        else if (chip->GetColour() >= 1 && chip->GetColour() <= 4)
            worth += mWishes.colour[static_cast<std::size_t>(chip->GetColour())];
    }
    for (std::size_t at = 0; at + 4 <= path.size();)
    {
        const int type = ShapeManager::FindFigure(&path[at]);
        const int wish = type >= 1 && type <= 4 ? mWishes.figure[static_cast<std::size_t>(type)] : 0;
        if (wish == 0)
        {
            ++at;
            continue;
        }
        worth += wish;
        at += 4;
    }
    return worth;
}

void PathChooser::Extend(Search& search) const
{
    if (++search.steps > search.budget)
        return;
    if (search.path.size() >= 3)
    {
        const int worth = Worth(search.board, search.path);
        if (worth > search.bestWorth)
        {
            search.bestWorth = worth;
            search.best = search.path;
        }
    }
    const match3::ChipGroup::Neighbours& next = search.group.GetMembers().at(search.path.back());
    for (int i = 0; i < next.count; ++i)
    {
        if (std::find(search.path.begin(), search.path.end(), next.cells[i]) != search.path.end())
            continue;
        search.path.push_back(next.cells[i]);
        Extend(search);
        search.path.pop_back();
    }
}

} // namespace test
