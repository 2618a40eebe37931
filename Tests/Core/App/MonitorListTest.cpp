#include "Core/App/MonitorList.h"

#include <gtest/gtest.h>

namespace
{

TEST(MonitorListTest, EnumeratesTheDisplaysWithThePrimaryFirst)
{
    app::MonitorList monitors;
    monitors.Add(app::MonitorInfo{});
    ASSERT_TRUE(monitors.Enumerate());
    ASSERT_GE(monitors.GetCount(), 1) << "the offscreen driver has one display";
    EXPECT_TRUE(monitors.Get(0)->primary);
    for (int i = 0; i < monitors.GetCount(); ++i)
    {
        const app::MonitorInfo& monitor = *monitors.Get(i);
        EXPECT_GT(monitor.width, 0);
        EXPECT_GT(monitor.height, 0);
        EXPECT_GE(monitor.workX, monitor.x);
        EXPECT_GE(monitor.workY, monitor.y);
        EXPECT_LE(monitor.workWidth, monitor.width);
        EXPECT_LE(monitor.workHeight, monitor.height);
        EXPECT_EQ(monitor.primary, i == 0);
    }
    EXPECT_EQ(monitors.Get(-1), nullptr);
    EXPECT_EQ(monitors.Get(monitors.GetCount()), nullptr);
}

} // namespace
