#include "Game/Shell/Kit/ShellFont.h"

#include "Core/Render/BMFont.h"
#include "Core/Resource/ResourceManager.h"

#include <string>

resource::ResourcePtr GetShellFont(int size)
{
    return resource::ResourceManager::Instance()->Get<render::BMFont>(L"data/font/" + std::to_wstring(size));
}
