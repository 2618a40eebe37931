#include "Platform/Win32/NativePath.h"

#include "Platform/Win32/Error.h"
#include "Platform/Win32/Utf8.h"

#include <sys/stat.h>

#include <cerrno>

namespace win32::detail
{

namespace
{

/// True when the folder holding path's last component exists (the current folder for a bare name).
bool FolderOfPathExists(const std::string& path)
{
    std::string folder = path;
    while (!folder.empty() && folder.back() == '/')
        folder.pop_back();
    const auto slash = folder.find_last_of('/');
    if (slash == std::string::npos)
        return true;
    folder.resize(slash == 0 ? 1 : slash);
    struct stat info = {};
    return stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Public operations

std::string ToNativePath(LPCWSTR path)
{
    if (path == nullptr)
        return {};
    std::string native = EncodeUtf8(path);
    for (char& c : native)
    {
        if (c == '\\')
            c = '/';
    }
    return native;
}

DWORD ErrorFromErrno(int error, const std::string& path)
{
    // clang-format off
    switch (error)
    {
    case 0: return ERROR_SUCCESS;
    case ENOENT: return FolderOfPathExists(path) ? ERROR_FILE_NOT_FOUND : ERROR_PATH_NOT_FOUND;
    case ENOTDIR: return ERROR_PATH_NOT_FOUND;
    case EEXIST: return ERROR_ALREADY_EXISTS;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS:
    case ETXTBSY: return ERROR_ACCESS_DENIED;
    case ENAMETOOLONG: return ERROR_FILENAME_EXCED_RANGE;
    case EMFILE:
    case ENFILE: return ERROR_TOO_MANY_OPEN_FILES;
    case ENOSPC:
    case EDQUOT: return ERROR_DISK_FULL;
    case ENOMEM: return ERROR_NOT_ENOUGH_MEMORY;
    case EINVAL: return ERROR_INVALID_PARAMETER;
    case EBADF: return ERROR_INVALID_HANDLE;
    default: return ERROR_GEN_FAILURE;
    }
    // clang-format on
}

void SetLastErrorFromErrno(int error, const std::string& path)
{
    SetLastError(ErrorFromErrno(error, path));
}

} // namespace win32::detail
