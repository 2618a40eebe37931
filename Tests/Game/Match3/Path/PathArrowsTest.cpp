#include "Game/Match3/Path/PathArrows.h"
#include "Core/Render/Graphics.h"
#include "Core/Render/Image.h"
#include "Tests/Support/FontFixture.h"
#include "Tests/Support/RecordingTexture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

namespace
{

/// Arrows with an 8 × 8 picture of the recording render, drawn through a back-buffer context.
class PathArrowsTest : public test::FontFixture
{
protected:
    /// Arrows with room for n + 1 points.
    std::unique_ptr<PathArrows> MakeArrows(unsigned n)
    {
        auto arrows = std::make_unique<PathArrows>();
        arrows->Init(std::make_unique<render::Image>(std::make_unique<test::RecordingTexture>(&mRender, "arrow", 8, 8)),
                     n);
        return arrows;
    }

    /// The centres of the quads drawn by arrows in one frame.
    std::vector<math::Vector3> DrawnCentres(PathArrows& arrows, std::size_t quads)
    {
        const auto hooks = Frame([&](render::Graphics& graphics) { EXPECT_EQ(arrows.Draw(&graphics), OB_OK); });
        std::vector<math::Vector3> centres;
        const auto vertices = Vertices(0, static_cast<unsigned>(4 * quads));
        for (std::size_t q = 0; q < quads && 4 * q + 3 < vertices.size(); ++q)
        {
            math::Vector3 centre;
            for (std::size_t v = 0; v < 4; ++v)
                centre += math::Vector3(vertices[4 * q + v].x + 0.5f, vertices[4 * q + v].y + 0.5f, 0.0f);
            centres.push_back(centre * 0.25f);
        }
        mDraws = test::RecordingRender::DrawsOnly(hooks).size();
        return centres;
    }

    std::size_t mDraws = 0;
};

TEST_F(PathArrowsTest, AnArrowSitsOnEverySegmentTurnedAlongIt)
{
    auto arrows = MakeArrows(8);
    arrows->AddPoint({0, 0, 0});
    DrawnCentres(*arrows, 0);
    EXPECT_EQ(mDraws, 0u); // one point: no segment
    arrows->AddPoint({0, 64, 0});
    arrows->AddPoint({64, 64, 0});
    math::Vector3 position;
    float angle = 0.0f;
    arrows->GetArrowPlacement(1, position, angle);
    EXPECT_EQ(position, math::Vector3(0, 32, 0));
    EXPECT_FLOAT_EQ(angle, 0.0f); // down: the picture as it is
    arrows->GetArrowPlacement(2, position, angle);
    EXPECT_EQ(position, math::Vector3(32, 64, 0));
    EXPECT_FLOAT_EQ(angle, std::numbers::pi_v<float> / 2.0f);
    const auto centres = DrawnCentres(*arrows, 2);
    ASSERT_EQ(centres.size(), 2u);
    EXPECT_NEAR(centres[0].x, 0.0f, 1e-3f);
    EXPECT_NEAR(centres[0].y, 32.0f, 1e-3f);
    EXPECT_NEAR(centres[1].x, 32.0f, 1e-3f);
    EXPECT_NEAR(centres[1].y, 64.0f, 1e-3f);
    // The picture's first corner (its top left) of the turned arrow lies down-left of its centre.
    const auto vertices = Vertices(4, 1);
    EXPECT_NEAR(vertices[0].x + 0.5f, 28.0f, 1e-3f);
    EXPECT_NEAR(vertices[0].y + 0.5f, 68.0f, 1e-3f);
}

TEST_F(PathArrowsTest, FromThreePointsTheArrowsSlideWithAnAmplitudeReachingOneIn0_1s)
{
    auto arrows = MakeArrows(8);
    arrows->AddPoint({0, 0, 0});
    arrows->AddPoint({0, 64, 0});
    arrows->Update(0.02f);
    EXPECT_EQ(arrows->GetAmplitude(), 0.0f);
    arrows->AddPoint({64, 64, 0});
    for (int i = 0; i < 4; ++i)
        arrows->Update(0.02f);
    EXPECT_LT(arrows->GetAmplitude(), 1.0f);
    arrows->Update(0.02f);
    EXPECT_FLOAT_EQ(arrows->GetAmplitude(), 1.0f);
    const float time = arrows->GetWobbleTime();
    EXPECT_NEAR(time, 0.1f, 1e-5f);
    math::Vector3 position;
    float angle = 0.0f;
    arrows->GetArrowPlacement(2, position, angle);
    const float s = std::sin(time * 10.0f + 2 * 0.5f) * 0.03f;
    EXPECT_NEAR(position.x, 32.0f + (0.0f - 64.0f) * s, 1e-4f);
    EXPECT_NEAR(position.y, 64.0f, 1e-4f);
    // Back below three points, the slide fades and its time starts again.
    arrows->RemoveLastPoint();
    arrows->Update(0.05f);
    EXPECT_EQ(arrows->GetWobbleTime(), 0.0f);
    EXPECT_NEAR(arrows->GetAmplitude(), 0.5f, 1e-5f);
}

TEST_F(PathArrowsTest, PointsBeyondTheRoomAreRefused)
{
    auto arrows = MakeArrows(2);
    EXPECT_EQ(arrows->GetCapacity(), 3u);
    for (int i = 0; i < 5; ++i)
        arrows->AddPoint({static_cast<float>(i), 0, 0});
    EXPECT_EQ(arrows->GetPointCount(), 3);
    EXPECT_EQ(arrows->GetPoint(2).x, 2.0f);
    EXPECT_TRUE(LogMentions(L"room for 3 points"));
    for (int i = 0; i < 5; ++i)
        arrows->RemoveLastPoint();
    EXPECT_EQ(arrows->GetPointCount(), 0);
}

} // namespace
