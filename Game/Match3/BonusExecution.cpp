#include "Game/Match3/BonusExecution.h"

void BonusExecution::Update(float /*dt*/)
{
    mDone = true;
}
