#include "Framework/ComputeScreenLayout.h"

#include "Core/App/MonitorList.h"
#include "Core/Math/Vector2.h"
#include "Core/Math/Vector3.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/RecordingRender.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace
{

constexpr float kNear = 1e-3f;
/// The outer size of a 1366 × 768 window with a caption and a thin frame.
constexpr app::WindowSize kOuter{1368, 798};

/// A monitor at (x, y) of width × height whose work area leaves taskbar pixels at the bottom.
app::MonitorInfo Monitor(int x, int y, int width, int height, int taskbar = 0, bool primary = true)
{
    app::MonitorInfo monitor;
    monitor.x = monitor.workX = x;
    monitor.y = monitor.workY = y;
    monitor.width = monitor.workWidth = width;
    monitor.height = height;
    monitor.workHeight = height - taskbar;
    monitor.primary = primary;
    return monitor;
}

/// The game's design: 1024 × 768, up to 1366 wide.
framework::ScreenLayoutInput Input(const app::MonitorList& monitors, bool windowed)
{
    framework::ScreenLayoutInput input;
    input.designWidth = 1024;
    input.designHeight = 768;
    input.maxWidth = 1366;
    input.windowed = windowed;
    input.windowedOuterSize = kOuter;
    input.monitors = &monitors;
    return input;
}

/// Where a game point lands on the client area through the view matrix of a direct layout.
math::Vector3 ThroughView(const framework::ScreenLayout& layout, float x, float y)
{
    math::Vector3 point(x, y, 0.0f);
    layout.render.projection.TransformPoint(point);
    return math::Vector3((point.x + 1.0f) * 0.5f * static_cast<float>(layout.render.width),
                         (1.0f - point.y) * 0.5f * static_cast<float>(layout.render.height), 0.0f);
}

/// One monitor set-up and what its layout must be.
struct LayoutCase
{
    const char* name;
    std::vector<app::MonitorInfo> monitors;
    bool windowed;
    // The window.
    app::WindowPoint position;
    app::WindowSize windowSize;
    app::WindowSize client;
    bool endsWindowed;
    bool didNotFit;
    // The visible area.
    float virtualWidth;
    float offsetX;
    // The bars: none, or the first bar's rectangle in the units it is drawn in.
    std::optional<framework::ScreenRect> firstBar;
    // The target: none, or its size and the scale its picture is drawn at.
    std::optional<app::WindowSize> target;
    float scaleX;
    float scaleY;
};

class ComputeScreenLayoutTest : public ::testing::TestWithParam<LayoutCase>
{
protected:
    test::RecordingRender mRender;
};

TEST_P(ComputeScreenLayoutTest, PlacesTheWindowAndMapsTheVirtualScreen)
{
    const LayoutCase& c = GetParam();
    app::MonitorList monitors;
    for (const app::MonitorInfo& monitor : c.monitors)
        monitors.Add(monitor);
    framework::ScreenLayout layout;
    framework::ScreenMapping mapping;
    ASSERT_EQ(framework::ComputeScreenLayout(Input(monitors, c.windowed), mRender, layout, mapping), 0);

    EXPECT_EQ(layout.position.x, c.position.x);
    EXPECT_EQ(layout.position.y, c.position.y);
    EXPECT_EQ(layout.windowSize.width, c.windowSize.width);
    EXPECT_EQ(layout.windowSize.height, c.windowSize.height);
    EXPECT_EQ(layout.render.width, static_cast<unsigned>(c.client.width));
    EXPECT_EQ(layout.render.height, static_cast<unsigned>(c.client.height));
    EXPECT_EQ(layout.render.windowed, c.endsWindowed);
    EXPECT_EQ(layout.windowedDidNotFit, c.didNotFit);

    EXPECT_FLOAT_EQ(mapping.virtualWidth, c.virtualWidth);
    EXPECT_FLOAT_EQ(mapping.virtualHeight, 768.0f);
    EXPECT_FLOAT_EQ(mapping.offsetX, c.offsetX);

    ASSERT_EQ(mapping.barsPresent, c.firstBar.has_value());
    if (c.firstBar)
    {
        EXPECT_NEAR(mapping.bars[0].x, c.firstBar->x, kNear);
        EXPECT_NEAR(mapping.bars[0].y, c.firstBar->y, kNear);
        EXPECT_NEAR(mapping.bars[0].w, c.firstBar->w, kNear);
        EXPECT_NEAR(mapping.bars[0].h, c.firstBar->h, kNear);
    }

    ASSERT_EQ(layout.targetNeeded, c.target.has_value());
    EXPECT_EQ(layout.render.pixelProjection, c.target.has_value()) << "a target goes with the plain pixel projection";
    if (c.target)
    {
        EXPECT_EQ(layout.targetWidth, c.target->width);
        EXPECT_EQ(layout.targetHeight, c.target->height);
        EXPECT_NEAR(mapping.targetScaleX, c.scaleX, kNear);
        EXPECT_NEAR(mapping.targetScaleY, c.scaleY, kNear);
        EXPECT_FLOAT_EQ(mapping.targetCentreX, static_cast<float>(c.client.width) * 0.5f);
        EXPECT_FLOAT_EQ(mapping.targetCentreY, static_cast<float>(c.client.height) * 0.5f);
        // The target holds the visible area: its left edge is game x = OX.
        math::Vector3 left(c.offsetX, 0.0f, 0.0f);
        layout.targetMatrix.TransformPoint(left);
        EXPECT_NEAR(left.x, -1.0f, kNear);
        EXPECT_NEAR(left.y, 1.0f, kNear);
    }
    else
    {
        EXPECT_NEAR(layout.render.viewportScaleX, c.scaleX, kNear);
        EXPECT_NEAR(layout.render.viewportScaleY, c.scaleY, kNear);
    }
}

using framework::ScreenRect;

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Monitors, ComputeScreenLayoutTest,
    ::testing::Values(
        // Layouts worked out by hand for common monitors.
        LayoutCase{"window1366x768", {Monitor(0, 0, 1920, 1080, 40)}, true, {276, 121}, kOuter, {1366, 768}, true,
                   false, 1366.0f, -171.0f, std::nullopt, std::nullopt, 1.0f, 1.0f},
        LayoutCase{"full1920x1080", {Monitor(0, 0, 1920, 1080)}, false, {0, 0}, {1920, 1080}, {1920, 1080}, false,
                   false, 1365.0f, -170.5f, std::nullopt, app::WindowSize{1365, 768}, 1920.0f / 1365.0f,
                   1080.0f / 768.0f},
        LayoutCase{"full1280x1024Bars", {Monitor(0, 0, 1280, 1024)}, false, {0, 0}, {1280, 1024}, {1280, 1024},
                   false, false, 1024.0f, 0.0f, ScreenRect{0.0f, 0.0f, 1280.0f, 32.0f}, app::WindowSize{1024, 768},
                   1.25f, 1.25f},
        // Exactly the design's ratio: the whole client, no bars.
        LayoutCase{"exact4to3", {Monitor(0, 0, 1024, 768)}, false, {0, 0}, {1024, 768}, {1024, 768}, false, false,
                   1024.0f, 0.0f, std::nullopt, std::nullopt, 1.0f, 1.0f},
        // Aspect boundaries, compared exactly: 1023 is narrower than 4:3 (bars above and below,
        // drawn through the view matrix in game units), 1367 wider than 683:384 (bars at the sides).
        LayoutCase{"narrower1023x768", {Monitor(0, 0, 1023, 768)}, false, {0, 0}, {1023, 768}, {1023, 768}, false,
                   false, 1024.0f, 0.0f, ScreenRect{0.0f, -0.5f * 768.0f / 767.0f, 1024.0f, 0.5f * 768.0f / 767.0f},
                   std::nullopt, 1023.0f / 1024.0f,
                   767.0f / 768.0f},
        LayoutCase{"widest1366x768", {Monitor(0, 0, 1366, 768)}, false, {0, 0}, {1366, 768}, {1366, 768}, false,
                   false, 1366.0f, -171.0f, std::nullopt, std::nullopt, 1.0f, 1.0f},
        LayoutCase{"wider1367x768", {Monitor(0, 0, 1367, 768)}, false, {0, 0}, {1367, 768}, {1367, 768}, false,
                   false, 1366.0f, -171.0f, ScreenRect{-171.5f, 0.0f, 0.5f, 768.0f}, std::nullopt, 1.0f, 1.0f},
        // Height 768 is drawn directly, one pixel more goes through the target.
        LayoutCase{"height768", {Monitor(0, 0, 1200, 768)}, false, {0, 0}, {1200, 768}, {1200, 768}, false, false,
                   1200.0f, -88.0f, std::nullopt, std::nullopt, 1.0f, 1.0f},
        LayoutCase{"height769", {Monitor(0, 0, 1200, 769)}, false, {0, 0}, {1200, 769}, {1200, 769}, false, false,
                   1198.0f, -87.0f, std::nullopt, app::WindowSize{1198, 768}, 1200.0f / 1198.0f, 769.0f / 768.0f},
        // A window higher than the work area falls back to the full screen.
        LayoutCase{"windowDoesNotFit", {Monitor(0, 0, 1366, 768, 40)}, true, {0, 0}, {1366, 768}, {1366, 768}, false,
                   true, 1366.0f, -171.0f, std::nullopt, std::nullopt, 1.0f, 1.0f},
        // A window wider than the work area starts at its left edge (a monitor left of the
        // primary one has negative coordinates).
        LayoutCase{"windowWiderThanWorkArea", {Monitor(-1280, 0, 1280, 1024, 40)}, true, {-1280, 93}, kOuter,
                   {1366, 768}, true, false, 1366.0f, -171.0f, std::nullopt, std::nullopt, 1.0f, 1.0f},
        // The primary monitor wins over the first one.
        LayoutCase{"primaryChosen", {Monitor(0, 0, 800, 600, 0, false), Monitor(800, 0, 1024, 768)}, false, {800, 0},
                   {1024, 768}, {1024, 768}, false, false, 1024.0f, 0.0f, std::nullopt, std::nullopt, 1.0f, 1.0f},
        // Without primary monitor the first one.
        LayoutCase{"firstChosen", {Monitor(0, 0, 800, 600, 0, false), Monitor(800, 0, 1024, 768, 0, false)}, false,
                   {0, 0}, {800, 600}, {800, 600}, false, false, 1024.0f, 0.0f, std::nullopt, std::nullopt,
                   800.0f / 1024.0f, 600.0f / 768.0f},
        // No monitor reported: a default one of the widest design size.
        LayoutCase{"noMonitor", {}, false, {0, 0}, {1366, 768}, {1366, 768}, false, false, 1366.0f, -171.0f,
                   std::nullopt, std::nullopt, 1.0f, 1.0f}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });
