#include "Core/File/Win32/FileHandleWin32.h"

#include "Platform/Win32/Error.h"
#include "Platform/Win32/File.h"

namespace file
{

namespace
{

struct AccessMode
{
    win32::DWORD desiredAccess;
    win32::DWORD shareMode;
};

AccessMode AccessModeOf(int access)
{
    constexpr win32::DWORD kShare = win32::FILE_SHARE_READ | win32::FILE_SHARE_WRITE;
    // clang-format off
    switch (access)
    {
    case FILE_ACCESS_READ: return {win32::GENERIC_READ, kShare};
    case FILE_ACCESS_WRITE: return {win32::GENERIC_WRITE, kShare};
    case FILE_ACCESS_READ_WRITE: return {win32::GENERIC_READ | win32::GENERIC_WRITE, kShare};
    default: return {0, 0};
    }
    // clang-format on
}

win32::DWORD CreationDispositionOf(int disposition)
{
    // clang-format off
    switch (disposition)
    {
    case FILE_CREATE_ALWAYS: return win32::CREATE_ALWAYS;
    case FILE_CREATE_NEW: return win32::CREATE_NEW;
    case FILE_OPEN_EXISTING: return win32::OPEN_EXISTING;
    default: return 0;
    }
    // clang-format on
}

win32::DWORD MoveMethodOf(int origin)
{
    // clang-format off
    switch (origin)
    {
    case 0: return win32::FILE_BEGIN;
    case 1: return win32::FILE_CURRENT;
    default: return win32::FILE_END;
    }
    // clang-format on
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction and destruction

FileHandleWin32::FileHandleWin32() : mHandle(win32::INVALID_HANDLE_VALUE)
{
}

FileHandleWin32::~FileHandleWin32()
{
    if (IsOpen())
        win32::CloseHandle(mHandle);
}

// ---------------------------------------------------------------------------------------------
// Public operations

int FileHandleWin32::Open(const std::wstring& name, int access, int disposition)
{
    if (IsOpen())
        Close();
    mName = name;
    const AccessMode mode = AccessModeOf(access);
    mHandle = win32::CreateFileW(name.c_str(), mode.desiredAccess, mode.shareMode, nullptr,
                                 CreationDispositionOf(disposition), 0, nullptr);
    return IsOpen() ? 0 : 1;
}

int FileHandleWin32::Close()
{
    if (!IsOpen() || !win32::CloseHandle(mHandle))
        return 1;
    mHandle = win32::INVALID_HANDLE_VALUE;
    mName.clear();
    return 0;
}

int FileHandleWin32::Read(void* buffer, unsigned size, unsigned* outRead)
{
    win32::DWORD count = 0;
    if (!win32::ReadFile(mHandle, buffer, size, &count, nullptr))
        return 1;
    if (outRead != nullptr)
        *outRead = count;
    return 0;
}

int FileHandleWin32::Write(const void* data, unsigned size, unsigned* outWritten)
{
    win32::DWORD count = 0;
    if (!win32::WriteFile(mHandle, data, size, &count, nullptr))
        return 1;
    if (outWritten != nullptr)
        *outWritten = count;
    return 0;
}

int FileHandleWin32::Flush()
{
    return win32::FlushFileBuffers(mHandle) ? 0 : 1;
}

unsigned FileHandleWin32::Seek(int distance, int origin)
{
    if (!IsOpen())
        return 0;
    win32::SetLastError(win32::ERROR_SUCCESS);
    const win32::DWORD position = win32::SetFilePointer(mHandle, distance, nullptr, MoveMethodOf(origin));
    if (win32::GetLastError() != win32::ERROR_SUCCESS)
        return win32::SetFilePointer(mHandle, 0, nullptr, win32::FILE_CURRENT);
    return position;
}

std::uint64_t FileHandleWin32::GetSize() const
{
    if (!IsOpen())
        return 0;
    win32::DWORD high = 0;
    win32::SetLastError(win32::ERROR_SUCCESS);
    const win32::DWORD low = win32::GetFileSize(mHandle, &high);
    if (low == win32::INVALID_FILE_SIZE && win32::GetLastError() != win32::ERROR_SUCCESS)
        return 0;
    return (static_cast<std::uint64_t>(high) << 32) | low;
}

bool FileHandleWin32::IsOpen() const
{
    return mHandle != win32::INVALID_HANDLE_VALUE;
}

} // namespace file
