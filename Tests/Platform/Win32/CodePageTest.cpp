#include "Platform/Win32/CodePage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using namespace win32;

std::wstring Decode(UINT codePage, const std::string& bytes)
{
    const int count = static_cast<int>(bytes.size());
    const int needed = MultiByteToWideChar(codePage, 0, bytes.data(), count, nullptr, 0);
    std::wstring result(static_cast<std::size_t>(needed), L'?');
    const int written = MultiByteToWideChar(codePage, 0, bytes.data(), count, result.data(), needed);
    EXPECT_EQ(needed, written);
    return result;
}

std::string Encode(UINT codePage, const std::wstring& text, LPCSTR defaultChar = nullptr, BOOL* usedDefault = nullptr)
{
    const int count = static_cast<int>(text.size());
    const int needed = WideCharToMultiByte(codePage, 0, text.data(), count, nullptr, 0, defaultChar, nullptr);
    std::string result(static_cast<std::size_t>(needed), '?');
    const int written =
        WideCharToMultiByte(codePage, 0, text.data(), count, result.data(), needed, defaultChar, usedDefault);
    EXPECT_EQ(needed, written);
    return result;
}

const wchar_t kFffd = L'\xFFFD';

struct DecodeCase
{
    const char* name;
    std::string bytes;
    std::wstring expected;
};

// clang-format off
const std::vector<DecodeCase> kDecodeCases = {
    {"ascii", "abc", L"abc"},
    {"two, three and four bytes", "h\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", L"h\u00E9\u20AC\U0001F600"},
    {"embedded NUL is a character", std::string("a\0b", 3), std::wstring(L"a\0b", 3)},
    {"invalid lead byte", "a\xFF" "b", std::wstring(L"a") + kFffd + L"b"},
    {"lone continuation byte", "\x80z", std::wstring(1, kFffd) + L"z"},
    {"sequence cut by the next character", "\xE2\x82z", std::wstring(1, kFffd) + L"z"},
    {"sequence cut by the end", "a\xE2\x82", std::wstring(L"a") + kFffd},
    {"overlong encoding", "\xC0\xAF", std::wstring(1, kFffd)},
    {"encoded surrogate", "\xED\xA0\x80", std::wstring(1, kFffd)},
    {"above U+10FFFF", "\xF4\x90\x80\x80", std::wstring(1, kFffd)},
};
// clang-format on

TEST(CodePageTest, MultiByteToWideCharDecodesUtf8InEveryCodePage)
{
    for (UINT codePage : {CP_ACP, CP_OEMCP, CP_UTF8})
    {
        for (const DecodeCase& c : kDecodeCases)
        {
            SCOPED_TRACE(testing::Message() << c.name << ", code page " << codePage);
            EXPECT_EQ(c.expected, Decode(codePage, c.bytes));
        }
    }
}

TEST(CodePageTest, MultiByteToWideCharCountsTheNulWithMinusOne)
{
    wchar_t buffer[8] = {L'x', L'x', L'x', L'x', L'x', L'x', L'x', L'x'};
    EXPECT_EQ(3, MultiByteToWideChar(CP_ACP, 0, "\xC3\xA9z", -1, nullptr, 0));
    EXPECT_EQ(3, MultiByteToWideChar(CP_ACP, 0, "\xC3\xA9z", -1, buffer, 8));
    EXPECT_EQ(std::wstring(L"\u00E9z"), std::wstring(buffer));
    EXPECT_EQ(L'x', buffer[3]);
}

