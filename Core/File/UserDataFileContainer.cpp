#include "Core/File/UserDataFileContainer.h"

#include "Core/Base/LogSite.h"
#include "Core/File/Path.h"

namespace file
{

// ---------------------------------------------------------------------------------------------
// Public operations

OBResultEnum UserDataFileContainer::SetRootPath(const std::wstring& folder)
{
    mRoot = NormalizePath(folder);
    if (CreatePath(mRoot) != OB_OK)
    {
        OB_LOG(L"The user-data folder %s cannot be created; profiles cannot be saved\n", mRoot);
        return OB_FAIL;
    }
    return OB_OK;
}

} // namespace file
