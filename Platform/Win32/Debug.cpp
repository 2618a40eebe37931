#include "Platform/Win32/Debug.h"

#include "Platform/Win32/Utf8.h"

#include <cstdio>

namespace win32
{

// ---------------------------------------------------------------------------------------------
// Public operations

void OutputDebugStringW(LPCWSTR text)
{
    if (text == nullptr)
        return;
    const std::string bytes = detail::EncodeUtf8(text);
    // One locked write per message, so messages from several threads stay whole.
    std::fwrite(bytes.data(), 1, bytes.size(), stderr);
    std::fflush(stderr);
}

} // namespace win32