TEST(CodePageTest, ConversionsFailWithoutWritingOnBadArguments)
{
    wchar_t wide[2] = {L'x', L'x'};
    char narrow[2] = {'x', 'x'};
    EXPECT_EQ(0, MultiByteToWideChar(CP_ACP, 0, "abc", 3, wide, 2));    // too small
    EXPECT_EQ(0, MultiByteToWideChar(437, 0, "abc", 3, nullptr, 0));    // unknown code page
    EXPECT_EQ(0, MultiByteToWideChar(CP_ACP, 0, "abc", 0, nullptr, 0)); // nothing to convert
    EXPECT_EQ(0, MultiByteToWideChar(CP_ACP, 0, nullptr, 3, nullptr, 0));
    EXPECT_EQ(0, MultiByteToWideChar(CP_ACP, 0, "abc", -2, nullptr, 0));
    EXPECT_EQ(L'x', wide[0]);
    EXPECT_EQ(0, WideCharToMultiByte(CP_ACP, 0, L"\u00E9", 1, narrow, 1, nullptr, nullptr)); // needs 2
    EXPECT_EQ(0, WideCharToMultiByte(437, 0, L"abc", 3, nullptr, 0, nullptr, nullptr));
    EXPECT_EQ(0, WideCharToMultiByte(CP_ACP, 0, nullptr, 3, nullptr, 0, nullptr, nullptr));
    EXPECT_EQ('x', narrow[0]);
    EXPECT_FALSE(OemToCharBuffW(nullptr, wide, 1));
    EXPECT_FALSE(CharToOemBuffW(L"a", nullptr, 1));
}

struct EncodeCase
{
    const char* name;
    std::wstring text;
    std::string expected;
};

const std::string kFffdBytes = "\xEF\xBF\xBD";

const std::vector<EncodeCase> kEncodeCases = {
    {"ascii", L"abc", "abc"},
    {"two, three and four bytes", L"h\u00E9\u20AC\U0001F600", "h\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"},
    {"embedded NUL", std::wstring(L"a\0b", 3), std::string("a\0b", 3)},
    {"high surrogate", std::wstring(L"a") + wchar_t(0xD800) + L"b", "a" + kFffdBytes + "b"},
    {"low surrogate", std::wstring(1, wchar_t(0xDFFF)), kFffdBytes},
    {"above U+10FFFF", std::wstring(1, wchar_t(0x110000)), kFffdBytes},
    {"negative wchar_t", std::wstring(1, static_cast<wchar_t>(-1)), kFffdBytes},
};

TEST(CodePageTest, WideCharToMultiByteEncodesUtf8InEveryCodePage)
{
    for (UINT codePage : {CP_ACP, CP_OEMCP, CP_UTF8})
    {
        for (const EncodeCase& c : kEncodeCases)
        {
            SCOPED_TRACE(testing::Message() << c.name << ", code page " << codePage);
            BOOL usedDefault = -1;
            EXPECT_EQ(c.expected, Encode(codePage, c.text, nullptr, &usedDefault));
            EXPECT_EQ(c.expected.find(kFffdBytes) != std::string::npos, usedDefault == TRUE);
        }
    }
}

TEST(CodePageTest, WideCharToMultiByteUsesTheGivenDefaultCharacter)
{
    const std::wstring text = std::wstring(L"a") + wchar_t(0xD800) + L"b";
    BOOL usedDefault = FALSE;
    EXPECT_EQ("a?b", Encode(CP_ACP, text, "?", &usedDefault));
    EXPECT_EQ(TRUE, usedDefault);
    EXPECT_EQ(std::string("a\0b", 3), Encode(CP_ACP, text, ""));
    EXPECT_EQ("ab", Encode(CP_ACP, L"ab", "?", &usedDefault));
    EXPECT_EQ(FALSE, usedDefault);
}

TEST(CodePageTest, OemToCharBuffWDecodesAndClearsTheRest)
{
    const std::string bytes = "\xC3\xA9\xFF"
                              "a";
    std::vector<wchar_t> buffer(bytes.size(), L'x');
    ASSERT_TRUE(OemToCharBuffW(bytes.data(), buffer.data(), static_cast<DWORD>(bytes.size())));
    const std::vector<wchar_t> expected = {L'\u00E9', kFffd, L'a', L'\0'};
    EXPECT_EQ(expected, buffer);
}

TEST(CodePageTest, CharToOemBuffWNeedsFourBytesPerCharacterAndClearsTheRest)
{
    const std::wstring text = std::wstring(L"\U0001F600a") + wchar_t(0xDC00);
    std::vector<char> buffer(4 * text.size(), 'x');
    ASSERT_TRUE(CharToOemBuffW(text.data(), buffer.data(), static_cast<DWORD>(text.size())));
    const std::string expected = "\xF0\x9F\x98\x80"
                                 "a" +
                                 kFffdBytes + std::string(4, '\0');
    EXPECT_EQ(expected, std::string(buffer.begin(), buffer.end()));
}

} // namespace
