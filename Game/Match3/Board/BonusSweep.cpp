#include "Game/Match3/Board/BonusSweep.h"

#include "Core/Base/LogSite.h"
#include "Game/Match3/Board/BrannicBoard.h"
#include "Game/Match3/Chips/BrannicChip.h"
#include "Game/Match3/Chips/GameFieldListener.h"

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
}

void BonusSweep::Update(float /*dt*/)
{
    BrannicBoard* board = mField != nullptr ? mField->GetBoard() : nullptr;
    if (mDone || board == nullptr || board->IsExecuting())
        return;
    match3::CellCoord cell;
    const auto holdsBonus = [](const match3::Cell&, const BrannicChip* chip)
    { return chip != nullptr && chip->IsBonus(); };
    if (!board->DrawCellWhere(holdsBonus, cell))
    {
        mDone = true;
        return;
    }
    board->FireBonusAt(cell);
}
