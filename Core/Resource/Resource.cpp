#include "Core/Resource/Resource.h"

#include "Core/Base/LogSite.h"

namespace resource
{

// ---------------------------------------------------------------------------------------------
// Public operations

OBResultEnum Resource::Init()
{
    return OB_OK;
}

OBResultEnum Resource::Load()
{
    if (mLoaded)
    {
        OB_LOG(L"Trying to Load already loaded resource '%s'.\n", mName);
        return OB_OK;
    }
    const OBResultEnum result = OnLoad();
    if (result != OB_OK)
        return result;
    mLoaded = true;
    return OB_OK;
}

OBResultEnum Resource::UnLoad()
{
    if (!mLoaded)
    {
        OB_LOG(L"Trying to UnLoad already unloaded resource '%s'.\n", mName);
        return OB_OK;
    }
    const OBResultEnum result = OnUnLoad();
    if (result != OB_OK)
        return result;
    mLoaded = false;
    return OB_OK;
}

OBResultEnum Resource::SetNameAndInit(const std::wstring& name)
{
    mName = name;
    return Init();
}

} // namespace resource
