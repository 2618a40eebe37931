#include "Game/Shell/Dialogs/TutorialTrigger.h"

#include "Core/Base/LogSite.h"
#include "Game/Match3/Config/GameProfile.h"
#include "Game/Shell/Dialogs/DialogNavigator.h"
#include "Game/Shell/Dialogs/Tutorial/TutorialDialog.h"

bool ShowTutorial(int id)
{
    const GameProfile* profile = GameProfile::Current();
    if (profile != nullptr && profile->IsTutorialComplete(id))
        return false;
    DialogNavigator* navigator = DialogNavigator::Current();
    if (navigator == nullptr)
    {
        OB_LOG(L"The tutorial %d cannot open: there is no dialog navigator\n", id);
        return false;
    }
    return navigator->ShowTutorial(id) == OB_OK;
}

bool ShowFirstTutorial()
{
    return ShowTutorial(TutorialDialog::kBonusType);
}
