#include "Platform/Win32/Utf8.h"

#include <utf8.h>

#include <cstdint>
#include <iterator>

namespace win32::detail
{

namespace
{

constexpr std::uint32_t kReplacementCharacter = 0xFFFD;

} // namespace

// ---------------------------------------------------------------------------------------------
// Public operations

bool IsUtf8Encodable(wchar_t c)
{
    const auto codePoint = static_cast<std::uint32_t>(c);
    return codePoint <= 0x10FFFF && (codePoint < 0xD800 || codePoint > 0xDFFF);
}

void AppendUtf8(std::string& bytes, wchar_t c)
{
    const auto codePoint = IsUtf8Encodable(c) ? static_cast<std::uint32_t>(c) : kReplacementCharacter;
    utf8::unchecked::append(codePoint, std::back_inserter(bytes));
}

std::wstring DecodeUtf8(std::string_view bytes)
{
    // The repaired text is valid, so decoding it cannot fail.
    std::string valid;
    valid.reserve(bytes.size());
    utf8::replace_invalid(bytes.begin(), bytes.end(), std::back_inserter(valid), kReplacementCharacter);

    std::wstring text;
    text.reserve(valid.size());
    auto it = valid.begin();
    while (it != valid.end())
        text.push_back(static_cast<wchar_t>(utf8::unchecked::next(it)));
    return text;
}

std::string EncodeUtf8(std::wstring_view text)
{
    std::string bytes;
    bytes.reserve(text.size());
    for (const wchar_t c : text)
        AppendUtf8(bytes, c);
    return bytes;
}

} // namespace win32::detail
