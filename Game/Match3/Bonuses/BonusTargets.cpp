#include "Game/Match3/Bonuses/BonusTargets.h"

#include "Core/Base/LogSite.h"
#include "Game/Match3/Chips/BoardServices.h"
#include "Game/Match3/Chips/BrannicChip.h"
#include "Game/Match3/Common/NextRandom.h"
#include "Game/Match3/Config/GameConfig.h"
#include "Game/Match3/Config/GameProfile.h"
#include "Game/Match3/Config/UpgradeTable.h"
#include "Game/Match3/Grid/Board.h"

#include <algorithm>
#include <cmath>

using match3::CellCoord;

namespace
{

/// The push rings reach this many times the distance of the last ring destroyed.
constexpr float kPushReach = 1.5f;

/// a + b.
CellCoord Add(const CellCoord& a, const CellCoord& b)
{
    return {a.col + b.col, a.row + b.row};
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Set-up

void BonusTargets::Init(BoardServices* board)
{
    mBoard = board;
    mRings.clear();
    const int cols = static_cast<int>(board->GetGrid().GetCols());
    const int rows = static_cast<int>(board->GetGrid().GetRows());
    std::map<int, std::vector<CellCoord>> bySquare;
    for (int dx = -(cols - 1); dx < cols; ++dx)
    {
        for (int dy = -(rows - 1); dy < rows; ++dy)
            bySquare[dx * dx + dy * dy].push_back({dx, dy});
    }
    int index = 0;
    for (auto& [square, offsets] : bySquare)
    {
        Ring& ring = mRings[index++];
        ring.offsets = std::move(offsets);
        ring.distance = std::sqrt(static_cast<float>(square));
    }
}

// ---------------------------------------------------------------------------------------------
// Areas

void BonusTargets::Build(int kind, const CellCoord& cell, BonusTargetList& list)
{
    list.kind = kind;
    std::vector<int> values;
    if (!ReadValues(kind, values))
        return;
    list.areas.resize(values.size());
    const bool bomb = BonusTargetList::IsBombKind(kind);
    for (std::size_t i = 0; i < values.size(); ++i)
    {
        const CellCoord origin = i == 0 ? cell : RandomFreeCell();
        const int n = i == 0 ? values[0] + 1 : values[i];
        if (bomb)
            BombArea(origin, n, list.areas[i]);
        else
            LightningArea(origin, n, list.areas[i]);
    }
}

void BonusTargets::BombArea(const CellCoord& origin, int n, BonusTarget& area)
{
    area.origin = origin;
    int reach = 0;
    bool ranOut = true;
    for (const auto& [index, ring] : mRings)
    {
        const int size = static_cast<int>(ring.offsets.size());
        reach = index;
        if (n < size)
        {
            std::vector<bool> picked;
            for (const int chosen : Draw(size, n, picked))
                AddInside(origin, ring.offsets[static_cast<std::size_t>(chosen)], area.cells);
            for (int i = 0; i < size; ++i)
            {
                if (!picked[static_cast<std::size_t>(i)])
                    area.pushCells.push_back(Add(origin, ring.offsets[static_cast<std::size_t>(i)]));
            }
            ranOut = false;
            break;
        }
        for (const CellCoord& offset : ring.offsets)
            AddInside(origin, offset, area.cells);
        n -= size;
        if (n == 0)
        {
            ranOut = false;
            break;
        }
    }
    area.reach = reach;
    if (ranOut)
        return;
    const float limit = kPushReach * mRings.at(reach).distance;
    for (auto ring = mRings.find(reach); ring != mRings.end() && ring->second.distance <= limit; ++ring)
    {
        for (const CellCoord& offset : ring->second.offsets)
            area.pushCells.push_back(Add(origin, offset));
    }
}

void BonusTargets::LightningArea(const CellCoord& origin, int n, BonusTarget& area)
{
    // Arms in the order right, down, left, up: their steps and their counts of board cells.
    static constexpr CellCoord kSteps[4] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    int counts[4] = {0, 0, 0, 0};
    area.origin = origin;
    const auto addArm = [&](int direction, int k)
    {
        const CellCoord cell = Add(origin, {kSteps[direction].col * k, kSteps[direction].row * k});
        if (!mBoard->GetGrid().IsInside(cell))
            return;
        area.cells.push_back(cell);
        ++counts[direction];
    };
    if (mBoard->GetGrid().IsInside(origin))
        area.cells.push_back(origin);
    // Beyond the board's longer side no arm has a cell: the rounds left only lengthen the reach.
    const int span = static_cast<int>(std::max(mBoard->GetGrid().GetCols(), mBoard->GetGrid().GetRows()));
    int m = n - 1;
    int reach = 1;
    for (int k = 1; m != 0; ++k)
    {
        reach = k;
        if (m < 4)
        {
            std::vector<bool> picked;
            for (const int direction : Draw(4, m, picked))
                addArm(direction, k);
            break;
        }
        if (k > span)
        {
            reach = k + (m - 1) / 4;
            break;
        }
        for (int direction = 0; direction < 4; ++direction)
            addArm(direction, k);
        m -= 4;
    }
    area.reach = reach;
    area.right = counts[0];
    area.down = counts[1];
    area.left = counts[2];
    area.up = counts[3];

    const int x = origin.col;
    const int y = origin.row;
    std::vector<CellCoord>& push = area.pushCells;
    push.insert(push.end(), {{x + 1, y + 1}, {x + 1, y - 1}, {x - 1, y + 1}, {x - 1, y - 1}});
    push.insert(push.end(),
                {{x + area.right + 1, y}, {x, y + area.down + 1}, {x - area.left - 1, y}, {x, y - area.up - 1}});
    for (int i = 2; i <= area.right; ++i)
        push.insert(push.end(), {{x + i, y + 1}, {x + i, y - 1}});
    for (int j = 2; j <= area.down; ++j)
        push.insert(push.end(), {{x + 1, y + j}, {x - 1, y + j}});
    for (int i = 2; i <= area.left; ++i)
        push.insert(push.end(), {{x - i, y + 1}, {x - i, y - 1}});
    for (int j = 2; j <= area.up; ++j)
        push.insert(push.end(), {{x + 1, y - j}, {x - 1, y - j}});
}

CellCoord BonusTargets::RandomFreeCell()
{
    CellCoord free;
    const auto isFree = [](const match3::Cell& record, const BrannicChip* chip)
    { return !record.locked && chip != nullptr && !chip->IsBonus(); };
    if (mBoard->DrawCellWhere(isFree, free))
        return free;
    const int cols = static_cast<int>(mBoard->GetGrid().GetCols());
    const int rows = static_cast<int>(mBoard->GetGrid().GetRows());
    const int col = static_cast<int>(NextRandom() % static_cast<unsigned>(cols));
    const int row = static_cast<int>(NextRandom() % static_cast<unsigned>(rows));
    return {col, row};
}

// ---------------------------------------------------------------------------------------------
// Private helpers

bool BonusTargets::ReadValues(int kind, std::vector<int>& values)
{
    values.clear();
    const GameConfig* config = GameConfig::Current();
    const GameProfile* profile = GameProfile::Current();
    const bool known = kind >= BonusTargetList::kBomb && kind <= BonusTargetList::kChainedLightning;
    if (known && config != nullptr && profile != nullptr)
    {
        const UpgradeTable& upgrades = config->GetUpgrades();
        switch (kind)
        {
        case BonusTargetList::kBomb:
            values.push_back(upgrades.GetBomb(profile->GetUpgradeLevel(UpgradeTable::kBomb)));
            break;
        case BonusTargetList::kLightning:
            values.push_back(upgrades.GetLightning(profile->GetUpgradeLevel(UpgradeTable::kLightning)));
            break;
        case BonusTargetList::kChainedBomb:
            values = upgrades.GetChainedBomb(profile->GetUpgradeLevel(UpgradeTable::kChainedBomb));
            break;
        default:
            values = upgrades.GetChainedLightning(profile->GetUpgradeLevel(UpgradeTable::kChainedLightning));
            break;
        }
    }
    if (!values.empty())
        return true;
    const unsigned bit = known ? 1u << kind : 1u;
    if ((mReported & bit) == 0)
    {
        mReported |= bit;
        if (!known)
            OB_LOG(L"There is no bonus of kind %d; it has no target\n", kind);
        else if (config == nullptr || profile == nullptr)
            OB_LOG(L"Without a configuration and a player's progress a bonus of kind %d has no target\n", kind);
        else
            OB_LOG(L"The upgrade values of bonus kind %d are empty at the player's level; it has no target\n", kind);
    }
    return false;
}

std::vector<int> BonusTargets::Draw(int size, int count, std::vector<bool>& picked)
{
    picked.assign(static_cast<std::size_t>(size), false);
    std::vector<int> left(static_cast<std::size_t>(size));
    for (int i = 0; i < size; ++i)
        left[static_cast<std::size_t>(i)] = i;
    std::vector<int> chosen;
    for (int remaining = size; static_cast<int>(chosen.size()) < count && remaining > 0; --remaining)
    {
        const std::size_t at = NextRandom() % static_cast<unsigned>(remaining);
        chosen.push_back(left[at]);
        picked[static_cast<std::size_t>(left[at])] = true;
        left[at] = left[static_cast<std::size_t>(remaining - 1)];
    }
    return chosen;
}

void BonusTargets::AddInside(const CellCoord& origin, const CellCoord& offset, std::vector<CellCoord>& cells) const
{
    const CellCoord cell = Add(origin, offset);
    if (mBoard->GetGrid().IsInside(cell))
        cells.push_back(cell);
}
