#include "Game/Shell/Dialogs/RealPlayer.h"

#include "Core/File/Profiles.h"
#include "Framework/LayoutLayers.h"

#include <algorithm>
#include <vector>

bool HasRealPlayer()
{
    std::vector<std::wstring> names = file::Profiles::Instance()->GetProfileNames();
    const auto reserved = std::find(names.begin(), names.end(), file::Profiles::kDefaultProfileName);
    if (reserved != names.end())
        names.erase(reserved);
    return !names.empty();
}

std::wstring GetGreetedName()
{
    if (!HasRealPlayer())
        return gui::GetGuiText(L"Guest");
    return file::Profiles::Instance()->GetCurrentProfileName();
}
