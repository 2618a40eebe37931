#include "Platform/Win32/Debug.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace
{

std::string Captured(const wchar_t* text)
{
    ::testing::internal::CaptureStderr();
    win32::OutputDebugStringW(text);
    return ::testing::internal::GetCapturedStderr();
}

TEST(DebugTest, WritesUtf8BytesUnchanged)
{
    struct Case
    {
        const wchar_t* text;
        std::string bytes;
    };
    const wchar_t invalid[] = {L'a', static_cast<wchar_t>(0xD800), L'b', static_cast<wchar_t>(0x110000), L'\0'};
    // clang-format off
    const std::vector<Case> cases = {
        {L"log initialized\n", "log initialized\n"},
        {L"no line break", "no line break"},
        {L"h\u00E9llo \u2713 \U0001F600\r\n", "h\xC3\xA9llo \xE2\x9C\x93 \xF0\x9F\x98\x80\r\n"},
        {invalid, "a\xEF\xBF\xBD" "b\xEF\xBF\xBD"},
        {L"", ""},
        {nullptr, ""},
    };
    // clang-format on
    for (const auto& c : cases)
        EXPECT_EQ(Captured(c.text), c.bytes);
}

TEST(DebugTest, MessagesFromSeveralThreadsStayWhole)
{
    constexpr int kThreads = 8;
    constexpr int kMessages = 200;
    std::vector<std::wstring> messages;
    for (int t = 0; t < kThreads; ++t)
    {
        const std::wstring body(200, static_cast<wchar_t>(L'a' + t));
        messages.push_back(L"thread " + std::to_wstring(t) + L": " + body + L"\n");
    }

    ::testing::internal::CaptureStderr();
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
    {
        threads.emplace_back(
            [&messages, t]
            {
                for (int i = 0; i < kMessages; ++i)
                    win32::OutputDebugStringW(messages[t].c_str());
            });
    }
    for (auto& thread : threads)
        thread.join();
    const std::string output = ::testing::internal::GetCapturedStderr();

    std::set<std::string> expected;
    for (const auto& message : messages)
        expected.insert(std::string(message.begin(), message.end() - 1));
    std::istringstream lines(output);
    int count = 0;
    for (std::string line; std::getline(lines, line); ++count)
        ASSERT_EQ(expected.count(line), 1u) << "mixed line: " << line;
    EXPECT_EQ(count, kThreads * kMessages);
}

} // namespace