// clang-format on

/// Fixture for the single-layout checks.
class ScreenLayoutMappingTest : public ::testing::Test
{
protected:
    /// The full-screen layout of one monitor of width × height.
    void LayOut(int width, int height)
    {
        mMonitors.Clear();
        mMonitors.Add(Monitor(0, 0, width, height));
        ASSERT_EQ(framework::ComputeScreenLayout(Input(mMonitors, false), mRender, mLayout, mMapping), 0);
    }

    /// The game point at a window point.
    math::Vector2 ToGame(float x, float y) const
    {
        return math::Vector2(mMapping.inputScaleX * (x + mMapping.inputOffsetX),
                             mMapping.inputScaleY * (y + mMapping.inputOffsetY));
    }

    test::RecordingRender mRender;
    app::MonitorList mMonitors;
    framework::ScreenLayout mLayout;
    framework::ScreenMapping mMapping;
};

TEST_F(ScreenLayoutMappingTest, ClicksOnBarsMapOutsideThePicture)
{
    // Bars of 117 pixels at the sides; the picture shows game x from -171 to 1195.
    LayOut(1600, 768);
    EXPECT_NEAR(ToGame(117.0f, 0.0f).x, -171.0f, kNear);
    EXPECT_NEAR(ToGame(1483.0f, 0.0f).x, 1195.0f, kNear);
    EXPECT_LT(ToGame(10.0f, 0.0f).x, -171.0f);
    EXPECT_GT(ToGame(1590.0f, 0.0f).x, 1195.0f);

    // Bars of 32 pixels above and below, the picture scaled by 1.25.
    LayOut(1280, 1024);
    EXPECT_NEAR(ToGame(0.0f, 32.0f).y, 0.0f, kNear);
    EXPECT_NEAR(ToGame(0.0f, 992.0f).y, 768.0f, kNear);
    EXPECT_LT(ToGame(640.0f, 10.0f).y, 0.0f);
    EXPECT_GT(ToGame(640.0f, 1010.0f).y, 768.0f);
    EXPECT_NEAR(ToGame(640.0f, 512.0f).x, 512.0f, kNear);
}

