#include "Game/Shell/Dialogs/TutorialTrigger.h"

#include "Core/Base/LogSite.h"
#include "Game/Match3/Config/GameProfile.h"

namespace
{

constexpr int kBonusTutorial = 0; ///< the upgrades' tutorial

} // namespace

bool ShowTutorial(int id)
{
    const GameProfile* profile = GameProfile::Current();
    if (profile != nullptr && profile->IsTutorialComplete(id))
        return false;
    OB_LOG(L"The tutorial %d would open here; the tutorial pages are not part of the game yet\n", id);
    return true;
}

bool ShowFirstTutorial()
{
    return ShowTutorial(kBonusTutorial);
}
