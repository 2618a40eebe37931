// The headless player's pictures of the real game as it draws it (the Direct3D stand-in, read
// back from its target), left in the tests' build folder for a person to look at.
#include "Tests/Game/Shell/Play/PlayFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{

class PlayerPicturesTest : public test::PlayFixture
{
protected:
    /// A camera that writes each moment as "player_<prefix><moment>.png" and notes it.
    test::HeadlessPlayer::Camera Camera()
    {
        return [this](const std::string& moment) { Shoot(mPrefix + moment); };
    }

    /// Writes the game's frame as "player_<name>.png" and notes it.
    void Shoot(const std::string& name)
    {
        PlayFixture::Shoot(name);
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
