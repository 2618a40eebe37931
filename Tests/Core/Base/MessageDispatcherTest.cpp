#include "Core/Base/MessageDispatcher.h"
#include "Core/Base/MemberDelegate.h"
#include "Core/Base/NeverDestroyed.h"
#include "Core/Base/Singletone.h"
#include "Core/Base/SwitchScreenModeMessage.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <type_traits>

namespace
{

// Nothing is registered for exit: the value outlives every singleton.
static_assert(std::is_trivially_destructible_v<base::NeverDestroyed<std::map<int, std::string>>>);

struct Ping
{
    int value = 0;
};

using PingDispatcher = base::MessageDispatcher<Ping>;

/// Notes each message it receives; may run an extra action from its handler.
class Receiver
{
public:
    void OnPing(const Ping& ping)
    {
        *mLog += mName + ":" + std::to_string(ping.value) + ";";
        if (mAction)
            mAction();
    }
    void OnPingAgain(const Ping& ping) { *mLog += mName + " again:" + std::to_string(ping.value) + ";"; }

    std::string mName;
    std::string* mLog = nullptr;
    std::function<void()> mAction;
};

using PingHandler = base::MemberDelegate1<Receiver, const Ping&, void>;

class MessageDispatcherTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (int i = 0; i < 3; ++i)
        {
            mReceivers[i].mName = std::string("r").append(std::to_string(i));
            mReceivers[i].mLog = &mLog;
        }
    }
    void TearDown() override
    {
        for (const Receiver& receiver : mReceivers)
            PingDispatcher::Unsubscribe(&receiver);
    }

    void Subscribe(int index)
    {
        Receiver& receiver = mReceivers[index];
        PingDispatcher::Subscribe(&receiver, new PingHandler(&receiver, &Receiver::OnPing));
    }

    Receiver mReceivers[3]; ///< in address order
    std::string mLog;
};

TEST_F(MessageDispatcherTest, SendReachesEverySubscriberInAddressOrder)
{
    PingDispatcher::Send(Ping{1});
    EXPECT_EQ(mLog, "") << "no subscribers";

    Subscribe(2);
    Subscribe(0);
    Subscribe(1);
    PingDispatcher::Send(Ping{5});
    EXPECT_EQ(mLog, "r0:5;r1:5;r2:5;");
}

TEST_F(MessageDispatcherTest, SubscribingAgainReplacesTheHandler)
{
    Subscribe(0);
    PingDispatcher::Subscribe(&mReceivers[0], new PingHandler(&mReceivers[0], &Receiver::OnPingAgain));
    PingDispatcher::Send(Ping{2});
    EXPECT_EQ(mLog, "r0 again:2;");
}

TEST_F(MessageDispatcherTest, HandlersMayUnsubscribeDuringSend)
{
    for (int i = 0; i < 3; ++i)
        Subscribe(i);
    // r0 drops itself (its handler is running) and r2; the walk goes on over the copy.
    mReceivers[0].mAction = [this]
    {
        PingDispatcher::Unsubscribe(&mReceivers[0]);
        PingDispatcher::Unsubscribe(&mReceivers[2]);
    };
    PingDispatcher::Send(Ping{3});
    EXPECT_EQ(mLog, "r0:3;r1:3;r2:3;");

    mLog.clear();
    PingDispatcher::Send(Ping{4});
    EXPECT_EQ(mLog, "r1:4;");
}

TEST_F(MessageDispatcherTest, NullHandlerIsSkipped)
{
    PingDispatcher::Subscribe(&mReceivers[0], nullptr);
    Subscribe(1);
    PingDispatcher::Send(Ping{6});
    EXPECT_EQ(mLog, "r1:6;");
}

using ScreenModeDispatcher = base::MessageDispatcher<SwitchScreenModeMessage>;

/// A singleton that is subscribed while it lives and sends and unsubscribes from its destructor.
class ScreenModeWatcher : public base::Singletone<ScreenModeWatcher>
{
public:
    ScreenModeWatcher()
    {
        ScreenModeDispatcher::Subscribe(
            this, new base::MemberDelegate1<ScreenModeWatcher, const SwitchScreenModeMessage&, void>(
                      this, &ScreenModeWatcher::OnSwitch));
    }
    ~ScreenModeWatcher() override
    {
        ScreenModeDispatcher::Send(SwitchScreenModeMessage{true});
        ScreenModeDispatcher::Unsubscribe(this);
        ScreenModeDispatcher::Send(SwitchScreenModeMessage{false});
        std::fprintf(stderr, "~ScreenModeWatcher;");
    }
    void OnSwitch(const SwitchScreenModeMessage& message)
    {
        std::fprintf(stderr, "windowed=%d;", message.windowed ? 1 : 0);
    }
};

TEST(MessageDispatcherExitTest, SingletonUsesTheSubscribersWhileDestroyedAtExit)
{
    // The registry's exit hook exists before the subscriber map is first used, so the map would
    // be gone first at exit if it were an ordinary static.
    EXPECT_EXIT(
        {
            ScreenModeWatcher::Instance();
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "^windowed=1;~ScreenModeWatcher;$");
}

} // namespace
