#include "Core/Base/Strings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using base::ENCODING_ANSI;
using base::ENCODING_BYTES;
using base::ENCODING_OEM;
using base::ENCODING_UTF8;

const std::wstring kFffd(1, L'\xFFFD');
const std::string kFffdBytes = "\xEF\xBF\xBD";

struct ToWideCase
{
    const char* name;
    std::string text;
    int encoding;
    std::wstring expected;
};

// clang-format off
const std::vector<ToWideCase> kToWideCases = {
    {"empty, bytes", "", ENCODING_BYTES, L""},
    {"empty, utf-8", "", ENCODING_UTF8, L""},
    {"empty, ansi", "", ENCODING_ANSI, L""},
    {"empty, oem", "", ENCODING_OEM, L""},
    {"ascii, bytes", "abc", ENCODING_BYTES, L"abc"},
    {"high bytes sign-extend", "\x7F\x80\xC3\xFF", ENCODING_BYTES, {0x7F, 0xFF80, 0xFFC3, 0xFFFF}},
    {"NUL kept, bytes", std::string("a\0b", 3), ENCODING_BYTES, std::wstring(L"a\0b", 3)},
    {"NUL kept, utf-8", std::string("a\0b", 3), ENCODING_UTF8, std::wstring(L"a\0b", 3)},
    {"NUL cuts, ansi", std::string("a\0b", 3), ENCODING_ANSI, L"a"},
    {"NUL cuts, oem", std::string("a\0b", 3), ENCODING_OEM, L"a"},
    {"leading NUL, ansi", std::string("\0b", 2), ENCODING_ANSI, L""},
    {"leading NUL, oem", std::string("\0b", 2), ENCODING_OEM, L""},
    {"multi-byte, utf-8", "h\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", ENCODING_UTF8, L"h\u00E9\u20AC\U0001F600"},
    {"multi-byte, ansi", "h\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", ENCODING_ANSI, L"h\u00E9\u20AC\U0001F600"},
    {"multi-byte, oem", "h\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", ENCODING_OEM, L"h\u00E9\u20AC\U0001F600"},
    {"invalid byte, utf-8", "a\xFF" "b", ENCODING_UTF8, L"a" + kFffd + L"b"},
    {"invalid byte, ansi", "a\xFF" "b", ENCODING_ANSI, L"a" + kFffd + L"b"},
    {"invalid byte, oem", "a\xFF" "b", ENCODING_OEM, L"a" + kFffd + L"b"},
    {"cut sequence, utf-8", "a\xE2\x82", ENCODING_UTF8, L"a" + kFffd},
    {"cut sequence, ansi", "\xE2\x82z", ENCODING_ANSI, kFffd + L"z"},
    {"cut sequence, oem", "a\xF0\x9F\x98", ENCODING_OEM, L"a" + kFffd},
    {"encoded surrogate, utf-8", "\xED\xA0\x80", ENCODING_UTF8, kFffd},
    {"overlong, utf-8", "\xC0\xAF", ENCODING_UTF8, kFffd},
    {"unknown code", "abc", 4, L""},
    {"negative code", "abc", -1, L""},
};
// clang-format on

TEST(StringsTest, ToWide)
{
    for (const ToWideCase& c : kToWideCases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.expected, base::ToWide(c.text, c.encoding));
    }
}

struct ToNarrowCase
{
    const char* name;
    std::wstring text;
    int encoding;
    std::string expected;
};

const std::wstring kSurrogateInside = std::wstring(L"a") + wchar_t(0xD800) + L"b";

const std::vector<ToNarrowCase> kToNarrowCases = {
    {"empty, bytes", L"", ENCODING_BYTES, ""},
    {"empty, utf-8", L"", ENCODING_UTF8, ""},
    {"empty, ansi", L"", ENCODING_ANSI, ""},
    {"empty, oem", L"", ENCODING_OEM, ""},
    {"low byte", {L'a', 0xFF80, 0xFFFF, 0x1234, 0x1F600}, ENCODING_BYTES, std::string("a\x80\xFF\x34\x00", 5)},
    {"NUL kept, bytes", std::wstring(L"a\0b", 3), ENCODING_BYTES, std::string("a\0b", 3)},
    {"NUL kept, utf-8", std::wstring(L"a\0b", 3), ENCODING_UTF8, std::string("a\0b", 3)},
    {"NUL cuts, ansi", std::wstring(L"a\0b", 3), ENCODING_ANSI, "a"},
    {"NUL cuts, oem", std::wstring(L"a\0b", 3), ENCODING_OEM, "a"},
    {"multi-byte, utf-8", L"h\u00E9\u20AC\U0001F600", ENCODING_UTF8, "h\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"},
    {"multi-byte, ansi", L"h\u00E9\u20AC\U0001F600", ENCODING_ANSI, "h\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"},
    {"four bytes each, oem", L"\U0001F600\U0001F601", ENCODING_OEM, "\xF0\x9F\x98\x80\xF0\x9F\x98\x81"},
    {"surrogate, utf-8", kSurrogateInside, ENCODING_UTF8, "a" + kFffdBytes + "b"},
    {"surrogate does not cut, ansi", kSurrogateInside, ENCODING_ANSI, "a" + kFffdBytes + "b"},
    {"surrogate, oem", kSurrogateInside, ENCODING_OEM, "a" + kFffdBytes + "b"},
    {"above U+10FFFF, utf-8", std::wstring(1, wchar_t(0x110000)), ENCODING_UTF8, kFffdBytes},
    {"above U+10FFFF, ansi", std::wstring(1, wchar_t(0x110000)), ENCODING_ANSI, kFffdBytes},
    {"negative wchar_t, oem", std::wstring(1, static_cast<wchar_t>(-1)), ENCODING_OEM, kFffdBytes},
    {"unknown code", L"abc", 4, ""},
};

