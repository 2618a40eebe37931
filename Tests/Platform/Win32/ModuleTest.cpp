#include "Platform/Win32/Module.h"
#include "Platform/Win32/Error.h"

#include <gtest/gtest.h>

#include <cwchar>
#include <string>
#include <vector>

namespace
{

constexpr wchar_t kExecutableSuffix[] = L"/test_platform_win32";

/// The executable's path through a buffer large enough for it.
std::wstring FullPath()
{
    std::vector<wchar_t> buffer(4096);
    const win32::DWORD length =
        win32::GetModuleFileNameW(nullptr, buffer.data(), static_cast<win32::DWORD>(buffer.size()));
    EXPECT_LT(length, buffer.size());
    return std::wstring(buffer.data(), length);
}

class ModuleTest : public ::testing::Test
{
protected:
    void TearDown() override { win32::test::SetModulePathUnavailable(false); }
};

TEST_F(ModuleTest, OwnModuleHasOneHandleAndNoOtherModuleExists)
{
    EXPECT_NE(win32::GetModuleHandleW(nullptr), nullptr);
    EXPECT_EQ(win32::GetModuleHandleW(nullptr), win32::GetModuleHandleA(nullptr));
    EXPECT_EQ(win32::GetModuleHandleW(L"kernel32.dll"), nullptr);
    EXPECT_EQ(win32::GetModuleHandleA("kernel32.dll"), nullptr);
    EXPECT_EQ(win32::GetLastError(), win32::ERROR_MOD_NOT_FOUND);
}

TEST_F(ModuleTest, FileNameIsTheExecutablePath)
{
    win32::SetLastError(42);
    wchar_t buffer[win32::MAX_PATH] = {};
    const win32::DWORD length = win32::GetModuleFileNameW(win32::GetModuleHandleW(nullptr), buffer, win32::MAX_PATH);

    const std::wstring path = buffer;
    EXPECT_EQ(length, path.size());
    EXPECT_EQ(path.front(), L'/');
    EXPECT_TRUE(path.ends_with(kExecutableSuffix)) << path;
    EXPECT_EQ(win32::GetLastError(), 42u) << "success must leave the last error alone";
}

TEST_F(ModuleTest, SmallBufferGetsCutTerminatedPath)
{
    const std::wstring path = FullPath();
    const auto length = static_cast<win32::DWORD>(path.size());
    for (const win32::DWORD size : {1u, 5u, length})
    {
        std::vector<wchar_t> buffer(size + 2, L'#');
        win32::SetLastError(0);
        EXPECT_EQ(win32::GetModuleFileNameW(nullptr, buffer.data(), size), size);
        EXPECT_EQ(win32::GetLastError(), win32::ERROR_INSUFFICIENT_BUFFER);
        EXPECT_EQ(std::wstring(buffer.data()), path.substr(0, size - 1));
        EXPECT_EQ(buffer[size], L'#') << "written past the buffer of size " << size;
    }
}

TEST_F(ModuleTest, ExactFitIsNotCut)
{
    const std::wstring path = FullPath();
    std::vector<wchar_t> buffer(path.size() + 1, L'#');
    win32::SetLastError(0);
    EXPECT_EQ(win32::GetModuleFileNameW(nullptr, buffer.data(), static_cast<win32::DWORD>(buffer.size())), path.size());
    EXPECT_EQ(std::wstring(buffer.data()), path);
    EXPECT_EQ(win32::GetLastError(), 0u);
}

TEST_F(ModuleTest, InvalidRequestsFail)
{
    wchar_t buffer[win32::MAX_PATH] = {};
    struct Case
    {
        win32::HMODULE module;
        wchar_t* buffer;
        win32::DWORD size;
        win32::DWORD error;
    };
    static char otherModule;
    const Case cases[] = {
        {reinterpret_cast<win32::HMODULE>(&otherModule), buffer, win32::MAX_PATH, win32::ERROR_MOD_NOT_FOUND},
        {nullptr, nullptr, win32::MAX_PATH, win32::ERROR_INVALID_PARAMETER},
        {nullptr, buffer, 0, win32::ERROR_INSUFFICIENT_BUFFER},
    };
    for (const auto& c : cases)
    {
        win32::SetLastError(0);
        EXPECT_EQ(win32::GetModuleFileNameW(c.module, c.buffer, c.size), 0u);
        EXPECT_EQ(win32::GetLastError(), c.error);
    }
}

TEST_F(ModuleTest, UnavailablePathFailsUntilHookIsCleared)
{
    wchar_t buffer[win32::MAX_PATH] = {};
    win32::test::SetModulePathUnavailable(true);
    win32::SetLastError(0);
    EXPECT_EQ(win32::GetModuleFileNameW(nullptr, buffer, win32::MAX_PATH), 0u);
    EXPECT_EQ(win32::GetLastError(), win32::ERROR_FILE_NOT_FOUND);

    win32::test::SetModulePathUnavailable(false);
    EXPECT_GT(win32::GetModuleFileNameW(nullptr, buffer, win32::MAX_PATH), 0u);
}

} // namespace
