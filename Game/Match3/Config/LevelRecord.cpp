#include "Game/Match3/Config/LevelRecord.h"

#include "Game/Match3/Common/NextRandom.h"
#include "Game/Match3/Config/ConfigRow.h"

#include <algorithm>
#include <string>

namespace
{

/// The quest columns; a column's position is its quest kind.
constexpr std::array<const wchar_t*, LevelRecord::kQuestKindCount> kQuestColumns = {
    L"AA", L"A1", L"A2", L"A3", L"A4", L"FF", L"F1", L"F2", L"F3",
    L"F4", L"BB", L"B1", L"B2", L"B3", L"B4", L"S1", L"C1"};

/// Quest kinds 1..4 collect chips of colour 1..4 and force that colour onto the level.
constexpr int kFirstColourQuest = 1;

/// value as decimal text, with its sign.
std::wstring Text(int value)
{
    return std::to_wstring(value);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Public operations

OBResultEnum LevelRecord::Read(ConfigRow& row, int levelCount)
{
    mColours.clear();
    mQuests.clear();
    int num = 0;
    int chips = 0;
    if (row.ReadInt(L"num", num) != OB_OK || row.ReadInt(L"moves", mMoves) != OB_OK ||
        row.ReadFloat(L"time", mTime) != OB_OK || row.ReadInt(L"chips", chips) != OB_OK)
        return OB_FAIL;
    if (num < 1 || num > levelCount)
        return row.Refuse(L"num", Text(num) + L" is not a level number from 1 to " + Text(levelCount));
    mIndex = num - 1;
    row.SetLabel(L"level " + Text(num));
    // The refill draws from "chips" colours: none leaves it nothing to draw, more than four
    // cannot be drawn.
    if (chips < 1 || chips > kColourCount)
        return row.Refuse(L"chips", Text(chips) + L" is not a number of chip colours from 1 to 4");
    if (ReadQuests(row) != OB_OK)
        return OB_FAIL;
    while (static_cast<int>(mColours.size()) < chips)
        mColours.push_back(0);
    return OB_OK;
}

OBResultEnum LevelRecord::ResolveChipColours(std::vector<int>& out) const
{
    out.clear();
    std::vector<int> pool = {1, 2, 3, 4};
    std::size_t freeColours = 0;
    for (int colour : mColours)
    {
        if (colour == 0)
        {
            ++freeColours;
            continue;
        }
        out.push_back(colour);
        pool.erase(std::remove(pool.begin(), pool.end(), colour), pool.end());
    }
    freeColours = std::min(freeColours, pool.size());
    for (std::size_t i = 0; i < freeColours; ++i)
    {
        const auto drawn = pool.begin() + static_cast<std::ptrdiff_t>(NextRandom() % pool.size());
        out.push_back(*drawn);
        pool.erase(drawn);
    }
    return OB_OK;
}

void LevelRecord::AddAvailableFigure(int figure)
{
    const auto used = mAvailableFigures.begin() + mAvailableFigureCount;
    if (mAvailableFigureCount == kFigureCount || std::find(mAvailableFigures.begin(), used, figure) != used)
        return;
    mAvailableFigures[static_cast<std::size_t>(mAvailableFigureCount++)] = figure;
}

bool LevelRecord::HasQuest(int kind) const
{
    return std::any_of(mQuests.begin(), mQuests.end(), [kind](const Quest& quest) { return quest.kind == kind; });
}

// ---------------------------------------------------------------------------------------------
// Private helpers

OBResultEnum LevelRecord::ReadQuests(const ConfigRow& row)
{
    for (int kind = 0; kind < kQuestKindCount; ++kind)
    {
        const wchar_t* column = kQuestColumns[static_cast<std::size_t>(kind)];
        if (!row.Has(column))
            continue;
        Quest quest{kind, 0};
        if (row.ReadInt(column, quest.target) != OB_OK)
            return OB_FAIL;
        // The quest panel has three places; a target of 0 leaves the star rating dividing by it.
        if (static_cast<int>(mQuests.size()) == kMaxQuests)
            return row.Refuse(column, L"a level has at most three quests");
        if (quest.target < 1)
            return row.Refuse(column, L"the quest's target " + Text(quest.target) + L" is not positive");
        mQuests.push_back(quest);
        if (kind >= kFirstColourQuest && kind < kFirstColourQuest + kColourCount)
            mColours.push_back(kind - kFirstColourQuest + 1);
    }
    return OB_OK;
}