TEST(StringsTest, ToNarrow)
{
    for (const ToNarrowCase& c : kToNarrowCases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.expected, base::ToNarrow(c.text, c.encoding));
    }
}

TEST(StringsTest, EveryByteSurvivesTheByteWiseRoundTrip)
{
    std::string bytes;
    for (int b = 0; b < 256; ++b)
        bytes.push_back(static_cast<char>(b));
    EXPECT_EQ(bytes, base::ToNarrow(base::ToWide(bytes, ENCODING_BYTES), ENCODING_BYTES));
}

TEST(StringsTest, LongTextsRoundTripThroughEveryCodePage)
{
    std::wstring text;
    for (int i = 0; i < 1000; ++i)
        text += L"\u00E9\U0001F600z";
    for (int encoding : {ENCODING_UTF8, ENCODING_ANSI, ENCODING_OEM})
    {
        SCOPED_TRACE(encoding);
        EXPECT_EQ(text, base::ToWide(base::ToNarrow(text, encoding), encoding));
    }
}

TEST(StringsTest, Trim)
{
    // clang-format off
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", ""},          {" \t  \t", ""}, {"abc", "abc"}, {" \ta b\t ", "a b"},
        {"\na\n", "\na\n"}, {"  x", "x"},    {"x  ", "x"},
    };
    // clang-format on
    for (const auto& [input, expected] : cases)
    {
        SCOPED_TRACE(input);
        std::string text = input;
        base::Trim(text);
        EXPECT_EQ(expected, text);
    }
}

TEST(StringsTest, RemoveCharAppendsWithoutTheCharacter)
{
    std::string out = "x";
    base::RemoveChar("a,b,,c,", ',', out);
    EXPECT_EQ("xabc", out);
    base::RemoveChar("", ',', out);
    EXPECT_EQ("xabc", out);
}

struct Utf16Case
{
    const char* name;
    std::wstring text;
    std::u16string units;
};

TEST(StringsTest, Utf16UnitsOfWideStrings)
{
    const std::vector<Utf16Case> cases = {
        {"empty", L"", u""},
        {"basic plane", L"a\u00E9\uFFFF", {0x61, 0xE9, 0xFFFF}},
        {"first above the basic plane", {0x10000}, {0xD800, 0xDC00}},
        {"emoji", L"x\U0001F600", {0x78, 0xD83D, 0xDE00}},
        {"last code point", {0x10FFFF}, {0xDBFF, 0xDFFF}},
        {"lone lead surrogate", {0xD800, L'x'}, {0xD800, 0x78}},
        {"lone trail surrogate", {0xDC00}, {0xDC00}},
        {"reversed pair", {0xDC00, 0xD800}, {0xDC00, 0xD800}},
    };
    for (const Utf16Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(base::ToUtf16(c.text), c.units);
        EXPECT_EQ(base::Utf16Length(c.text), c.units.size());
        EXPECT_EQ(base::FromUtf16(c.units), c.text);
    }
    // No code point: U+FFFD, one unit.
    EXPECT_EQ(base::ToUtf16({static_cast<wchar_t>(0x110000), static_cast<wchar_t>(-1)}), (u"\uFFFD\uFFFD"));
    EXPECT_EQ(base::Utf16Length({static_cast<wchar_t>(0x110000)}), 1u);
}

TEST(StringsTest, CompareUtf16OrdersByCodeUnits)
{
    const std::vector<std::pair<std::wstring, std::wstring>> ascending = {
        {L"", L"a"},
        {L"ab", L"abc"},
        {L"B", L"a"},
        {L"a/b", L"a0"},
        {L"\U00010000", L"\uE000"}, // D800 DC00 before E000, unlike code-point order
        {L"\U0001F600", L"\uFFFD"},
        {L"\U00010000", L"\U00010001"},
        {{0xD800, L'x'}, L"\U00010000"}, // D800 0078 before D800 DC00
        {{0xD800, 0xDBFF}, {0xD800, 0xE000}},
        {{static_cast<wchar_t>(0x110000), L'a'}, {static_cast<wchar_t>(0x110001), L'b'}}, // both FFFD, then a, b
        {L"\uFFFC", {static_cast<wchar_t>(0x110000)}},
    };
    for (const auto& [first, second] : ascending)
    {
        EXPECT_LT(base::CompareUtf16(first, second), 0);
        EXPECT_GT(base::CompareUtf16(second, first), 0);
        EXPECT_TRUE(base::Utf16Less()(first, second));
        EXPECT_FALSE(base::Utf16Less()(second, first));
        EXPECT_EQ(base::CompareUtf16(first, first), 0);
    }
}

} // namespace
