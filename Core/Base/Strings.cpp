#include "Core/Base/Strings.h"

#include "Core/Base/Win32/CodePageWin32.h"

#include <utf8.h>

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace base
{

namespace
{

constexpr std::uint32_t kReplacement = 0xFFFD;

/// Each byte becomes one character, sign-extended to 16 bits: 0x80..0xFF give U+FF80..U+FFFF.
std::wstring BytesToWide(const std::string& text)
{
    std::wstring result;
    result.reserve(text.size());
    for (char c : text)
    {
        const auto extended = static_cast<std::int16_t>(static_cast<signed char>(c));
        result.push_back(static_cast<wchar_t>(static_cast<std::uint16_t>(extended)));
    }
    return result;
}

/// Each character becomes its low byte.
std::string WideToBytes(const std::wstring& text)
{
    std::string result;
    result.reserve(text.size());
    for (wchar_t c : text)
        result.push_back(static_cast<char>(static_cast<std::uint32_t>(c) & 0xFFu));
    return result;
}

/// Decodes UTF-8; each invalid or truncated sequence becomes one U+FFFD.
std::wstring Utf8ToWide(const std::string& text)
{
    std::string valid;
    valid.reserve(text.size());
    utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(valid), kReplacement);
    std::wstring result;
    result.reserve(valid.size());
    utf8::unchecked::utf8to32(valid.begin(), valid.end(), std::back_inserter(result));
    return result;
}

/// Encodes UTF-8; surrogates and values above U+10FFFF become U+FFFD.
std::string WideToUtf8(const std::wstring& text)
{
    std::string result;
    result.reserve(text.size());
    auto out = std::back_inserter(result);
    for (wchar_t c : text)
    {
        const auto value = static_cast<std::uint32_t>(c);
        const bool encodable = value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF);
        utf8::unchecked::append(encodable ? value : kReplacement, out);
    }
    return result;
}

/// Walks a wide string as UTF-16 code units, one at a time.
class Utf16Units
{
public:
    /// Walks text from its character start.
    explicit Utf16Units(const std::wstring& text, std::size_t start = 0) : mText(text), mIndex(start) {}

    /// Stores the next unit; false at the end.
    bool Next(char16_t& unit)
    {
        if (mTrail != 0)
        {
            unit = mTrail;
            mTrail = 0;
            return true;
        }
        if (mIndex == mText.size())
            return false;
        std::uint32_t value = static_cast<std::uint32_t>(mText[mIndex++]);
        if (value > 0xFFFF && value <= 0x10FFFF)
        {
            value -= 0x10000;
            unit = static_cast<char16_t>(0xD800 + (value >> 10));
            mTrail = static_cast<char16_t>(0xDC00 + (value & 0x3FF));
            return true;
        }
        unit = static_cast<char16_t>(value <= 0xFFFF ? value : kReplacement);
        return true;
    }

private:
    const std::wstring& mText;
    std::size_t mIndex;
    char16_t mTrail = 0;
};

/// Compares the UTF-16 units of a and b from their character start on.
int CompareUnitsFrom(const std::wstring& a, const std::wstring& b, std::size_t start)
{
    Utf16Units left(a, start);
    Utf16Units right(b, start);
    for (;;)
    {
        char16_t x = 0;
        char16_t y = 0;
        const bool hasX = left.Next(x);
        const bool hasY = right.Next(y);
        if (!hasX || !hasY)
            return static_cast<int>(hasX) - static_cast<int>(hasY);
        if (x != y)
            return x < y ? -1 : 1;
    }
}

bool IsSurrogateValue(wchar_t c)
{
    const auto value = static_cast<std::uint32_t>(c);
    return value >= 0xD800 && value <= 0xDFFF;
}

/// A key of a character that is no surrogate whose order is that of its UTF-16 units:
/// U+0000..U+D7FF, then the characters above U+FFFF (their lead units D800..DBFF), then
/// U+E000..U+FFFF; a value that is no code point counts as its U+FFFD.
std::uint32_t Utf16OrderKey(wchar_t c)
{
    std::uint32_t value = static_cast<std::uint32_t>(c);
    if (value > 0x10FFFF)
        value = kReplacement;
    return value >= 0xE000 && value <= 0xFFFF ? value + 0x200000 : value;
}

bool IsLeadSurrogate(char16_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsTrailSurrogate(char16_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

} // namespace

std::wstring ToWide(const std::string& text, int encoding)
{
    // clang-format off
    switch (encoding)
    {
    case ENCODING_BYTES: return BytesToWide(text);
    case ENCODING_UTF8: return Utf8ToWide(text);
    case ENCODING_ANSI: return AnsiToWide(text);
    case ENCODING_OEM: return OemToWide(text);
    default: return {};
    }
    // clang-format on
}

std::string ToNarrow(const std::wstring& text, int encoding)
{
    // clang-format off
    switch (encoding)
    {
    case ENCODING_BYTES: return WideToBytes(text);
    case ENCODING_UTF8: return WideToUtf8(text);
    case ENCODING_ANSI: return WideToAnsi(text);
    case ENCODING_OEM: return WideToOem(text);
    default: return {};
    }
    // clang-format on
}

std::u16string ToUtf16(const std::wstring& text)
{
    std::u16string units;
    units.reserve(text.size());
    Utf16Units walk(text);
    char16_t unit = 0;
    while (walk.Next(unit))
        units.push_back(unit);
    return units;
}

std::wstring FromUtf16(const std::u16string& units)
{
    std::wstring text;
    text.reserve(units.size());
    for (std::size_t i = 0; i < units.size(); ++i)
    {
        const char16_t unit = units[i];
        if (IsLeadSurrogate(unit) && i + 1 < units.size() && IsTrailSurrogate(units[i + 1]))
        {
            const std::uint32_t value = 0x10000 + ((static_cast<std::uint32_t>(unit) - 0xD800) << 10) +
                                        (static_cast<std::uint32_t>(units[++i]) - 0xDC00);
            text.push_back(static_cast<wchar_t>(value));
        }
        else
        {
            text.push_back(static_cast<wchar_t>(unit));
        }
    }
    return text;
}

std::size_t Utf16Length(const std::wstring& text)
{
    std::size_t length = 0;
    for (const wchar_t c : text)
    {
        const auto value = static_cast<std::uint32_t>(c);
        length += value > 0xFFFF && value <= 0x10FFFF ? 2 : 1;
    }
    return length;
}

int CompareUtf16(const std::wstring& a, const std::wstring& b)
{
    const std::size_t common = std::min(a.size(), b.size());
    std::size_t i = 0;
    while (i < common && a[i] == b[i])
        ++i;
    if (i == common)
        return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
    // The first differing characters decide, unless a lone surrogate or two values that are
    // no code points make the units run on into the next characters.
    if (!IsSurrogateValue(a[i]) && !IsSurrogateValue(b[i]))
    {
        const std::uint32_t x = Utf16OrderKey(a[i]);
        const std::uint32_t y = Utf16OrderKey(b[i]);
        if (x != y)
            return x < y ? -1 : 1;
    }
    return CompareUnitsFrom(a, b, i);
}

void Trim(std::string& text)
{
    std::size_t end = text.size();
    while (end > 0 && IsBlank(text[end - 1]))
        --end;
    std::size_t begin = 0;
    while (begin < end && IsBlank(text[begin]))
        ++begin;
    text.erase(end);
    text.erase(0, begin);
}

void RemoveChar(const std::string& in, char c, std::string& out)
{
    out.reserve(out.size() + in.size());
    for (char x : in)
    {
        if (x != c)
            out.push_back(x);
    }
}

} // namespace base
