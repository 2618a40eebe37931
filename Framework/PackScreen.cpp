#include "Framework/PackScreen.h"

#include "Core/Base/LogSite.h"
#include "Core/File/FileManager.h"
#include "Core/File/PackWriter.h"

namespace gui
{

// ---------------------------------------------------------------------------------------------
// Construction and destruction

PackScreen::PackScreen(const std::wstring& folder) : mFolder(folder)
{
}

// ---------------------------------------------------------------------------------------------
// Public operations

OBResultEnum PackScreen::Init()
{
    const file::FileManager::MountTable& mounts = file::FileManager::Instance()->GetMounts();
    if (mounts.empty())
        OB_LOG(L"No folder is mounted on a pack: there is nothing to pack\n");
    for (const auto& [prefix, packFileName] : mounts)
    {
        if (BuildPack(prefix, packFileName) != 0)
            return OB_FAIL;
    }
    return OB_OK;
}

int PackScreen::BuildPack(const std::wstring& folder, const std::wstring& packFileName)
{
    file::PackWriter writer(folder, packFileName);
    if (writer.Write() != OB_OK)
    {
        OB_LOG(L"The pack %s of %s could not be built; the old pack is left as it was\n", packFileName, folder);
        return 1;
    }
    OB_LOG(L"The pack %s of %s is built\n", packFileName, folder);
    return 0;
}

} // namespace gui