TEST_F(ScreenLayoutMappingTest, TheViewportTransformLandsWhereTheViewMatrixDraws)
{
    // A scaled picture with a visible area wider than the design (16:9 at 720 pixels): the
    // scissor rectangles must meet the pixels the view matrix draws to.
    LayOut(1280, 720);
    ASSERT_FALSE(mLayout.targetNeeded);
    for (const math::Vector2& game : {math::Vector2(-170.5f, 0.0f), math::Vector2(0.0f, 100.0f),
                                      math::Vector2(512.0f, 384.0f), math::Vector2(1194.5f, 768.0f)})
    {
        const math::Vector3 pixel = ThroughView(mLayout, game.x, game.y);
        EXPECT_NEAR(game.x * mLayout.render.viewportScaleX + mLayout.render.viewportOffsetX, pixel.x, 0.01f);
        EXPECT_NEAR(game.y * mLayout.render.viewportScaleY + mLayout.render.viewportOffsetY, pixel.y, 0.01f);
        // And input maps the pixel back to the game point.
        EXPECT_NEAR(ToGame(pixel.x, pixel.y).x, game.x, 0.01f);
        EXPECT_NEAR(ToGame(pixel.x, pixel.y).y, game.y, 0.01f);
    }
}

TEST_F(ScreenLayoutMappingTest, BarsOfADirectLayoutAreInGameUnits)
{
    LayOut(1600, 768);
    ASSERT_TRUE(mMapping.barsPresent);
    EXPECT_NEAR(mMapping.bars[0].x, -288.0f, kNear);
    EXPECT_NEAR(mMapping.bars[0].w, 117.0f, kNear);
    EXPECT_NEAR(mMapping.bars[1].x, 1195.0f, kNear);
    const math::Vector3 rightEdge = ThroughView(mLayout, mMapping.bars[1].x + mMapping.bars[1].w, 0.0f);
    EXPECT_NEAR(rightEdge.x, 1600.0f, 0.01f);
}

TEST_F(ScreenLayoutMappingTest, RefusesSizesThatLeaveNoPicture)
{
    test::LogCapture log;
    LayOut(1366, 768);
    framework::ScreenLayoutInput input = Input(mMonitors, false);
    input.designHeight = 0;
    EXPECT_EQ(framework::ComputeScreenLayout(input, mRender, mLayout, mMapping), 1);
    mMonitors.Clear();
    mMonitors.Add(Monitor(0, 0, 0, 768));
    EXPECT_EQ(framework::ComputeScreenLayout(Input(mMonitors, false), mRender, mLayout, mMapping), 1);
    EXPECT_TRUE(log.Mentions(L"is not positive"));
}

} // namespace
