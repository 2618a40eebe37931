#include "Platform/Win32/Module.h"

#include "Platform/Win32/Error.h"
#include "Platform/Win32/Utf8.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <optional>
#include <string>

namespace win32
{

namespace
{

char gModuleToken; // its address is the program's module handle
std::atomic<bool> gModulePathUnavailable{false};

HMODULE OwnModule()
{
    return reinterpret_cast<HMODULE>(&gModuleToken);
}

/// The program's own module for no name; no other module is loaded.
HMODULE ModuleNamed(bool hasName)
{
    if (hasName)
    {
        SetLastError(ERROR_MOD_NOT_FOUND);
        return nullptr;
    }
    return OwnModule();
}

/// The executable's path as the kernel reports it; nothing when it cannot be read.
std::optional<std::string> ReadExecutablePath()
{
    if (gModulePathUnavailable)
        return std::nullopt;
    std::string path(256, '\0');
    for (;;)
    {
        const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
        if (length < 0)
            return std::nullopt;
        // A result that fills the buffer may have been cut: try again with more room.
        if (static_cast<std::size_t>(length) < path.size())
        {
            path.resize(static_cast<std::size_t>(length));
            return path;
        }
        path.resize(path.size() * 2);
    }
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Public operations

HMODULE GetModuleHandleW(LPCWSTR moduleName)
{
    return ModuleNamed(moduleName != nullptr);
}

HMODULE GetModuleHandleA(LPCSTR moduleName)
{
    return ModuleNamed(moduleName != nullptr);
}

DWORD GetModuleFileNameW(HMODULE module, LPWSTR buffer, DWORD size)
{
    if (module != nullptr && module != OwnModule())
    {
        SetLastError(ERROR_MOD_NOT_FOUND);
        return 0;
    }
    if (buffer == nullptr && size != 0)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const std::optional<std::string> path = ReadExecutablePath();
    if (!path)
    {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return 0;
    }
    const std::wstring wide = detail::DecodeUtf8(*path);
    if (wide.size() < size)
    {
        std::copy(wide.begin(), wide.end(), buffer);
        buffer[wide.size()] = L'\0';
        return static_cast<DWORD>(wide.size());
    }
    // Too small: as much as fits before the terminator.
    if (size != 0)
    {
        std::copy_n(wide.begin(), size - 1, buffer);
        buffer[size - 1] = L'\0';
    }
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return size;
}

void test::SetModulePathUnavailable(bool unavailable)
{
    gModulePathUnavailable = unavailable;
}

} // namespace win32
