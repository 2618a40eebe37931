#include "Game/Match3/BonusSweep.h"

#include "Core/Base/LogSite.h"
#include "Game/Match3/BrannicBoard.h"
#include "Game/Match3/BrannicChip.h"
#include "Game/Match3/GameFieldListener.h"
#include "Game/Match3/NextRandom.h"

// ---------------------------------------------------------------------------------------------
// Public operations

void BonusSweep::Init(GameFieldListener* field)
{
    mField = field;
    mDone = false;
    const BrannicBoard* board = field != nullptr ? field->GetBoard() : nullptr;
    if (board == nullptr)
    {
        OB_LOG(L"There is no board to sweep of its bonus chips\n");
        mDone = true;
        return;
    }
    mCells.assign(static_cast<std::size_t>(board->GetCols()) * board->GetRows(), match3::CellCoord());
}

void BonusSweep::Update(float /*dt*/)
{
    BrannicBoard* board = mField != nullptr ? mField->GetBoard() : nullptr;
    if (mDone || board == nullptr || board->IsExecuting())
        return;
    std::size_t count = 0;
    for (int col = 0; col < static_cast<int>(board->GetCols()); ++col)
    {
        for (int row = 0; row < static_cast<int>(board->GetRows()); ++row)
        {
            const BrannicChip* chip = board->GetChipAt({col, row});
            if (chip != nullptr && chip->IsBonus() && count < mCells.size())
                mCells[count++] = {col, row};
        }
    }
    if (count == 0)
    {
        mDone = true;
        return;
    }
    board->FireBonusAt(mCells[NextRandom() % count]);
}
