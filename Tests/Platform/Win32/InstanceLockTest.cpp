#include "Platform/Win32/InstanceLock.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

using win32::detail::InstanceLock;

std::wstring UniqueTitle()
{
    return L"Instance lock test " + std::to_wstring(::getpid());
}

TEST(InstanceLockTest, NamesDependOnClassAndTitle)
{
    const std::string name = InstanceLock::NameFor(L"ApplicationWindow", L"Some game");
    EXPECT_EQ(name, InstanceLock::NameFor(L"ApplicationWindow", L"Some game"));
    EXPECT_NE(name, InstanceLock::NameFor(L"ApplicationWindow", L"Some game 2"));
    EXPECT_NE(name, InstanceLock::NameFor(L"OtherWindow", L"Some game"));
    EXPECT_NE(name.find(std::to_string(::getuid())), std::string::npos) << "one lock per user";
}

TEST(InstanceLockTest, OneHolderHearsTheShowCommandsOfOthers)
{
    const std::string name = InstanceLock::NameFor(L"ApplicationWindow", UniqueTitle());
    EXPECT_FALSE(InstanceLock::IsHeld(name));
    EXPECT_FALSE(InstanceLock::Send(name, 9));
    {
        auto holder = std::make_unique<InstanceLock>();
        ASSERT_TRUE(holder->Hold(name));
        EXPECT_TRUE(InstanceLock::IsHeld(name));
        InstanceLock second;
        EXPECT_FALSE(second.Hold(name));

        EXPECT_TRUE(InstanceLock::Send(name, 9));
        EXPECT_TRUE(InstanceLock::Send(name, 5));
        EXPECT_EQ(holder->TakeRequests(), (std::vector<int>{9, 5}));
        EXPECT_TRUE(holder->TakeRequests().empty());
    }
    EXPECT_FALSE(InstanceLock::IsHeld(name)) << "the name is free once the holder is gone";
}

TEST(InstanceLockTest, AHolderThatTakesNoConnectionsStillHoldsAndNobodyWaits)
{
    const std::string name = InstanceLock::NameFor(L"ApplicationWindow", UniqueTitle() + L" busy");
    InstanceLock holder;
    ASSERT_TRUE(holder.Hold(name));
    // More than the pending connections the holder's socket keeps.
    for (int i = 0; i < 40; ++i)
        EXPECT_TRUE(InstanceLock::IsHeld(name)) << i;
}

} // namespace
