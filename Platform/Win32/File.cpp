#include "Platform/Win32/File.h"

#include "Platform/Win32/Error.h"
#include "Platform/Win32/HandleTable.h"
#include "Platform/Win32/NativePath.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <limits>
#include <string>

namespace win32
{

namespace
{

/// An open file: its descriptor, the access it was opened with and its own file pointer
/// (reads and writes go through pread and pwrite at it).
struct FileObject
{
    FileObject(int descriptor, bool readable, bool writable) : fd(descriptor), canRead(readable), canWrite(writable) {}
    ~FileObject() { close(fd); }
    FileObject(const FileObject&) = delete;
    FileObject& operator=(const FileObject&) = delete;

    int fd;
    bool canRead;
    bool canWrite;
    std::int64_t position = 0;
};

detail::HandleTable<FileObject>& Files()
{
    // Never destroyed: a handle may still be closed by a static's destructor at exit.
    static auto* table = new detail::HandleTable<FileObject>();
    return *table;
}

std::function<void()>& ReadFileHook()
{
    static auto* hook = new std::function<void()>();
    return *hook;
}

/// The open(2) flags for a disposition; false for an unknown one.
bool CreationFlags(DWORD disposition, int& flags)
{
    // clang-format off
    switch (disposition)
    {
    case CREATE_NEW: flags = O_CREAT | O_EXCL; return true;
    case CREATE_ALWAYS: flags = O_CREAT | O_TRUNC; return true;
    case OPEN_EXISTING: flags = 0; return true;
    default: return false;
    }
    // clang-format on
}

/// The open(2) access flags; a handle without access only answers size and position.
int AccessFlags(bool readable, bool writable, bool creates)
{
    if (readable && writable)
        return O_RDWR;
    if (writable)
        return O_WRONLY;
    if (readable || creates)
        return O_RDONLY;
    return O_PATH;
}

/// The file object of handle, or null with ERROR_INVALID_HANDLE.
std::shared_ptr<FileObject> FindFile(HANDLE file)
{
    std::shared_ptr<FileObject> object = Files().Find(file);
    if (!object)
        SetLastError(ERROR_INVALID_HANDLE);
    return object;
}

/// The file object of handle for a read or a write of count bytes at buffer; null with the
/// last error set when the handle is unknown, lacks the access or the buffer is missing.
std::shared_ptr<FileObject> FindTransferFile(HANDLE file, bool write, const void* buffer, DWORD count)
{
    std::shared_ptr<FileObject> object = FindFile(file);
    if (!object)
        return nullptr;
    if (!(write ? object->canWrite : object->canRead))
    {
        SetLastError(ERROR_ACCESS_DENIED);
        return nullptr;
    }
    if (buffer == nullptr && count != 0)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return object;
}

/// The file's size through its descriptor; -1 with the last error set on failure.
std::int64_t SizeOf(const FileObject& object)
{
    struct stat info = {};
    if (fstat(object.fd, &info) != 0)
    {
        detail::SetLastErrorFromErrno(errno, {});
        return -1;
    }
    return info.st_size;
}

/// The origin of a move; false for an unknown method.
bool MoveOrigin(const FileObject& object, DWORD method, std::int64_t& origin)
{
    // clang-format off
    switch (method)
    {
    case FILE_BEGIN: origin = 0; return true;
    case FILE_CURRENT: origin = object.position; return true;
    case FILE_END: origin = SizeOf(object); return origin >= 0;
    default: SetLastError(ERROR_INVALID_PARAMETER); return false;
    }
    // clang-format on
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Public operations

HANDLE CreateFileW(LPCWSTR fileName, DWORD desiredAccess, DWORD /*shareMode*/, void* /*securityAttributes*/,
                   DWORD creationDisposition, DWORD /*flagsAndAttributes*/, HANDLE /*templateFile*/)
{
    int creation = 0;
    if (!CreationFlags(creationDisposition, creation))
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return INVALID_HANDLE_VALUE;
    }
    const std::string path = detail::ToNativePath(fileName);
    if (path.empty())
    {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return INVALID_HANDLE_VALUE;
    }
    const bool readable = (desiredAccess & GENERIC_READ) != 0;
    const bool writable = (desiredAccess & GENERIC_WRITE) != 0;
    struct stat before = {};
    const bool existed = stat(path.c_str(), &before) == 0;

    const int flags = AccessFlags(readable, writable, creation != 0) | creation | O_CLOEXEC;
    const int fd = open(path.c_str(), flags, 0666);
    if (fd < 0)
    {
        const int error = errno;
        SetLastError(error == EEXIST ? ERROR_FILE_EXISTS : detail::ErrorFromErrno(error, path));
        return INVALID_HANDLE_VALUE;
    }
    auto object = std::make_shared<FileObject>(fd, readable, writable);
    struct stat info = {};
    if (fstat(fd, &info) != 0 || S_ISDIR(info.st_mode))
    {
        // Folders are not files: Win32 refuses to open them this way.
        SetLastError(ERROR_ACCESS_DENIED);
        return INVALID_HANDLE_VALUE;
    }
    SetLastError(creationDisposition == CREATE_ALWAYS && existed ? ERROR_ALREADY_EXISTS : ERROR_SUCCESS);
    return Files().Add(std::move(object));
}

BOOL ReadFile(HANDLE file, LPVOID buffer, DWORD toRead, DWORD* read, void* /*overlapped*/)
{
    if (read != nullptr)
        *read = 0;
    const std::shared_ptr<FileObject> object = FindTransferFile(file, false, buffer, toRead);
    if (!object)
        return FALSE;
    if (ReadFileHook())
        ReadFileHook()();
    auto* bytes = static_cast<unsigned char*>(buffer);
    DWORD done = 0;
    while (done < toRead)
    {
        const ssize_t count = pread(object->fd, bytes + done, toRead - done, object->position);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
        {
            detail::SetLastErrorFromErrno(errno, {});
            return FALSE;
        }
        if (count == 0)
            break;
        done += static_cast<DWORD>(count);
        object->position += count;
    }
    if (read != nullptr)
        *read = done;
    return TRUE;
}

BOOL WriteFile(HANDLE file, const void* buffer, DWORD toWrite, DWORD* written, void* /*overlapped*/)
{
    if (written != nullptr)
        *written = 0;
    const std::shared_ptr<FileObject> object = FindTransferFile(file, true, buffer, toWrite);
    if (!object)
        return FALSE;
    const auto* bytes = static_cast<const unsigned char*>(buffer);
    DWORD done = 0;
    BOOL result = TRUE;
    while (done < toWrite)
    {
        const ssize_t count = pwrite(object->fd, bytes + done, toWrite - done, object->position);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
        {
            detail::SetLastErrorFromErrno(count < 0 ? errno : ENOSPC, {});
            result = FALSE;
            break;
        }
        done += static_cast<DWORD>(count);
        object->position += count;
    }
    if (written != nullptr)
        *written = done;
    return result;
}

DWORD SetFilePointer(HANDLE file, LONG distance, LONG* distanceHigh, DWORD moveMethod)
{
    const std::shared_ptr<FileObject> object = FindFile(file);
    if (!object)
        return INVALID_SET_FILE_POINTER;
    std::int64_t origin = 0;
    if (!MoveOrigin(*object, moveMethod, origin))
        return INVALID_SET_FILE_POINTER;
    const std::int64_t move =
        distanceHigh == nullptr
            ? static_cast<std::int64_t>(distance)
            : static_cast<std::int64_t>((static_cast<std::uint64_t>(static_cast<std::uint32_t>(*distanceHigh)) << 32) |
                                        static_cast<std::uint32_t>(distance));
    if (move > 0 && origin > std::numeric_limits<std::int64_t>::max() - move)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return INVALID_SET_FILE_POINTER;
    }
    const std::int64_t target = origin + move;
    if (target < 0)
    {
        SetLastError(ERROR_NEGATIVE_SEEK);
        return INVALID_SET_FILE_POINTER;
    }
    if (distanceHigh == nullptr && target > static_cast<std::int64_t>(0xFFFFFFFEu))
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return INVALID_SET_FILE_POINTER;
    }
    object->position = target;
    if (distanceHigh != nullptr)
        *distanceHigh = static_cast<LONG>(static_cast<std::uint64_t>(target) >> 32);
    return static_cast<DWORD>(static_cast<std::uint64_t>(target) & 0xFFFFFFFFu);
}

DWORD GetFileSize(HANDLE file, DWORD* sizeHigh)
{
    const std::shared_ptr<FileObject> object = FindFile(file);
    if (!object)
        return INVALID_FILE_SIZE;
    const std::int64_t size = SizeOf(*object);
    if (size < 0)
        return INVALID_FILE_SIZE;
    if (sizeHigh != nullptr)
        *sizeHigh = static_cast<DWORD>(static_cast<std::uint64_t>(size) >> 32);
    return static_cast<DWORD>(static_cast<std::uint64_t>(size) & 0xFFFFFFFFu);
}

BOOL FlushFileBuffers(HANDLE file)
{
    const std::shared_ptr<FileObject> object = FindFile(file);
    if (!object)
        return FALSE;
    if (!object->canWrite)
    {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    if (fsync(object->fd) != 0)
    {
        detail::SetLastErrorFromErrno(errno, {});
        return FALSE;
    }
    return TRUE;
}

BOOL CloseHandle(HANDLE object)
{
    if (!Files().Remove(object))
    {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    return TRUE;
}

void test::SetReadFileHook(std::function<void()> hook)
{
    ReadFileHook() = std::move(hook);
}

} // namespace win32
