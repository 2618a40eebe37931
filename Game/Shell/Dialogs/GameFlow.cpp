#include "Game/Shell/Dialogs/GameFlow.h"

namespace
{

GameFlow* gFlow = nullptr;

} // namespace

GameFlow* GameFlow::Current()
{
    return gFlow;
}

void GameFlow::SetCurrent(GameFlow* flow)
{
    gFlow = flow;
}
