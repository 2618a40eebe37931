#include "Tests/Game/Shell/Support/GameFixture.h"

#include "Game/Shell/App/Game.h"
#include "Tests/Game/Support/GeneratedData.h"
#include "Tests/Support/RecordingRender.h"
#include "Tests/Support/TestApplication.h"

#include <unistd.h>

#include <cmath>
#include <filesystem>

namespace test
{

namespace
{

namespace fs = std::filesystem;

/// The game on a recording render or on the Direct3D stand-in, with a window caption of its own
/// (a window of the same caption would be taken for a running game).
class TestGame : public Game
{
public:
    explicit TestGame(bool realRender) : mRealRender(realRender) {}

    int LoadSettings() override
    {
        static int serial = 0;
        const int result = Game::LoadSettings();
        SetCaption(L"Tamberlit test " + std::to_wstring(::getpid()) + L"." + std::to_wstring(++serial));
        return result;
    }

protected:
    std::unique_ptr<render::Render> CreateRender() override
    {
        if (mRealRender)
            return Game::CreateRender();
        return std::make_unique<RecordingRender>();
    }

private:
    bool mRealRender;
};

} // namespace

// ---------------------------------------------------------------------------------------------
// Set-up

void GameFixture::SetUp()
{
    DiskFixture::SetUp();
    if (!CopyGeneratedData(mFolder, {"data", "logo"}))
        GTEST_SKIP() << "no generated data set in this build";
}

void GameFixture::TearDown()
{
    // The game goes with the engine's other services, saving the player's progress.
    DiskFixture::TearDown();
    SetApplicationFactory(nullptr);
}

void GameFixture::CopyDataSet(const std::vector<std::string>& without)
{
    CopyGeneratedData(mFolder, {"data", "logo"});
    for (const std::string& file : without)
        fs::remove_all(mFolder.Path() / file);
}

Game* GameFixture::MakeGame(bool realRender)
{
    SetApplicationFactory([realRender] { return new TestGame(realRender); });
    mGame = dynamic_cast<Game*>(app::Application::Instance());
    if (mGame == nullptr)
    {
        ADD_FAILURE() << "the engine's application was made before the game was installed";
        return nullptr;
    }
    mGame->SetArguments({L"--data_path", mFolder.Path().wstring()});
    return mGame;
}

int GameFixture::StartGame(bool realRender)
{
    Game* game = MakeGame(realRender);
    return game != nullptr ? game->Init() : -1;
}

void GameFixture::WriteProfiles(const std::string& xml) const
{
    mFolder.WriteFile(kProfilesFile, xml);
}

// ---------------------------------------------------------------------------------------------
// Frames

widget::FrameManager& GameFixture::Frames() const
{
    return *mGame->GetFrameManager();
}

void GameFixture::Frame(float dt)
{
    ASSERT_EQ(mGame->DoFrame(dt), 0);
}

void GameFixture::Wait(float seconds)
{
    const int frames = static_cast<int>(std::lround(seconds * 20.0f));
    for (int i = 0; i < frames; ++i)
        Frame(0.05f);
}

} // namespace test
