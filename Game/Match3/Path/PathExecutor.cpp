#include "Game/Match3/Path/PathExecutor.h"

#include "Core/Base/LogSite.h"
#include "Core/Sound/SoundEffects.h"
#include "Game/Match3/Bonuses/BonusExecution.h"
#include "Game/Match3/Chips/BoardServices.h"
#include "Game/Match3/Chips/BrannicChip.h"
#include "Game/Match3/Grid/Board.h"
#include "Game/Match3/Path/BrannicFallingChips.h"
#include "Game/Match3/Path/PathExecutionLightning.h"

#include <algorithm>

using match3::Cell;
using match3::CellCoord;

namespace
{

/// Seconds a chip above a blasted cell waits before it falls.
constexpr float kHoldAbove = 0.14f;
/// Seconds between the lightning of a middle cell's two segments.
constexpr float kSecondSegmentDelay = 0.02f;
/// How far a blast pushes a chip, in pitches.
constexpr float kPushShare = 0.2f;
/// A chip closer than this to a blast's centre is not pushed (no direction).
constexpr float kPushMinimum = 0.0002f;

/// The chip resting in cell.
BrannicChip* RestingChip(const Cell& cell)
{
    return static_cast<BrannicChip*>(cell.chip);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction and destruction

PathExecutor::PathExecutor() = default;

PathExecutor::~PathExecutor() = default;

// ---------------------------------------------------------------------------------------------
// Start and update

OBResultEnum PathExecutor::Start(BoardServices* board, const CellCoord* cells, unsigned count)
{
    mBoard = board;
    mCells.clear();
    for (unsigned i = 0; i < count; ++i)
    {
        if (Grid().IsInside(cells[i]))
            mCells.push_back(cells[i]);
        else
            OB_LOG(L"Cell (%d, %d) of a path lies outside the board; it is left out\n", cells[i].col, cells[i].row);
    }
    for (const CellCoord& cell : mCells)
    {
        Cell& record = Grid().GetCell(cell);
        record.locked = true;
        BrannicChip* chip = RestingChip(record);
        if (chip == nullptr)
            continue;
        if (chip->IsBonus())
            chip->ReleaseBonusArea();
        chip->ClearSelected();
    }
    if (mCells.size() < 2)
        return OB_OK;
    mLightning = std::make_unique<PathExecutionLightning>();
    if (const OBResultEnum built = mLightning->Build(&Grid(), mCells.data(), static_cast<unsigned>(mCells.size()));
        built != OB_OK)
    {
        OB_LOG(L"The lightning strip cannot be made; the path is executed without it\n");
        mLightning.reset();
        return built;
    }
    Grid().GetBoardLayer().AddChild(mLightning.get());
    return OB_OK;
}

void PathExecutor::Update(float dt)
{
    const int count = static_cast<int>(mCells.size());
    mTimer += dt;
    while (mTimer >= kCollectInterval && mNext < count)
    {
        const CellCoord cell = mCells[static_cast<std::size_t>(mNext)];
        if (mLightning != nullptr)
            mLightning->Trigger(mNext == 0, mNext == count - 1, kSecondSegmentDelay);
        Cell& record = Grid().GetCell(cell);
        BrannicChip* chip = RestingChip(record);
        record.locked = false;
        if (count != 1)
            mBoard->OnPathChipCollected();
        if (chip != nullptr)
        {
            if (!chip->IsBecomingBonus())
                record.chip = nullptr;
            CollectChip(cell, chip, true, false);
        }
        else
        {
            CollapseColumn(cell);
        }
        ++mNext;
        mTimer -= kCollectInterval;
    }
    for (std::size_t i = 0; i < mBonusExecutions.size();)
    {
        mBonusExecutions[i]->Update(dt);
        if (mBonusExecutions[i]->IsDone())
            mBonusExecutions.erase(mBonusExecutions.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
    bool finished = true;
    for (std::size_t i = 0; i < mFallingGroups.size();)
    {
        BrannicFallingChips& group = *mFallingGroups[i];
        group.Update(dt);
        if (!group.IsLanded())
        {
            finished = false;
            ++i;
            continue;
        }
        Land(group);
        mFallingGroups.erase(mFallingGroups.begin() + static_cast<std::ptrdiff_t>(i));
    }
    if (mLightning != nullptr)
        mLightning->Update(dt);
    mFinished = finished && mNext >= count && mBonusExecutions.empty() && mFallingGroups.empty() && !IsSwapRunning();
}

// ---------------------------------------------------------------------------------------------
// Collection

void PathExecutor::CollectChip(const CellCoord& cell, BrannicChip* chip, bool collapse, bool holdAbove)
{
    if (chip == nullptr)
    {
        CollectFromFallingGroup(cell, holdAbove);
        return;
    }
    SoundEffects::Instance()->PlayThrottled(L"game_chip_collect", 0.1f);
    mBoard->OnChipDestroyed(chip);
    chip->MarkForRemoval();
    if (const BonusTargetList* targets = chip->FireBonus(cell))
    {
        auto record = std::make_unique<BonusExecution>(this, mBoard);
        record->Setup(*targets);
        mBonusExecutions.push_back(std::move(record));
    }
    if (holdAbove && cell.row > 0)
        HoldChipAbove(cell);
    if (collapse)
        CollapseColumn(cell);
}

void PathExecutor::CollectAt(const CellCoord& cell, bool holdAbove)
{
    Cell* record = Grid().FindCell(cell);
    if (record == nullptr)
        return;
    BrannicChip* chip = RestingChip(*record);
    if (chip != nullptr && !chip->IsBecomingBonus())
        record->chip = nullptr;
    CollectChip(cell, chip, true, holdAbove);
}

void PathExecutor::PushChip(const CellCoord& origin, const CellCoord& cell)
{
    // Above the board only the new chips of the column's top group can be met.
    const bool above = cell.row < 0 && cell.col >= 0 && cell.col < static_cast<int>(Grid().GetCols());
    if (!Grid().IsInside(cell) && !above)
        return;
    const Cell& record = Grid().GetCell(above ? CellCoord{cell.col, 0} : cell);
    BrannicChip* chip = above ? nullptr : RestingChip(record);
    if (chip == nullptr)
        chip = FallingChipIn(record, cell);
    if (chip == nullptr)
        return;
    math::Vector3 away = chip->GetPosition() - Grid().GetCellCentre(origin);
    away.z = 0.0f;
    const float length = away.Length();
    if (length <= kPushMinimum)
        return;
    chip->Push(away * (kPushShare * Grid().GetPitch().x / length));
}

void PathExecutor::CollectFromFallingGroup(const CellCoord& cell, bool holdAbove)
{
    const Cell* record = Grid().FindCell(cell);
    BrannicChip* chip = record != nullptr ? FallingChipIn(*record, cell) : nullptr;
    if (chip == nullptr)
        return;
    if (chip->IsBecomingBonus())
    {
        CollectChip(cell, chip, false, false);
        return;
    }
    auto* group = static_cast<BrannicFallingChips*>(record->falling);
    auto* above = static_cast<BrannicChip*>(group->GetChipAbove(chip));
    group->RemoveChip(chip);
    CollectChip(cell, chip, false, false);
    TopUp(group);
    SetFallTargets(group);
    if (holdAbove && above != nullptr)
        above->HoldFall(kHoldAbove);
}

void PathExecutor::HoldChipAbove(const CellCoord& cell)
{
    const CellCoord up{cell.col, cell.row - 1};
    const Cell* record = Grid().FindCell(up);
    if (record == nullptr)
        return;
    BrannicChip* chip = RestingChip(*record);
    if (chip == nullptr)
        chip = FallingChipIn(*record, up);
    if (chip != nullptr)
        chip->HoldFall(kHoldAbove);
}

// ---------------------------------------------------------------------------------------------
// Refill

void PathExecutor::CollapseColumn(const CellCoord& cell)
{
    if (Grid().GetCell(cell).locked)
        return;
    const int col = cell.col;
    int top = cell.row;
    BrannicFallingChips* above = nullptr;
    while (top > 0)
    {
        const Cell& next = Grid().GetCell({col, top - 1});
        if (next.locked)
            break;
        if (next.chip == nullptr)
        {
            above = OwnGroup({col, top - 1});
            break;
        }
        --top;
    }
    int bottom = cell.row;
    BrannicFallingChips* below = nullptr;
    for (int row = cell.row + 1; row < static_cast<int>(Grid().GetRows()); ++row)
    {
        const Cell& next = Grid().GetCell({col, row});
        if (next.locked || next.chip != nullptr)
            break;
        if (next.falling != nullptr)
        {
            below = OwnGroup({col, row});
            break;
        }
        bottom = row;
    }
    BrannicFallingChips* result = below;
    if (above != nullptr && below != nullptr)
    {
        MergeGroups(above, below);
    }
    else
    {
        std::vector<match3::Chip*> taken;
        if (above == nullptr && below == nullptr)
        {
            mFallingGroups.push_back(std::make_unique<BrannicFallingChips>(&Grid()));
            result = mFallingGroups.back().get();
            result->from = {col, top};
            result->to = {col, bottom};
        }
        else if (above != nullptr)
        {
            result = above;
            result->to = {col, bottom};
        }
        else
        {
            result->from = {col, top};
        }
        for (int row = top; row <= cell.row; ++row)
        {
            Cell& moved = Grid().GetCell({col, row});
            moved.falling = result;
            if (moved.chip != nullptr)
                taken.push_back(moved.chip);
            moved.chip = nullptr;
        }
        std::vector<match3::Chip*>& chips = result->chips;
        chips.insert(below != nullptr ? chips.begin() : chips.end(), taken.begin(), taken.end());
    }
    for (int row = cell.row; row <= bottom; ++row)
        Grid().GetCell({col, row}).falling = result;
    TopUp(result);
    SetFallTargets(result);
}

void PathExecutor::MergeGroups(BrannicFallingChips* upper, BrannicFallingChips* lower)
{
    lower->from = upper->from;
    std::vector<match3::Chip*> chips = upper->chips;
    for (int row = lower->from.row; row <= lower->to.row; ++row)
    {
        Cell& record = Grid().GetCell({lower->from.col, row});
        if (record.chip != nullptr)
            chips.push_back(record.chip);
        record.chip = nullptr;
        record.falling = lower;
    }
    chips.insert(chips.end(), lower->chips.begin(), lower->chips.end());
    lower->chips = std::move(chips);
    TopUp(lower);
    SetFallTargets(lower);
    DropGroup(upper);
}

void PathExecutor::TopUp(BrannicFallingChips* group)
{
    if (group->from.row != 0)
        return;
    const int k = group->to.row - static_cast<int>(group->chips.size()) + 1;
    if (k <= 0)
        return;
    math::Vector3 spawn = Grid().GetCellCentre({group->from.col, 0});
    if (!group->chips.empty())
        spawn.y = std::min(spawn.y, group->chips.front()->GetPosition().y);
    std::vector<match3::Chip*> made;
    for (int i = 0; i < k; ++i)
    {
        BrannicChip* chip = nullptr;
        if (mBoard->CreateChip(chip) != OB_OK)
            break;
        chip->GetLayer().SetPosition(spawn +
                                     math::Vector3(0.0f, static_cast<float>(i - k) * Grid().GetPitch().y, 0.0f));
        made.push_back(chip);
    }
    group->chips.insert(group->chips.begin(), made.begin(), made.end());
}

void PathExecutor::SetFallTargets(BrannicFallingChips* group)
{
    const int n = static_cast<int>(group->chips.size());
    for (int i = 0; i < n; ++i)
    {
        const int a = n - 1 - i;
        auto* chip = static_cast<BrannicChip*>(group->chips[static_cast<std::size_t>(i)]);
        chip->FallTo(Grid().GetCellCentre({group->to.col, group->to.row - a}),
                     static_cast<float>(a) * kCollectInterval + 0.1f);
    }
}

// ---------------------------------------------------------------------------------------------
// Private helpers

match3::Board& PathExecutor::Grid() const
{
    return mBoard->GetGrid();
}

BrannicChip* PathExecutor::FallingChipIn(const Cell& record, const CellCoord& cell) const
{
    if (record.falling == nullptr)
        return nullptr;
    return static_cast<BrannicChip*>(record.falling->FindChipInRect(Grid().GetCellRect(cell)));
}

BrannicFallingChips* PathExecutor::OwnGroup(const CellCoord& cell)
{
    const match3::FallingChips* falling = Grid().GetCell(cell).falling;
    for (const auto& group : mFallingGroups)
    {
        if (group.get() == falling)
            return group.get();
    }
    return nullptr;
}

void PathExecutor::DropGroup(const BrannicFallingChips* group)
{
    const auto found = std::find_if(mFallingGroups.begin(), mFallingGroups.end(),
                                    [group](const auto& held) { return held.get() == group; });
    if (found != mFallingGroups.end())
        mFallingGroups.erase(found);
}

void PathExecutor::Land(BrannicFallingChips& group)
{
    const int col = group.from.col;
    for (int row = group.from.row; row <= group.to.row; ++row)
        Grid().GetCell({col, row}).falling = nullptr;
    const int n = static_cast<int>(group.chips.size());
    for (int i = 0; i < n; ++i)
    {
        const int row = group.to.row - i;
        if (row < 0)
        {
            OB_LOG(L"A falling group of column %d holds more chips than its cells; the rest is left out\n", col);
            break;
        }
        Grid().GetCell({col, row}).chip = group.chips[static_cast<std::size_t>(n - 1 - i)];
    }
}

bool PathExecutor::IsSwapRunning() const
{
    for (const auto& chip : Grid().GetChips())
    {
        const auto* brannic = static_cast<const BrannicChip*>(chip.get());
        if (brannic->IsTurningIntoBonus() && brannic->IsSwapConfirmed())
            return true;
    }
    return false;
}
