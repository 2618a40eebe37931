#include "Game/Match3/Board/ReshuffleWave.h"

#include "Core/Base/LogSite.h"
#include "Core/Math/StepTowards.h"
#include "Game/Match3/Chips/BoardServices.h"
#include "Game/Match3/Chips/BrannicChip.h"
#include "Game/Match3/Common/NextRandom.h"
#include "Game/Match3/Grid/Board.h"

#include <algorithm>
#include <utility>

namespace
{

/// Seconds between two diagonals of a wave.
constexpr float kStepTime = 0.1f;
/// Seconds between the starts of the two waves.
constexpr float kShowDelay = 1.0f;

} // namespace

// ---------------------------------------------------------------------------------------------
// Set-up and start

void ReshuffleWave::Init(BoardServices* board)
{
    mBoard = board;
    const match3::Board& grid = board->GetGrid();
    const std::size_t size = static_cast<std::size_t>(grid.GetCols()) * grid.GetRows();
    mEntries.reserve(size);
    mKinds.assign(size, 0);
    mGrouped.assign(size, 0);
    mSeen.assign(size, 0);
    mQueue.assign(size, 0);
    mDone = true;
}

void ReshuffleWave::Start()
{
    if (mBoard == nullptr)
        return;
    if (CollectEntries())
    {
        int attempt = 0;
        do
        {
            Shuffle();
        } while (!PlanHasMove() && ++attempt < kMaxShuffles);
        if (attempt == kMaxShuffles)
            OB_LOG(L"No reshuffle of the board's colours leaves a move\n");
    }
    else
    {
        PlanRecolouredBonus();
    }
    mHideStep = 0;
    mHideTimer = 0.0f;
    mShowStep = 0;
    mShowTimer = 0.0f;
    mDelay = kShowDelay;
    mDone = false;
}

bool ReshuffleWave::CollectEntries()
{
    mEntries.clear();
    for (int col = 0; col < static_cast<int>(mBoard->GetGrid().GetCols()); ++col)
    {
        for (int row = 0; row < static_cast<int>(mBoard->GetGrid().GetRows()); ++row)
        {
            const BrannicChip* chip = mBoard->GetChipAt({col, row});
            if (chip != nullptr && !chip->IsBonus())
                mEntries.push_back({{col, row}, {col, row}, chip->GetColour()});
        }
    }
    return !mEntries.empty();
}

void ReshuffleWave::PlanRecolouredBonus()
{
    const match3::Board& grid = mBoard->GetGrid();
    const std::vector<int>& colours = mBoard->GetColours();
    const unsigned cells = grid.GetCols() * grid.GetRows();
    if (colours.empty() || cells == 0)
        return;
    const unsigned index = NextRandom() % cells;
    const match3::CellCoord cell{static_cast<int>(index / grid.GetRows()), static_cast<int>(index % grid.GetRows())};
    if (mBoard->GetChipAt(cell) == nullptr)
        return;
    const int colour = colours[NextRandom() % colours.size()];
    mEntries.push_back({cell, cell, colour});
    OB_LOG(L"The board holds bonus chips only: the chip at (%d, %d) becomes a chip of colour %d\n", cell.col, cell.row,
           colour);
}

void ReshuffleWave::Shuffle()
{
    const std::size_t count = mEntries.size();
    for (std::size_t i = 0; i < count; ++i)
        std::swap(mEntries[i].source, mEntries[NextRandom() % count].source);
    for (Entry& entry : mEntries)
        entry.colour = mBoard->GetChipAt(entry.source)->GetColour();
}

bool ReshuffleWave::PlanHasMove()
{
    const int cols = static_cast<int>(mBoard->GetGrid().GetCols());
    const int rows = static_cast<int>(mBoard->GetGrid().GetRows());
    for (int col = 0; col < cols; ++col)
    {
        for (int row = 0; row < rows; ++row)
        {
            const BrannicChip* chip = mBoard->GetChipAt({col, row});
            mKinds[static_cast<std::size_t>(col * rows + row)] = chip != nullptr ? chip->GetKind() : 0;
        }
    }
    for (const Entry& entry : mEntries)
        mKinds[static_cast<std::size_t>(entry.cell.col * rows + entry.cell.row)] =
            entry.colour + match3::Chip::kColourKindOffset;
    // One flood fill per colour chip not yet reached from a chip of its colour; wildcards join
    // every group that touches them.
    std::fill(mGrouped.begin(), mGrouped.end(), 0);
    for (int seed = 0; seed < cols * rows; ++seed)
    {
        const int kind = mKinds[static_cast<std::size_t>(seed)];
        if (kind == 0 || kind == match3::Chip::kWildcardKind || mGrouped[static_cast<std::size_t>(seed)] != 0)
            continue;
        int members = 0;
        int queued = 0;
        mQueue[static_cast<std::size_t>(queued++)] = seed;
        ++mStamp;
        mSeen[static_cast<std::size_t>(seed)] = mStamp;
        while (queued > 0)
        {
            const int cell = mQueue[static_cast<std::size_t>(--queued)];
            ++members;
            if (mKinds[static_cast<std::size_t>(cell)] == kind)
                mGrouped[static_cast<std::size_t>(cell)] = 1;
            const int col = cell / rows;
            const int row = cell % rows;
            const int next[4][2] = {{col - 1, row}, {col, row - 1}, {col + 1, row}, {col, row + 1}};
            for (const auto& [c, r] : next)
            {
                if (c < 0 || r < 0 || c >= cols || r >= rows)
                    continue;
                const int index = c * rows + r;
                const int other = mKinds[static_cast<std::size_t>(index)];
                if (mSeen[static_cast<std::size_t>(index)] == mStamp || other == 0 ||
                    !match3::Chip::AreCompatible(kind, other))
                    continue;
                mSeen[static_cast<std::size_t>(index)] = mStamp;
                mQueue[static_cast<std::size_t>(queued++)] = index;
            }
        }
        if (members >= 3)
            return true;
    }
    return false;
}

// ---------------------------------------------------------------------------------------------
// Update

void ReshuffleWave::Update(float dt)
{
    if (mDone || mBoard == nullptr)
        return;
    const int diagonals = static_cast<int>(mBoard->GetGrid().GetCols() + mBoard->GetGrid().GetRows());
    if (mHideStep < diagonals && math::StepTowards(mHideTimer, dt / kStepTime, 1.0f))
    {
        mHideTimer = 0.0f;
        for (const Entry& entry : mEntries)
        {
            BrannicChip* chip = mBoard->GetChipAt(entry.cell);
            if (chip != nullptr && entry.cell.col + entry.cell.row == mHideStep)
                chip->Hide();
        }
        ++mHideStep;
    }
    math::StepTowards(mDelay, dt, 0.0f);
    if (mDelay != 0.0f)
        return;
    if (mShowStep >= diagonals)
    {
        bool showing = false;
        for (const auto& chip : mBoard->GetGrid().GetChips())
            showing = showing || static_cast<const BrannicChip*>(chip.get())->IsShowing();
        mDone = !showing;
        return;
    }
    if (!math::StepTowards(mShowTimer, dt / kStepTime, 1.0f))
        return;
    mShowTimer = 0.0f;
    for (const Entry& entry : mEntries)
    {
        BrannicChip* chip = mBoard->GetChipAt(entry.cell);
        if (chip != nullptr && entry.cell.col + entry.cell.row == mShowStep)
            chip->Recolour(mBoard->GetChipImage(entry.colour), mBoard->GetChipOffset(entry.colour), entry.colour);
    }
    ++mShowStep;
}
