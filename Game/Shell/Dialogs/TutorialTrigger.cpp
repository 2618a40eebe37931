#include "Game/Shell/Dialogs/TutorialTrigger.h"

#include "Core/Base/LogSite.h"
#include "Core/Widget/FrameManager.h"
#include "Framework/GameApplication.h"
#include "Game/Match3/Config/GameProfile.h"
#include "Game/Shell/Dialogs/DialogNavigator.h"
#include "Game/Shell/Dialogs/Tutorial/TutorialDialog.h"

#include <algorithm>
#include <vector>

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

bool IsTutorialShown()
{
    const framework::GameApplication* application = framework::GameApplication::GetInstance();
    const widget::FrameManager* frames = application != nullptr ? application->GetFrameManager() : nullptr;
    if (frames == nullptr)
        return false;
    const std::vector<widget::FrameEntry>& stack = frames->GetStack();
    return std::any_of(stack.begin(), stack.end(),
                       [](const widget::FrameEntry& entry)
                       { return dynamic_cast<const TutorialDialog*>(entry.frame) != nullptr; });
}
