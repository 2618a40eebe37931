#include "Tests/Game/Shell/Play/PlayFixture.h"

#include "Core/Render/DX9/RenderDX9.h"
#include "Game/Shell/App/Game.h"
#include "Tests/Support/PngFile.h"
#include "Tests/Support/TestFiles.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>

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

SurfacePixels PlayFixture::Shoot(const std::string& name)
{
    auto* device = dynamic_cast<render::RenderDX9*>(mGame->GetRender());
    if (device == nullptr)
    {
        ADD_FAILURE() << "the game draws on no Direct3D stand-in to read " << name << " back from";
        return {};
    }
    const SurfacePixels frame = ReadRenderTarget(*device);
    EXPECT_EQ(frame.width, 1024u);
    const std::set<std::uint32_t> colours(frame.values.begin(), frame.values.end());
    EXPECT_GT(colours.size(), 100u) << name << " shows a picture";
    EXPECT_TRUE(WritePng(OutputFolder() + "/player_" + name + ".png", frame.width, frame.height, frame.values));
    return frame;
}

} // namespace test
