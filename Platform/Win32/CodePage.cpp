#include "Platform/Win32/CodePage.h"

#include "Platform/Win32/Utf8.h"

#include <algorithm>
#include <limits>
#include <string>

// Every code page this layer knows is UTF-8, so each call is a UTF-8 <-> UTF-32 conversion
// that replaces what it cannot convert and never throws.

namespace win32
{

namespace
{

bool IsKnownCodePage(UINT codePage)
{
    return codePage == CP_ACP || codePage == CP_OEMCP || codePage == CP_UTF8;
}

/// Decodes count bytes; each invalid or truncated sequence becomes one U+FFFD.
std::wstring Decode(const char* src, std::size_t count)
{
    return detail::DecodeUtf8(std::string_view(src, count));
}

/// Encodes count characters; an unencodable one becomes defaultChar's first byte when
/// defaultChar is given, else U+FFFD. usedDefault tells whether any was met.
std::string Encode(const wchar_t* src, std::size_t count, LPCSTR defaultChar, bool& usedDefault)
{
    std::string result;
    result.reserve(count);
    usedDefault = false;
    for (std::size_t i = 0; i < count; ++i)
    {
        const bool encodable = detail::IsUtf8Encodable(src[i]);
        usedDefault = usedDefault || !encodable;
        if (!encodable && defaultChar != nullptr)
            result += defaultChar[0];
        else
            detail::AppendUtf8(result, src[i]);
    }
    return result;
}

/// The source length a count argument stands for (-1: up to and including the NUL), or -1
/// when the arguments are invalid.
template <typename CharT>
long long SourceLength(const CharT* src, int count)
{
    if (src == nullptr || count == 0 || count < -1)
        return -1;
    if (count > 0)
        return count;
    return static_cast<long long>(std::char_traits<CharT>::length(src)) + 1;
}

/// Copies a converted text into the caller's buffer by the Win32 rules: with dstSize 0 only
/// the needed size is returned; a buffer too small fails (0).
template <typename CharT>
int CopyOut(const std::basic_string<CharT>& converted, CharT* dst, int dstSize)
{
    if (converted.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        return 0;
    const int needed = static_cast<int>(converted.size());
    if (dstSize == 0)
        return needed;
    if (dstSize < needed)
        return 0;
    std::copy(converted.begin(), converted.end(), dst);
    return needed;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Public operations

int MultiByteToWideChar(UINT codePage, DWORD /*flags*/, LPCSTR src, int count, LPWSTR dst, int dstSize)
{
    const long long length = SourceLength(src, count);
    if (!IsKnownCodePage(codePage) || length < 0 || dstSize < 0 || (dstSize > 0 && dst == nullptr))
        return 0;
    return CopyOut(Decode(src, static_cast<std::size_t>(length)), dst, dstSize);
}

int WideCharToMultiByte(UINT codePage, DWORD /*flags*/, LPCWSTR src, int count, LPSTR dst, int dstSize,
                        LPCSTR defaultChar, BOOL* usedDefault)
{
    const long long length = SourceLength(src, count);
    if (!IsKnownCodePage(codePage) || length < 0 || dstSize < 0 || (dstSize > 0 && dst == nullptr))
        return 0;
    bool replaced = false;
    const std::string encoded = Encode(src, static_cast<std::size_t>(length), defaultChar, replaced);
    if (usedDefault != nullptr)
        *usedDefault = replaced ? TRUE : FALSE;
    return CopyOut(encoded, dst, dstSize);
}

BOOL OemToCharBuffW(LPCSTR src, LPWSTR dst, DWORD length)
{
    if (src == nullptr || dst == nullptr)
        return FALSE;
    const std::wstring decoded = Decode(src, length);
    std::copy(decoded.begin(), decoded.end(), dst);
    std::fill(dst + decoded.size(), dst + length, L'\0');
    return TRUE;
}

BOOL CharToOemBuffW(LPCWSTR src, LPSTR dst, DWORD length)
{
    if (src == nullptr || dst == nullptr)
        return FALSE;
    bool replaced = false;
    const std::string encoded = Encode(src, length, nullptr, replaced);
    std::copy(encoded.begin(), encoded.end(), dst);
    std::fill(dst + encoded.size(), dst + std::size_t{4} * length, '\0');
    return TRUE;
}

} // namespace win32
