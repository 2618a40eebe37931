#pragma once

#include "Core/Base/Result.h"
#include "Core/Base/Singletone.h"
#include "Core/File/Win32/UserDataFileContainerWin32.h"

#include <string>

namespace file
{

/// The folder of per-user files (the players' profiles, the log): a file container whose names
/// are relative to it. The application roots it in the user's application-data folder, in the
/// maker's and then the product's folder, once at start-up.
class UserDataFileContainer : public base::Singletone<UserDataFileContainer>, public UserDataFileContainerWin32
{
public:
    /// Makes folder ("\" read as "/", one trailing "/" added) the root and creates it on disk with
    /// its missing parents. OB_FAIL, with the reason in the log, when it cannot be created.
    OBResultEnum SetRootPath(const std::wstring& folder);
};

} // namespace file
