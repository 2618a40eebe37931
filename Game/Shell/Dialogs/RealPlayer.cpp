#include "Game/Shell/Dialogs/RealPlayer.h"

#include "Core/File/Profiles.h"
#include "Framework/LayoutLayers.h"

bool HasRealPlayer()
{
    return !file::Profiles::Instance()->GetRealProfileNames().empty();
}

std::wstring GetGreetedName()
{
    if (!HasRealPlayer())
        return gui::GetGuiText(L"Guest");
    return file::Profiles::Instance()->GetCurrentProfileName();
}
