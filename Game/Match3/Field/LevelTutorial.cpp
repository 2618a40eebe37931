#include "Game/Match3/Field/LevelTutorial.h"

#include "Game/Shell/Dialogs/TutorialTrigger.h"

#include <algorithm>
#include <array>

namespace
{

/// The levels (0-based) that open a tutorial.
constexpr std::array<int, 6> kTutorialLevels = {0, 1, 4, 5, 14, 15};

} // namespace

bool ShowLevelTutorial(int level)
{
    if (std::find(kTutorialLevels.begin(), kTutorialLevels.end(), level) == kTutorialLevels.end())
        return false;
    return ShowTutorial(level + 1);
}
