#include "Tests/Game/Support/BoardScript.h"

#include "Game/Match3/Board/BrannicBoard.h"
#include "Game/Match3/Chips/BrannicChip.h"
#include "Game/Match3/Grid/ChipGroup.h"

#include <algorithm>
#include <iterator>

namespace test
{

namespace
{

constexpr char kColourLetters[] = "?RBGY";

/// The next value of a test's own generator.
unsigned NextTestValue(unsigned& seed)
{
    seed = seed * 1664525u + 1013904223u;
    return seed >> 8;
}

} // namespace

void PaintBoard(BrannicBoard& board, const std::vector<std::string>& rows)
{
    for (int row = 0; row < static_cast<int>(rows.size()); ++row)
    {
        for (int col = 0; col < static_cast<int>(rows[static_cast<std::size_t>(row)].size()); ++col)
        {
            const char letter = rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
            BrannicChip* chip = board.GetChipAt({col, row});
            if (chip == nullptr)
                continue;
            chip->StopSparkle();
            const char* colour = std::find(kColourLetters + 1, kColourLetters + 5, letter);
            const int paint = colour != kColourLetters + 5 ? static_cast<int>(colour - kColourLetters) : 1;
            chip->Init(&board, board.GetChipImage(paint), board.GetChipOffset(paint), paint);
            if (letter < '1' || letter > '4')
                continue;
            board.PlaceBonus({col, row}, letter - '0', true);
            for (int frame = 0; frame < 100 && chip->IsTurningIntoBonus(); ++frame)
                chip->Update(0.05f);
            chip->ClearBonusTransform();
        }
    }
    board.RebuildGroups();
}

std::vector<match3::CellCoord> FindBoardMove(const BrannicBoard& board, unsigned& seed)
{
    std::vector<const match3::ChipGroup*> groups;
    for (const auto& group : board.GetGroups())
    {
        if (group->GetSize() >= 3)
            groups.push_back(group.get());
    }
    if (groups.empty())
        return {};
    const match3::ChipGroup& group = *groups[NextTestValue(seed) % groups.size()];
    const std::size_t wanted = 3 + NextTestValue(seed) % 4;
    std::vector<match3::CellCoord> best;
    auto start = group.GetMembers().begin();
    std::advance(start, static_cast<std::ptrdiff_t>(NextTestValue(seed) % group.GetSize()));
    for (std::size_t tries = 0; tries < group.GetSize() && best.size() < wanted; ++tries)
    {
        std::vector<match3::CellCoord> chain{start->first};
        while (chain.size() < wanted)
        {
            const match3::ChipGroup::Neighbours& next = group.GetMembers().at(chain.back());
            std::vector<match3::CellCoord> open;
            for (int i = 0; i < next.count; ++i)
            {
                if (std::find(chain.begin(), chain.end(), next.cells[i]) == chain.end())
                    open.push_back(next.cells[i]);
            }
            if (open.empty())
                break;
            chain.push_back(open[NextTestValue(seed) % open.size()]);
        }
        if (chain.size() > best.size())
            best = chain;
        if (++start == group.GetMembers().end())
            start = group.GetMembers().begin();
    }
    return best.size() >= 3 ? best : std::vector<match3::CellCoord>();
}

} // namespace test
