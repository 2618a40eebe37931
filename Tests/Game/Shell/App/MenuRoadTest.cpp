// The game on the generated data set, driven by the mouse as a player drives it: from the splash
// through the main menu into the first level and back, and a menu whose decorative effects are
// missing from the particle library.
#include "Core/Base/ImageInfo.h"
#include "Core/File/FileManager.h"
#include "Core/File/ImageContainer.h"
#include "Core/Layer/TextLayer.h"
#include "Framework/GameWindow.h"
#include "Game/Match3/Field/GameField.h"
#include "Game/Match3/Field/GameScreen.h"
#include "Game/Shell/App/Game.h"
#include "Game/Shell/App/SplashScreen.h"
#include "Game/Shell/Dialogs/IngameDialog.h"
#include "Game/Shell/Dialogs/Level/LevelStartDialog.h"
#include "Game/Shell/Dialogs/LevelSelect/LevelSelectDialog.h"
#include "Game/Shell/Dialogs/Tutorial/TutorialDialog.h"
#include "Game/Shell/Menu/MainMenu.h"
#include "Game/Shell/Menu/MainMenuButton.h"
#include "Platform/Magic/Reader.h"
#include "Platform/Magic/Writer.h"
#include "Tests/Game/Shell/Support/GameFixture.h"
#include "Tests/Support/SdlEvents.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{

class MenuRoadTest : public test::GameFixture
{
protected:
    /// Starts the game with the player "Ann", who has played nothing yet, and runs it past the
    /// splash; the main menu then stands.
    void StartWithAnn()
    {
        WriteProfiles("<Profiles currentProfile=\"Ann\"><Profile name=\"Ann\"/></Profiles>");
        ASSERT_EQ(StartGame(), 0);
        RunUntil([this] { return dynamic_cast<MainMenu*>(mGame->GetBoard()) != nullptr; }, 20.0f);
        ASSERT_EQ(FindShown<SplashScreen>(), nullptr);
    }

    /// Ticks of the game's window (one window message each, then a frame of 1/20 s) until done
    /// holds, for at most seconds; a test failure when it never does.
    void RunUntil(const std::function<bool()>& done, float seconds)
    {
        for (int tick = 0; tick < static_cast<int>(seconds * 20.0f); ++tick)
        {
            if (done())
                return;
            ASSERT_EQ(mGame->GetWindow()->Update(0.05f), 0);
        }
        ASSERT_TRUE(done()) << "not within " << seconds << " s";
    }

    /// seconds of the window's ticks.
    void Run(float seconds)
    {
        for (int tick = 0; tick < static_cast<int>(seconds * 20.0f); ++tick)
            ASSERT_EQ(mGame->GetWindow()->Update(0.05f), 0);
    }

    /// A click of the left button at the middle of the element name of the layout at path, as
    /// the system delivers it: the pointer moves there, the button goes down and up.
    void ClickOn(const std::wstring& path, const std::wstring& name)
    {
        const std::unique_ptr<file::ImageContainer> layout = file::FileManager::Instance()->OpenImageContainer(path);
        ASSERT_NE(layout, nullptr);
        const base::ImageInfo* info = layout->GetImageInfo(name);
        ASSERT_NE(info, nullptr) << std::string(name.begin(), name.end());
        const math::Vector2 point = ToWindow(
            {static_cast<float>(info->rect.x + info->rect.w / 2), static_cast<float>(info->rect.y + info->rect.h / 2)});
        const int x = static_cast<int>(point.x + 0.5f);
        const int y = static_cast<int>(point.y + 0.5f);
        test::SdlEvents events(mGame->GetWindow()->GetHandle());
        events.Motion(x, y);
        Run(0.1f);
        events.Button(SDL_BUTTON_LEFT, true, x, y);
        Run(0.1f);
        events.Button(SDL_BUTTON_LEFT, false, x, y);
        Run(0.1f);
    }

    /// The client point of the window that the game maps to the game point.
    math::Vector2 ToWindow(const math::Vector2& game) const
    {
        const math::Vector2 origin = mGame->ConvertPoint({0.0f, 0.0f});
        const math::Vector2 far = mGame->ConvertPoint({1000.0f, 1000.0f});
        return {(game.x - origin.x) * 1000.0f / (far.x - origin.x), (game.y - origin.y) * 1000.0f / (far.y - origin.y)};
    }

    /// A dialog of kind Shown that stands on the screen, its show effect over.
    template <typename Shown>
    Shown* WaitForDialog()
    {
        RunUntil([this] { return FindShown<Shown>() != nullptr; }, 5.0f);
        Run(1.0f);
        return FindShown<Shown>();
    }
};

