#include "Game/Shell/Dialogs/Profiles/BoxState.h"

#include "Game/Shell/Dialogs/Profiles/ProfileBox.h"

void BoxState::Leave()
{
    mBox.HideAll();
}
