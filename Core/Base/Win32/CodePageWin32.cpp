#include "Core/Base/Win32/CodePageWin32.h"

#include "Platform/Win32/CodePage.h"

#include <limits>
#include <vector>

namespace base
{

namespace
{

/// True when a length fits the int that the code-page calls take.
bool FitsInt(std::size_t length)
{
    return length <= static_cast<std::size_t>(std::numeric_limits<int>::max() - 1);
}

/// True when a length fits the DWORD of the OEM calls with room for the UTF-8 worst case.
bool FitsOemBuffer(std::size_t length)
{
    return length <= static_cast<std::size_t>(std::numeric_limits<win32::DWORD>::max() / 4 - 1);
}

} // namespace

std::wstring AnsiToWide(const std::string& text)
{
    if (!FitsInt(text.size()))
        return {};
    const int count = static_cast<int>(text.size());
    const int needed = win32::MultiByteToWideChar(win32::CP_ACP, 0, text.data(), count, nullptr, 0);
    if (needed < 1)
        return {};
    std::vector<wchar_t> buffer(static_cast<std::size_t>(needed) + 1, L'\0');
    const int written = win32::MultiByteToWideChar(win32::CP_ACP, 0, text.data(), count, buffer.data(), needed);
    buffer[static_cast<std::size_t>(written)] = L'\0';
    return std::wstring(buffer.data());
}

std::string WideToAnsi(const std::wstring& text)
{
    if (!FitsInt(text.size()))
        return {};
    const int count = static_cast<int>(text.size());
    // No default character: what the code page cannot represent becomes U+FFFD, not a NUL
    // that would cut the text there.
    const int needed = win32::WideCharToMultiByte(win32::CP_ACP, 0, text.data(), count, nullptr, 0, nullptr, nullptr);
    if (needed < 1)
        return {};
    std::vector<char> buffer(static_cast<std::size_t>(needed) + 1, '\0');
    const int written =
        win32::WideCharToMultiByte(win32::CP_ACP, 0, text.data(), count, buffer.data(), needed, nullptr, nullptr);
    buffer[static_cast<std::size_t>(written)] = '\0';
    return std::string(buffer.data());
}

std::wstring OemToWide(const std::string& text)
{
    if (!FitsOemBuffer(text.size()))
        return {};
    std::vector<wchar_t> buffer(text.size() + 1, L'\0');
    if (!win32::OemToCharBuffW(text.c_str(), buffer.data(), static_cast<win32::DWORD>(text.size())))
        return {};
    buffer.back() = L'\0';
    return std::wstring(buffer.data());
}

std::string WideToOem(const std::wstring& text)
{
    if (!FitsOemBuffer(text.size()))
        return {};
    // UTF-8 needs up to 4 bytes for one character.
    std::vector<char> buffer(4 * text.size() + 1, '\0');
    if (!win32::CharToOemBuffW(text.c_str(), buffer.data(), static_cast<win32::DWORD>(text.size())))
        return {};
    buffer.back() = '\0';
    return std::string(buffer.data());
}

} // namespace base
