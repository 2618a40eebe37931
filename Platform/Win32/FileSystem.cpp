#include "Platform/Win32/FileSystem.h"

#include "Platform/Win32/Error.h"
#include "Platform/Win32/NativePath.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <utility>

namespace win32
{

namespace
{

/// The POSIX path of path; empty with ERROR_PATH_NOT_FOUND for a null or empty one.
std::string NativePathOrFail(LPCWSTR path)
{
    std::string native = detail::ToNativePath(path);
    if (native.empty())
        SetLastError(ERROR_PATH_NOT_FOUND);
    return native;
}

/// FALSE with the last error of errno for path.
BOOL FailFromErrno(const std::string& path)
{
    detail::SetLastErrorFromErrno(errno, path);
    return FALSE;
}

std::function<bool()>& MoveFileHook()
{
    static auto* hook = new std::function<bool()>();
    return *hook;
}

/// Syncs the folder holding path, so that a rename into it is on the disk; false on failure.
bool SyncFolderOf(const std::string& path)
{
    const std::string::size_type slash = path.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = fsync(fd) == 0;
    close(fd);
    return synced;
}

/// Runs call (a POSIX call returning 0 on success) on the POSIX path of pathName; FALSE with the
/// last error set when the path is empty or the call fails.
template <typename Call>
BOOL CallOnPath(LPCWSTR pathName, Call call)
{
    const std::string path = NativePathOrFail(pathName);
    if (path.empty())
        return FALSE;
    if (call(path.c_str()) != 0)
        return FailFromErrno(path);
    return TRUE;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Public operations

BOOL CreateDirectoryW(LPCWSTR pathName, void* /*securityAttributes*/)
{
    return CallOnPath(pathName, [](const char* path) { return mkdir(path, 0777); });
}

BOOL DeleteFileW(LPCWSTR fileName)
{
    return CallOnPath(fileName, [](const char* path) { return unlink(path); });
}

BOOL MoveFileExW(LPCWSTR existingFileName, LPCWSTR newFileName, DWORD flags)
{
    const std::string from = NativePathOrFail(existingFileName);
    const std::string to = NativePathOrFail(newFileName);
    if (from.empty() || to.empty())
        return FALSE;
    if (MoveFileHook() && !MoveFileHook()())
    {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    struct stat info = {};
    if (lstat(from.c_str(), &info) != 0)
        return FailFromErrno(from);
    if ((flags & MOVEFILE_REPLACE_EXISTING) == 0 && lstat(to.c_str(), &info) == 0)
    {
        SetLastError(ERROR_ALREADY_EXISTS);
        return FALSE;
    }
    if (std::rename(from.c_str(), to.c_str()) != 0)
        return FailFromErrno(to);
    if ((flags & MOVEFILE_WRITE_THROUGH) != 0 && !SyncFolderOf(to))
        return FailFromErrno(to);
    return TRUE;
}

BOOL SetCurrentDirectoryW(LPCWSTR pathName)
{
    const std::string path = NativePathOrFail(pathName);
    if (path.empty())
        return FALSE;
    if (chdir(path.c_str()) != 0)
    {
        if (errno == ENOTDIR)
        {
            struct stat info = {};
            if (stat(path.c_str(), &info) == 0)
            {
                SetLastError(ERROR_DIRECTORY);
                return FALSE;
            }
        }
        return FailFromErrno(path);
    }
    return TRUE;
}

void test::SetMoveFileHook(std::function<bool()> hook)
{
    MoveFileHook() = std::move(hook);
}

} // namespace win32
