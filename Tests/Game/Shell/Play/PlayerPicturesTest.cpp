// The headless player's pictures of the real game as it draws it (the Direct3D stand-in, read
// back from its target), left in the tests' build folder for a person to look at.
#include "Core/Render/DX9/RenderDX9.h"
#include "Game/Shell/App/Game.h"
#include "Tests/Game/Shell/Play/PlayFixture.h"
#include "Tests/Support/PngFile.h"
#include "Tests/Support/TestFiles.h"
#include "Tests/Support/WindowRender.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace
{

class PlayerPicturesTest : public test::PlayFixture
{
protected:
    /// Game time of a frame: the whole road draws every frame, so frames are fewer here.
    static constexpr float kPictureFrame = 1.0f / 20.0f;

    /// A camera that writes each moment as "player_<prefix><moment>.png" and notes it.
    test::HeadlessPlayer::Camera Camera()
    {
        return [this](const std::string& moment) { Shoot(mPrefix + moment); };
    }

    /// Reads the game's frame back and writes it as "player_<name>.png"; the frame must show
    /// more than one colour.
    void Shoot(const std::string& name)
    {
        auto* device = dynamic_cast<render::RenderDX9*>(mGame->GetRender());
        ASSERT_NE(device, nullptr);
        const test::SurfacePixels frame = test::ReadRenderTarget(*device);
        ASSERT_EQ(frame.width, 1024u);
        const std::set<std::uint32_t> colours(frame.values.begin(), frame.values.end());
        EXPECT_GT(colours.size(), 100u) << name << " shows a picture";
        EXPECT_TRUE(
            test::WritePng(test::OutputFolder() + "/player_" + name + ".png", frame.width, frame.height, frame.values));
        mShot.push_back(name);
    }

    std::string mPrefix;
    std::vector<std::string> mShot;
};

/// The first level of each chapter at its start text and in the middle of its first move.
class ChapterPicturesTest : public PlayerPicturesTest, public ::testing::WithParamInterface<int>
{
};

TEST_P(ChapterPicturesTest, TheFirstLevelAtItsStartTextAndInTheMiddleOfAMove)
{
    const int chapter = GetParam();
    StartPlaying(true, {}, kPictureFrame);
    mPrefix = "chapter" + std::to_string(chapter + 1) + "_";
    mPlayer->SetCamera(Camera());
    test::HeadlessPlayer::Seed(1);
    mPlayer->PlayLevel(chapter * 20, "mid_move");
    EXPECT_EQ(mShot, std::vector<std::string>({mPrefix + "start_text", mPrefix + "mid_move"}));
}

INSTANTIATE_TEST_SUITE_P(Chapters, ChapterPicturesTest, ::testing::Range(0, 8));

TEST_F(PlayerPicturesTest, TheSplashABonusFiringAndTheSummary)
{
    StartPlaying(true, Camera(), kPictureFrame);
    ASSERT_EQ(mShot, std::vector<std::string>({"splash"}));
    // The second chapter's first level: its figures turn the leftover moves into bonus chips.
    mPrefix = "level21_";
    test::HeadlessPlayer::Seed(1);
    const test::HeadlessPlayer::Outcome outcome = mPlayer->PlayLevel(20);
    EXPECT_TRUE(outcome.finished);
    for (const char* moment : {"level21_bonus", "level21_summary"})
        EXPECT_NE(std::find(mShot.begin(), mShot.end(), moment), mShot.end()) << moment;
}

} // namespace