TEST_F(MenuRoadTest, FromTheMenuIntoTheFirstLevelBackToTheMenuAndIntoTheLevelSelect)
{
    StartWithAnn();
    auto* menu = dynamic_cast<MainMenu*>(mGame->GetBoard());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->GetPlayerNameText()->GetText(), L"Ann");
    Run(0.6f);

    // Play: the first level's start.
    ClickOn(L"data/gui/main_menu", L"buttons/play/sh");
    EXPECT_GE(menu->GetPlayButton()->GetBurstsStarted(), 1) << "the pointer entered the play button";
    LevelStartDialog* start = WaitForDialog<LevelStartDialog>();
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->GetLevel(), 0);
    EXPECT_FALSE(menu->AreButtonsShown()) << "the menu's buttons go while a dialog is open";

    // Its play button: the level's screen.
    Run(2.0f);
    ClickOn(L"data/gui/start_end", L"start/done/sh");
    RunUntil([this] { return FindShown<GameScreen>() != nullptr; }, 5.0f);
    auto* screen = FindShown<GameScreen>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->GetLevel(), 0);
    EXPECT_FALSE(mGame->IsInMenu());
    RunUntil([screen] { return screen->GetField()->GetState() == GameField::STATE_PLAY; }, 15.0f);

    // The first level's tutorial over the level: its pages turned with its next button.
    ASSERT_NE(WaitForDialog<TutorialDialog>(), nullptr);
    for (int page = 0; page < 4 && FindShown<TutorialDialog>() != nullptr; ++page)
    {
        ClickOn(L"data/gui/tutorial", L"buttons/next/in");
        Run(1.0f);
    }
    ASSERT_EQ(FindShown<TutorialDialog>(), nullptr);

    // The in-game menu, and from it back to the main menu, which fades in and goes on to the
    // first level's start by itself (Ann has played nothing yet).
    ClickOn(L"data/gui/interface", L"menu/sh");
    ASSERT_NE(WaitForDialog<IngameDialog>(), nullptr);
    ClickOn(L"data/gui/ingame_menu", L"ingame_menu/main_menu/sh");
    RunUntil([this] { return dynamic_cast<MainMenu*>(mGame->GetBoard()) != nullptr; }, 5.0f);
    EXPECT_TRUE(mGame->IsInMenu());
    start = WaitForDialog<LevelStartDialog>();
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->GetLevel(), 0);

    // Its back button in the menu: the level select.
    ClickOn(L"data/gui/start_end", L"start/menu/sh");
    ASSERT_NE(WaitForDialog<LevelSelectDialog>(), nullptr);
    EXPECT_EQ(FindShown<LevelStartDialog>(), nullptr);
    EXPECT_FALSE(LogMentions(L"cannot"));
}

TEST_F(MenuRoadTest, AMissingDecorativeEffectIsLeftOutAndTheMenuStands)
{
    struct Case
    {
        const char* missing;
        std::size_t playing; // background effects left
    };
    const Case cases[] = {{"clouds", 3}, {"vol_a", 3}, {"fly", 2}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.missing);
        RestartEngine();
        ClearLog();
        CopyDataSet();
        // The generated particle library without the effect.
        const std::string bytes = mFolder.ReadFile("data/fx/fx2.ptc");
        magic::LibraryDesc library;
        magic::Reader reader(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
        ASSERT_TRUE(reader.Read(library)) << reader.Error();
        const std::function<void(std::vector<magic::EntryDesc>&)> drop = [&](std::vector<magic::EntryDesc>& entries)
        {
            std::erase_if(entries, [&](const magic::EntryDesc& e) { return e.isEmitter && e.name == c.missing; });
            for (magic::EntryDesc& entry : entries)
                drop(entry.entries);
        };
        drop(library.entries);
        const std::vector<std::uint8_t> written = magic::WriteParticleFile(library);
        mFolder.WriteFile("data/fx/fx2.ptc", std::string(written.begin(), written.end()));

        StartWithAnn();
        auto* menu = dynamic_cast<MainMenu*>(mGame->GetBoard());
        ASSERT_NE(menu, nullptr) << "a menu, not an empty screen";
        EXPECT_EQ(menu->GetEmitters().size(), c.playing);
        EXPECT_TRUE(LogMentions(L"The main menu's effect '" +
                                std::wstring(c.missing, c.missing + std::strlen(c.missing)) +
                                L"' is not in the particle library"));
        EXPECT_NE(menu->GetPlayButton(), nullptr);
        EXPECT_NE(menu->GetNoticeText(), nullptr);
    }
}

} // namespace
