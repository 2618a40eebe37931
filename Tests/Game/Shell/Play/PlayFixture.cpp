#include "Tests/Game/Shell/Play/PlayFixture.h"

#include "Game/Shell/App/Game.h"

namespace test
{

void PlayFixture::TearDown()
{
    mPlayer.reset();
    GameFixture::TearDown();
}

void PlayFixture::StartPlaying(bool realRender, HeadlessPlayer::Camera camera, float frameTime)
{
    ASSERT_EQ(StartGame(realRender), 0);
    mPlayer = std::make_unique<HeadlessPlayer>(*mGame, frameTime);
    mPlayer->SetCamera(std::move(camera));
    ASSERT_TRUE(mPlayer->PassSplash()) << "the splash ends";
}

} // namespace test
