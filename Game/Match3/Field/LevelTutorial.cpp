#include "Game/Match3/Field/LevelTutorial.h"

#include "Core/Base/LogSite.h"
#include "Game/Match3/Config/GameProfile.h"

#include <algorithm>
#include <array>

namespace
{

/// The levels (0-based) that open a tutorial.
constexpr std::array<int, 6> kTutorialLevels = {0, 1, 4, 5, 14, 15};

/// Opens tutorial id unless the profile marks it complete; true when it opens.
bool ShowTutorial(int id)
{
    const GameProfile* profile = GameProfile::Current();
    if (profile != nullptr && profile->IsTutorialComplete(id))
        return false;
    OB_LOG(L"The tutorial %d would open here; the tutorial pages are not part of the game yet\n", id);
    return true;
}

} // namespace

bool ShowLevelTutorial(int level)
{
    if (std::find(kTutorialLevels.begin(), kTutorialLevels.end(), level) == kTutorialLevels.end())
        return false;
    return ShowTutorial(level + 1);
}

bool ShowFirstTutorial()
{
    return ShowTutorial(0);
}
