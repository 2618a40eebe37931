#include "Framework/GameApplication.h"

#include "Core/Base/LogSite.h"
#include "Core/Base/MemberDelegate.h"
#include "Core/Base/MessageDispatcher.h"
#include "Core/Base/SingletoneRegistry.h"
#include "Core/Base/SwitchScreenModeMessage.h"
#include "Core/Input/Win32/InputWin32.h"
#include "Core/Layer/ImageLayer.h"
#include "Core/Layer/RectHitLayer.h"
#include "Core/Render/BMFont.h"
#include "Core/Render/DX9/RenderDX9.h"
#include "Core/Render/Graphics.h"
#include "Core/Render/ImageLoader.h"
#include "Core/Render/RenderTarget.h"
#include "Core/Render/ResourceTexture.h"
#include "Core/Resource/ResourceManager.h"
#include "Core/Widget/BaseBoard.h"
#include "Core/Widget/FrameManager.h"
#include "Framework/GameWindow.h"
#include "Framework/GuiDefaults.h"
#include "Platform/D3D9/TestHooks.h"
#include "Platform/Win32/TestHooks.h"
#include "Tests/Support/CurrentDirectoryGuard.h"
#include "Tests/Support/FontFixture.h"
#include "Tests/Support/ImageFixtures.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/RecordingInput.h"
#include "Tests/Support/RecordingRender.h"
#include "Tests/Support/SdlEvents.h"
#include "Tests/Support/TempFolder.h"
#include "Tests/Support/TestApplication.h"
#include "Tests/Support/WindowRender.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace
{

using Lines = std::vector<std::string>;

/// Where the boards were drawn, in order: "<board> target" or "<board> backbuffer".
Lines gDraws;
/// The boards' initialisations and releases of their pictures, in order.
Lines gBoardChanges;

/// The recording render, whose screen-mode steps also go to the log so that their order
/// against the application's own log lines shows.
class SwitchLoggingRender : public test::RecordingRender
{
public:
    OBResultEnum PrepareSwitchScreenMode() override
    {
        OB_LOG(L"render: prepare\n");
        return test::RecordingRender::PrepareSwitchScreenMode();
    }
    OBResultEnum SwitchScreenMode(const render::RenderInitParam& param) override
    {
        OB_LOG(L"render: switch to %d x %d\n", static_cast<int>(param.width), static_cast<int>(param.height));
        return test::RecordingRender::SwitchScreenMode(param);
    }
};

/// A board that notes where it is drawn, counts its initialisations and tells its deletion.
class NoteBoard : public widget::BaseBoard
{
public:
    NoteBoard(std::string name, OBResultEnum initResult = OB_OK, bool* deleted = nullptr)
        : mName(std::move(name)), mInitResult(initResult), mDeleted(deleted)
    {
    }
    ~NoteBoard() override
    {
        if (mDeleted != nullptr)
            *mDeleted = true;
    }

    OBResultEnum Init() override
    {
        ++inits;
        gBoardChanges.push_back(mName + " init");
        return mInitResult;
    }

    void ReleasePictures(const widget::BaseBoard& next) override
    {
        const auto* board = dynamic_cast<const NoteBoard*>(&next);
        gBoardChanges.push_back(mName + " releases its pictures for " + (board != nullptr ? board->mName : "another"));
    }

    int inits = 0;

private:
    OBResultEnum OnPreDraw(render::Graphics* graphics, layer::Layer* /*layer*/) override
    {
        gDraws.push_back(mName + (graphics->GetRenderTarget() != nullptr ? " target" : " backbuffer"));
        return OB_OK;
    }

    std::string mName;
    OBResultEnum mInitResult;
    bool* mDeleted;
};

/// A game application on the recording render, full screen unless asked otherwise.
class TestGame : public framework::GameApplication
{
public:
    TestGame()
    {
        static int serial = 0;
        SetCompanyName(L"Test maker");
        SetProductName(L"Test game");
        SetDesignSize(1024, 768, 1366);
        SetCaption(L"Game application test " + std::to_wstring(::getpid()) + L"." + std::to_wstring(++serial));
        SetWindowed(false);
    }

    int StartGame() override
    {
        ++starts;
        return 0;
    }
    void OnActivate() override { ++activations; }
    void OnDeactivate() override { ++deactivations; }
    int UpdateGame(float dt) override
    {
        ++updates;
        lastDt = dt;
        return 0;
    }
    int DrawBorders(render::Graphics* graphics) override
    {
        ++borders;
        return framework::GameApplication::DrawBorders(graphics);
    }

    using framework::GameApplication::CreateDisplay;
    using framework::GameApplication::PresentStartFrame;

    /// The calls the next renderer made fails (RecordingRender::failing).
    static inline std::set<std::string> failingRender;
    /// The display starts the Direct3D 9 renderer instead of the recording one.
    bool realRender = false;
    /// Bytes the start hands to the image loader to decode ahead; none when empty.
    std::string aheadBytes;

    SwitchLoggingRender* recording = nullptr;
    int starts = 0;
    int updates = 0;
    int borders = 0;
    int activations = 0;
    int deactivations = 0;
    float lastDt = -1.0f;

protected:
    void DecodeAhead() override
    {
        if (!aheadBytes.empty())
            render::ImageLoader::Instance()->DecodeAhead(aheadBytes, L".png");
    }

    std::unique_ptr<render::Render> CreateRender() override
    {
        if (realRender)
            return framework::GameApplication::CreateRender();
        auto render = std::make_unique<SwitchLoggingRender>();
        render->failing = failingRender;
        recording = render.get();
        return render;
    }
};

/// A monitor at the origin with a work area 40 pixels lower.
app::MonitorInfo Monitor(int width, int height)
{
    app::MonitorInfo monitor;
    monitor.width = monitor.workWidth = width;
    monitor.height = height;
    monitor.workHeight = height - 40;
    monitor.primary = true;
    return monitor;
}

/// A game application with its display made, in a folder of the test's own; the log captured.
class GameApplicationTest : public ::testing::Test
{
public:
    /// Notes the mode of a screen-mode message.
    void OnModeMessage(const SwitchScreenModeMessage& message) { mMessages.push_back(message.windowed); }

protected:
    void SetUp() override
    {
        gDraws.clear();
        test::SetApplicationFactory([] { return new TestGame(); });
        mGame = static_cast<TestGame*>(app::Application::Instance());
        ASSERT_EQ(mGame->CreateDisplay(), 0);
        mRender = mGame->recording;
    }
    void TearDown() override
    {
        test::SetApplicationFactory(nullptr);
        base::MessageDispatcher<SwitchScreenModeMessage>::Unsubscribe(this);
    }

    /// Lays the screen out anew for one monitor of width × height in full screen (the window
    /// and the renderer stay as they are).
    void LayOut(int width, int height)
    {
        UseMonitor(width, height);
        framework::ScreenLayout layout;
        ASSERT_EQ(mGame->ComputeScreenLayout(false, layout), 0);
        ASSERT_EQ(mGame->CreateRenderTarget(layout), 0);
    }

    /// The monitor list holds one monitor of width × height.
    void UseMonitor(int width, int height)
    {
        mGame->GetMonitorList().Clear();
        mGame->GetMonitorList().Add(Monitor(width, height));
    }

    /// The screen-mode messages go to mMessages.
    void ListenToModeMessages()
    {
        base::MessageDispatcher<SwitchScreenModeMessage>::Subscribe(
            this, new base::MemberDelegate1<GameApplicationTest, const SwitchScreenModeMessage&, void>(
                      this, &GameApplicationTest::OnModeMessage));
    }

    /// One frame; the device hooks it recorded.
    Lines Frame()
    {
        mRender->TakeHooks();
        EXPECT_EQ(mGame->DoFrame(0.02f), 0);
        return mRender->TakeHooks();
    }

    /// The captured log lines from number first on, without their line breaks.
    Lines LogSince(std::size_t first) const
    {
        Lines lines;
        for (std::size_t i = first; i < mLog.Texts().size(); ++i)
        {
            const std::wstring& text = mLog.Texts()[i];
            lines.emplace_back(text.begin(), text.end() - (text.ends_with(L"\n") ? 1 : 0));
        }
        return lines;
    }

    test::TempFolder mFolder;
    test::CurrentDirectoryGuard mGuard{mFolder.Path()};
    test::LogCapture mLog;
    TestGame* mGame = nullptr;
    SwitchLoggingRender* mRender = nullptr;
    std::vector<bool> mMessages;
};

/// Index of the first line starting with prefix at or after from; the lines' size when none.
std::size_t Find(const Lines& lines, const std::string& prefix, std::size_t from = 0)
{
    for (std::size_t i = from; i < lines.size(); ++i)
    {
        if (lines[i].starts_with(prefix))
            return i;
    }
    return lines.size();
}

TEST_F(GameApplicationTest, AFrameWithTheDeviceLostDoesNothingAtAll)
{
    NoteBoard* board = new NoteBoard("board");
    ASSERT_EQ(mGame->SetBoard(board), 0);
    mRender->deviceReady = false;
    EXPECT_TRUE(Frame().empty());
    EXPECT_EQ(mGame->updates, 0) << "no game update";
    EXPECT_TRUE(mGame->GetFrameManager()->GetStack().empty()) << "no frame manager update";

    mRender->deviceReady = true;
    const Lines hooks = Frame();
    EXPECT_EQ(mGame->updates, 1);
    ASSERT_EQ(mGame->GetFrameManager()->GetStack().size(), 1u);
    EXPECT_EQ(gDraws, (Lines{"board backbuffer"}));
    EXPECT_LT(Find(hooks, "Clear 1 0 0 0 1 1 0"), Find(hooks, "Present"));
}

TEST_F(GameApplicationTest, FramesGoStraightToTheBackBufferWhenTheScreenFitsTheDesign)
{
    LayOut(1366, 768);
    ASSERT_EQ(mGame->GetRenderTarget(), nullptr);
    mGame->SetBoard(new NoteBoard("board"));
    Frame();
    gDraws.clear();
    const Lines hooks = Frame();
    EXPECT_EQ(gDraws, (Lines{"board backbuffer"}));
    EXPECT_EQ(Find(hooks, "Target tex"), hooks.size()) << "no off-screen target";
    const std::size_t clear = Find(hooks, "Clear 1 0 0 0 1 1 0");
    EXPECT_LT(Find(hooks, "BeginScene"), clear);
    EXPECT_LT(clear, Find(hooks, "EndScene"));
    EXPECT_LT(Find(hooks, "EndScene"), Find(hooks, "Present"));
    EXPECT_LT(Find(hooks, "Present"), hooks.size());
    EXPECT_EQ(mGame->borders, 0) << "no bars";
}

TEST_F(GameApplicationTest, ALargerScreenDrawsIntoTheTargetWhichIsDrawnScaledWithTheBars)
{
    LayOut(1280, 1024);
    ASSERT_NE(mGame->GetRenderTarget(), nullptr);
    EXPECT_EQ(mGame->GetRenderTarget()->GetWidth(), 1024u);
    EXPECT_EQ(mGame->GetRenderTarget()->GetHeight(), 768u);
    mGame->SetBoard(new NoteBoard("board"));
    Frame();
    gDraws.clear();
    const Lines hooks = Frame();
    EXPECT_EQ(gDraws, (Lines{"board target"}));

    // The back buffer is cleared, then the target, then the target's picture and the bars go
    // to the back buffer.
    const std::size_t backClear = Find(hooks, "Clear 1 0 0 0 1 1 0");
    const std::size_t target = Find(hooks, "Target tex");
    const std::size_t targetClear = Find(hooks, "Clear 1 0 0 0 1 1 0", target);
    const std::size_t back = Find(hooks, "Target backbuffer", targetClear);
    ASSERT_LT(back, hooks.size());
    EXPECT_LT(backClear, target);
    const Lines draws = test::RecordingRender::DrawsOnly(Lines(hooks.begin() + static_cast<long>(back), hooks.end()));
    EXPECT_FALSE(draws.empty()) << "the target's picture and the bars";
    EXPECT_EQ(mGame->borders, 2);
    EXPECT_LT(back, Find(hooks, "Present"));
}

TEST_F(GameApplicationTest, SetBoardShowsTheNewBoardAtTheNextUpdateAndDropsTheOld)
{
    bool firstDeleted = false;
    auto* first = new NoteBoard("first", OB_OK, &firstDeleted);
    auto* second = new NoteBoard("second");
    ASSERT_EQ(mGame->SetBoard(first), 0);
    EXPECT_EQ(first->inits, 1);
    float x = 0, y = 0, w = 0, h = 0;
    first->GetHitRect(x, y, w, h);
    EXPECT_FLOAT_EQ(x, -171.0f);
    EXPECT_FLOAT_EQ(w, 1366.0f);
    EXPECT_FLOAT_EQ(h, 768.0f);
    EXPECT_TRUE(mGame->GetFrameManager()->GetStack().empty()) << "shown at the next update";

    // Two boards within one frame: the first is never drawn, and its pictures go before the
    // second makes its own.
    gBoardChanges.clear();
    ASSERT_EQ(mGame->SetBoard(second), 0);
    EXPECT_EQ(mGame->GetBoard(), second);
    EXPECT_FALSE(firstDeleted) << "it may be the caller: it goes at the next update";
    EXPECT_EQ(gBoardChanges, (Lines{"first releases its pictures for second", "second init"}));
    Frame();
    EXPECT_TRUE(firstDeleted);
    ASSERT_EQ(mGame->GetFrameManager()->GetStack().size(), 1u);
    EXPECT_EQ(mGame->GetFrameManager()->GetStack()[0].frame, second);
    EXPECT_EQ(gDraws, (Lines{"second backbuffer"}));
}

TEST_F(GameApplicationTest, TheApplicationDeletesItsBoardsWhetherShownOrStillWaiting)
{
    bool shownDeleted = false;
    bool waitingDeleted = false;
    mGame->SetBoard(new NoteBoard("shown", OB_OK, &shownDeleted));
    Frame();
    mGame->SetBoard(new NoteBoard("waiting", OB_OK, &waitingDeleted));
    base::SingletoneRegistry::DestroyAll();
    EXPECT_TRUE(shownDeleted);
    EXPECT_TRUE(waitingDeleted);
}

TEST_F(GameApplicationTest, ABoardThatFailsItsInitialisationIsDeletedAndNotShown)
{
    mGame->SetBoard(new NoteBoard("shown"));
    Frame();
    bool deleted = false;
    EXPECT_EQ(mGame->SetBoard(new NoteBoard("failing", OB_FAIL, &deleted)), OB_FAIL);
    EXPECT_EQ(mGame->GetBoard(), nullptr);
    EXPECT_TRUE(mLog.Mentions(L"could not be initialised"));
    gDraws.clear();
    Frame();
    EXPECT_TRUE(deleted);
    EXPECT_TRUE(mGame->GetFrameManager()->GetStack().empty()) << "the old board went, the failing one never came";
    EXPECT_TRUE(gDraws.empty());
}

TEST_F(GameApplicationTest, SwitchingTheScreenModeBothWaysInTheOrderOfItsSteps)
{
    ListenToModeMessages();
    UseMonitor(1920, 1080);
    ASSERT_FALSE(mGame->GetWindow()->IsWindowed());

    std::size_t logged = mLog.Texts().size();
    ASSERT_EQ(mGame->SwitchScreenMode(), 0);
    EXPECT_TRUE(mGame->GetWindow()->IsWindowed());
    EXPECT_EQ(LogSince(logged),
              (Lines{"mRender->PrepareSwitchScreenMode()", "render: prepare", "mWindow->SetWindowedSize()",
                     "mRender->SwitchScreenMode()", "render: switch to 1366 x 768", "SwitchWindowMode(true)"}));
    EXPECT_EQ(mGame->GetRenderTarget(), nullptr) << "a 1366 x 768 window is drawn directly";
    EXPECT_FLOAT_EQ(mGame->GetScreenMapping().offsetX, -171.0f);

    logged = mLog.Texts().size();
    ASSERT_EQ(mGame->SwitchScreenMode(), 0);
    EXPECT_FALSE(mGame->GetWindow()->IsWindowed());
    EXPECT_EQ(LogSince(logged),
              (Lines{"mRender->PrepareSwitchScreenMode()", "render: prepare", "SwitchWindowMode(false)",
                     "mRender->SwitchScreenMode()", "render: switch to 1920 x 1080"}));
    ASSERT_NE(mGame->GetRenderTarget(), nullptr) << "1920 x 1080 goes through a target";
    EXPECT_EQ(mGame->GetRenderTarget()->GetWidth(), 1365u);
    EXPECT_EQ(mMessages, (std::vector<bool>{true, false})) << "one message per switch";
}

TEST_F(GameApplicationTest, AWindowThatDoesNotFitChangesNothing)
{
    ListenToModeMessages();
    UseMonitor(1366, 768);
    mRender->events.clear();
    EXPECT_EQ(mGame->SwitchScreenMode(), 0);
    EXPECT_FALSE(mGame->GetWindow()->IsWindowed());
    EXPECT_TRUE(mRender->events.empty());
    EXPECT_TRUE(mMessages.empty());
}

TEST_F(GameApplicationTest, AWindowThatRefusesTheFullScreenLeavesWindowRendererAndInputAgreeing)
{
    // A monitor the size of the offscreen display, so that the full screen covers a display the
    // window system knows; its work area, taller than the monitor, lets a window fit.
    app::MonitorInfo display = Monitor(1024, 768);
    display.workHeight = 900;
    mGame->GetMonitorList().Clear();
    mGame->GetMonitorList().Add(display);
    ASSERT_EQ(mGame->SwitchScreenMode(), 0);
    ASSERT_TRUE(mGame->GetWindow()->IsWindowed());
    const math::Vector2 windowed = mGame->ConvertPoint(math::Vector2(700.0f, 400.0f));
    ListenToModeMessages();

    win32::RefuseFullScreen(win32::TRUE);
    const std::size_t logged = mLog.Texts().size();
    EXPECT_EQ(mGame->SwitchScreenMode(), 1);
    win32::RefuseFullScreen(win32::FALSE);
    EXPECT_TRUE(mGame->GetWindow()->IsWindowed());
    const Lines steps = LogSince(logged);
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.back(), "render: switch to 1366 x 768") << "the renderer is reset in the window's mode";
    EXPECT_NE(Find(steps, "The window refused the new screen mode"), steps.size());
    const math::Vector2 after = mGame->ConvertPoint(math::Vector2(700.0f, 400.0f));
    EXPECT_FLOAT_EQ(after.x, windowed.x) << "the input mapping stays";
    EXPECT_FLOAT_EQ(after.y, windowed.y);
    EXPECT_EQ(mGame->GetRenderTarget(), nullptr);
    EXPECT_TRUE(mMessages.empty()) << "nothing changed";
    mGame->SetBoard(new NoteBoard("board"));
    Frame();
    EXPECT_EQ(gDraws, (Lines{"board backbuffer"}));

    // Once the full screen is allowed, the switch goes through.
    EXPECT_EQ(mGame->SwitchScreenMode(), 0);
    EXPECT_FALSE(mGame->GetWindow()->IsWindowed());
    EXPECT_EQ(mMessages, (std::vector<bool>{false}));
}

TEST_F(GameApplicationTest, ASwitchSurvivesARenderThatCannotSwitchAndADeviceLoss)
{
    UseMonitor(1920, 1080);
    // The renderer cannot switch now: the window and the mapping switch all the same, and the
    // renderer is left with the new mode to reset itself in.
    mRender->failing.insert("SwitchScreenMode");
    EXPECT_EQ(mGame->SwitchScreenMode(), 1);
    EXPECT_TRUE(mGame->GetWindow()->IsWindowed());
    EXPECT_FLOAT_EQ(mGame->GetScreenMapping().offsetX, -171.0f);
    EXPECT_TRUE(mLog.Mentions(L"resets itself in the new mode"));
    mRender->failing.clear();

    // The device is lost across the way back to the full screen: frames wait, then draw into
    // the new target.
    mGame->SetBoard(new NoteBoard("board"));
    mRender->deviceReady = false;
    ASSERT_EQ(mGame->SwitchScreenMode(), 0);
    EXPECT_FALSE(mGame->GetWindow()->IsWindowed());
    EXPECT_TRUE(Frame().empty());
    EXPECT_TRUE(gDraws.empty());
    mRender->deviceReady = true;
    Frame();
    EXPECT_EQ(gDraws, (Lines{"board target"}));
}

TEST_F(GameApplicationTest, AltEnterRunsOneSwitchInsteadOfAFrame)
{
    UseMonitor(1920, 1080);
    framework::GameWindow* window = mGame->GetWindow();
    mGame->SetBoard(new NoteBoard("board"));
    // Alt, then Enter twice: only the first Enter asks for a switch.
    test::SdlEvents events(window->GetHandle());
    events.Key(SDL_SCANCODE_LALT, SDLK_LALT, true);
    events.Key(SDL_SCANCODE_RETURN, SDLK_RETURN, true);
    events.Key(SDL_SCANCODE_RETURN, SDLK_RETURN, false);
    events.Key(SDL_SCANCODE_RETURN, SDLK_RETURN, true);

    int switches = 0;
    for (int tick = 0; tick < 50; ++tick)
    {
        const bool windowed = window->IsWindowed();
        const int updates = mGame->updates;
        const std::size_t draws = gDraws.size();
        window->Update(0.02f);
        if (window->IsWindowed() == windowed)
        {
            EXPECT_EQ(mGame->updates, updates + 1) << "a tick without a switch runs a frame";
            continue;
        }
        ++switches;
        EXPECT_EQ(mGame->updates, updates) << "the tick that switches runs no game update";
        EXPECT_EQ(gDraws.size(), draws) << "and draws nothing";
    }
    EXPECT_EQ(switches, 1);
    EXPECT_TRUE(window->IsWindowed());
    EXPECT_EQ(gDraws.back(), "board backbuffer") << "the next ticks draw in the new mode";
}

TEST_F(GameApplicationTest, AStartFrameShowsTheFramesAsTheyStandAndTheLoopGoesOnInRealTimeFromIt)
{
    framework::GameWindow* window = mGame->GetWindow();
    auto* board = new NoteBoard("splash");
    ASSERT_EQ(mGame->GetFrameManager()->ShowFrame(board, true, true, false), OB_OK);

    // Without a ready device nothing is drawn, and the loop keeps its own frame time.
    mRender->deviceReady = false;
    EXPECT_EQ(mGame->PresentStartFrame(), 0);
    EXPECT_TRUE(gDraws.empty());
    mRender->deviceReady = true;
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    window->Update(0.001f);
    EXPECT_FLOAT_EQ(mGame->lastDt, 0.001f);
    gDraws.clear();

    mRender->TakeHooks();
    EXPECT_EQ(mGame->PresentStartFrame(), 0);
    const Lines hooks = mRender->TakeHooks();
    EXPECT_EQ(gDraws, (Lines{"splash backbuffer"}));
    EXPECT_LT(Find(hooks, "Present"), hooks.size());
    const int updates = mGame->updates;
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_EQ(mGame->updates, updates) << "no update of the game or the frames";

    // The loop's next frame covers the time since the start frame; the one after, its own.
    window->Update(0.001f);
    EXPECT_GE(mGame->lastDt, 0.03f);
    window->Update(0.001f);
    EXPECT_FLOAT_EQ(mGame->lastDt, 0.001f);
}

TEST_F(GameApplicationTest, InputReachesTheFrameManagerInGameCoordinates)
{
    LayOut(1280, 1024);
    // A press on the top bar lies above the picture.
    EXPECT_EQ(mGame->GetInput()->OnMouseDown(math::Vector2(640.0f, 10.0f), 1), 0);
    EXPECT_FLOAT_EQ(mGame->GetFrameManager()->GetMousePoint().x, 512.0f);
    EXPECT_LT(mGame->GetFrameManager()->GetMousePoint().y, 0.0f);
    EXPECT_EQ(mGame->OnTouchMove(input::Touch{0, 30.0f, 40.0f}), 0);
    EXPECT_FLOAT_EQ(mGame->GetFrameManager()->GetMousePoint().x, 30.0f);
    EXPECT_FLOAT_EQ(mGame->GetFrameManager()->GetMousePoint().y, 40.0f);

    const float width = static_cast<float>(mGame->GetWindow()->GetWidth());
    const float height = static_cast<float>(mGame->GetWindow()->GetHeight());
    const math::Vector2 point(30.0f, 40.0f);
    struct Case
    {
        int mode;
        float x, y;
    };
    for (const Case& c :
         {Case{1, width - 40.0f, 30.0f}, Case{3, 40.0f, height - 30.0f}, Case{0, 30.0f, 40.0f}, Case{2, 30.0f, 40.0f}})
    {
        EXPECT_FLOAT_EQ(mGame->OrientPoint(point, c.mode).x, c.x) << c.mode;
        EXPECT_FLOAT_EQ(mGame->OrientPoint(point, c.mode).y, c.y) << c.mode;
    }
}

TEST_F(GameApplicationTest, FontsAreBoundToTheRenderLoadedAndGivenTheirOffset)
{
    test::WriteImageFixture(mFolder, "fonts/page0.png", "picture.png");
    mFolder.WriteFile("fonts/f.fnt", test::MakeFnt({"page0.png"}, {{65, 0, 0, 4, 4, 0, 0, 5}}));
    resource::ResourcePtr font;
    ASSERT_EQ(mGame->GetFont(L"fonts/f", -3.0f, font), 0);
    ASSERT_TRUE(font);
    EXPECT_TRUE(font->IsLoaded());
    EXPECT_FLOAT_EQ(font.GetAs<render::BMFont>()->GetVerticalOffset(), -3.0f);
    EXPECT_NE(font.GetAs<render::BMFont>()->GetPage(0), nullptr);

    resource::ResourcePtr missing;
    EXPECT_NE(mGame->GetFont(L"fonts/none", -2.0f, missing), 0);
    EXPECT_FALSE(missing);
}

TEST_F(GameApplicationTest, ImageLayersArePlacedAtTheirLayoutPosition)
{
    test::WriteImageFixture(mFolder, "pictures/button.png", "picture.png");
    layer::ImageLayer* image = nullptr;
    base::ImageInfo info;
    ASSERT_EQ(mGame->CreateImageLayer(L"pictures/button", nullptr, &image, true, &info), 0);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->GetImage()->GetWidth(), 8u);
    EXPECT_EQ(info.rect.w, 8);
    delete image;

    EXPECT_NE(mGame->CreateImageLayer(L"pictures/none", nullptr, &image, true, nullptr), 0);
    EXPECT_EQ(image, nullptr);
    EXPECT_EQ(mGame->LoadImage(L"pictures/none", nullptr), nullptr);
    EXPECT_TRUE(mLog.Mentions(L"pictures/none cannot be made"));
}

TEST_F(GameApplicationTest, ActivationChangesOfTheWindowReachTheApplication)
{
    framework::GameWindow* window = mGame->GetWindow();
    test::SdlEvents events(window->GetHandle());
    events.Window(SDL_WINDOWEVENT_FOCUS_LOST);
    for (int i = 0; i < 20 && mGame->deactivations == 0; ++i)
        window->Update(0.0f);
    EXPECT_EQ(mGame->deactivations, 1);
    events.Window(SDL_WINDOWEVENT_FOCUS_GAINED);
    for (int i = 0; i < 20 && mGame->activations == 0; ++i)
        window->Update(0.0f);
    EXPECT_EQ(mGame->activations, 1);
}

TEST(GameApplicationDeviceTest, ASwitchWithTheDeviceLostGoesOnDrawingOnceTheDeviceIsBack)
{
    test::TempFolder folder;
    test::CurrentDirectoryGuard guard(folder.Path());
    test::LogCapture log;
    gDraws.clear();
    test::SetApplicationFactory([] { return new TestGame(); });
    auto* game = static_cast<TestGame*>(app::Application::Instance());
    game->realRender = true;
    ASSERT_EQ(game->CreateDisplay(), 0);
    ASSERT_NE(dynamic_cast<render::RenderDX9*>(game->GetRender()), nullptr);
    game->GetMonitorList().Clear();
    game->GetMonitorList().Add(Monitor(1280, 1024));
    game->SetBoard(new NoteBoard("board"));
    ASSERT_EQ(game->DoFrame(0.02f), 0);
    ASSERT_EQ(gDraws.size(), 1u);

    auto* device = static_cast<render::RenderDX9*>(game->GetRender());
    // Both ways with the device lost: the device cannot be reset at the switch itself.
    struct Way
    {
        bool windowed;
        const char* drawn;
        unsigned backBufferWidth;
    };
    for (const Way& way : {Way{true, "board backbuffer", 1366}, Way{false, "board target", 1280}})
    {
        SCOPED_TRACE(way.drawn);
        d3d9::LoseDevice(device->GetDevice());
        game->SwitchScreenMode();
        ASSERT_EQ(game->GetWindow()->IsWindowed(), way.windowed);
        gDraws.clear();
        for (int tick = 0; tick < 50 && gDraws.empty(); ++tick)
            game->GetWindow()->Update(0.02f);
        EXPECT_EQ(gDraws, (Lines{way.drawn})) << "drawn in the new mode once the device is back";
        EXPECT_EQ(test::ReadRenderTarget(*device).width, way.backBufferWidth);
    }
    test::SetApplicationFactory(nullptr);
}

/// A game application before its initialisation, with the data root given on the command line.
class GameApplicationInitTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        test::SetApplicationFactory([] { return new TestGame(); });
        mGame = static_cast<TestGame*>(app::Application::Instance());
        mGame->SetArguments({L"--data_path", mFolder.Path().wstring()});
    }
    void TearDown() override
    {
        test::SetApplicationFactory(nullptr);
        TestGame::failingRender.clear();
    }

    test::TempFolder mFolder;
    test::CurrentDirectoryGuard mGuard{mFolder.Path()};
    test::LogCapture mLog;
    TestGame* mGame = nullptr;
};

TEST_F(GameApplicationInitTest, AFullStartReadsTheGameDocumentAndStartsTheGame)
{
    mFolder.WriteFile("data/game.xml", "<Game><Music><Menu tracks=\"a.ogg\"/></Music></Game>");
    ASSERT_EQ(mGame->Init(), 0);
    EXPECT_EQ(mGame->starts, 1);
    EXPECT_EQ(mGame->GetExitCode(), 0);
    ASSERT_NE(mGame->GetGameDocument().RootElement(), nullptr);
    EXPECT_STREQ(mGame->GetGameDocument().RootElement()->Name(), "Game");
    EXPECT_TRUE(mFolder.Exists("Test maker/Test game/log.html")) << "the user-data folder holds the log";
    EXPECT_EQ(gui::GuiDefaults::GetRender(), mGame->GetRender()) << "the layout factories draw through it";
    base::SingletoneRegistry::DestroyAll();
    EXPECT_EQ(gui::GuiDefaults::GetRender(), nullptr);
}

TEST(GameApplicationDocumentTest, TheGameDocumentAndItsDialogEffects)
{
    struct Case
    {
        const char* name;
        const char* document; // null: no file
        int result;
        const wchar_t* logged;
    };
    const Case cases[] = {
        {"missing", nullptr, 0, L"data/game.xml is missing"},
        {"malformed", "<Game><Music>", 0, L"data/game.xml cannot be parsed"},
        {"noEffects", "<Game><Music/></Game>", 0, nullptr},
        {"effects",
         "<Game><DialogEffects><Data><Anim name=\"fade\" show_anim_data=\"data/scene/in.scn\" "
         "hide_anim_data=\"data/scene/out.scn\"/></Data><Dialogs><Options effects=\"fade\"/></Dialogs>"
         "</DialogEffects></Game>",
         0, nullptr},
        {"unknownEffects", "<Game><DialogEffects><Data><Spin name=\"x\"/></Data></DialogEffects></Game>", 1,
         L"Start-up failed: the dialog effects of data/game.xml cannot be read"},
        {"duplicateDialog",
         "<Game><DialogEffects><Dialogs><A effects=\"x\"/><A effects=\"y\"/></Dialogs></DialogEffects></Game>", 1,
         L"Start-up failed: the dialog effects of data/game.xml cannot be read"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        test::TempFolder folder;
        test::CurrentDirectoryGuard guard(folder.Path());
        test::LogCapture log;
        if (c.document != nullptr)
            folder.WriteFile("data/game.xml", c.document);
        test::SetApplicationFactory([] { return new TestGame(); });
        auto* game = static_cast<TestGame*>(app::Application::Instance());
        game->SetArguments({L"--data_path", folder.Path().wstring()});
        EXPECT_EQ(game->Init(), c.result);
        EXPECT_EQ(game->GetExitCode(), c.result);
        EXPECT_EQ(game->starts, 1 - c.result) << "the game starts after its dialog effects only";
        if (c.logged != nullptr)
        {
            EXPECT_TRUE(log.Mentions(c.logged));
        }
        test::SetApplicationFactory(nullptr);
    }
}

TEST_F(GameApplicationInitTest, AFailingStartIsLoggedAndEndsTheProgramWithOne)
{
    TestGame::failingRender = {"CreateGeomShaderImpl"};
    EXPECT_EQ(mGame->Init(), 1);
    EXPECT_EQ(mGame->GetExitCode(), 1);
    EXPECT_TRUE(mLog.Mentions(L"Start-up failed: the renderer cannot start"));
    EXPECT_EQ(mGame->starts, 0);
    ASSERT_NE(mGame->GetWindow(), nullptr);
    EXPECT_TRUE(mGame->GetWindow()->IsFinishing()) << "the window goes at once";
}

TEST_F(GameApplicationInitTest, ASecondStartHandsOverAndKeepsTheExitCodeZero)
{
    test::RecordingListener listener;
    test::DoublingConverter converter;
    input::InputWin32 input(&listener, &converter);
    app::Window running(&input, false, false, true);
    ASSERT_EQ(running.Create(app::WindowPoint{0, 0}, app::WindowSize{300, 200}, app::WindowSize{294, 171}, true,
                             mGame->GetCaption()),
              0);
    mGame->aheadBytes = std::string(4096, 'x');
    EXPECT_EQ(mGame->Init(), 1);
    EXPECT_EQ(mGame->GetExitCode(), 0);
    EXPECT_TRUE(mLog.Mentions(L"running already"));
    EXPECT_FALSE(mLog.Mentions(L"Start-up failed"));
    // The program ends next: no decoding may run on into its exit.
    EXPECT_FALSE(render::ImageLoader::Instance()->IsDecodingAhead());
}

/// A service made after the application that keeps a texture until the end of the process,
/// as the game's particle atlases and sounds do.
class TextureKeeper : public base::Singletone<TextureKeeper>
{
public:
    std::vector<base::SingletoneBase*> GetDependencies() override { return {resource::ResourceManager::Instance()}; }
    resource::ResourcePtr texture;
};

TEST_F(GameApplicationTest, TexturesStillHeldWhenTheApplicationGoesAreFreedBeforeItsRender)
{
    test::WriteImageFixture(mFolder, "pictures/kept.png", "picture.png");
    resource::ResourcePtr& kept = TextureKeeper::Instance()->texture;
    kept = resource::ResourceManager::Instance()->Get<resource::ResourceTexture>(L"pictures/kept");
    ASSERT_TRUE(kept);
    kept.GetAs<resource::ResourceTexture>()->SetRender(mRender);
    ASSERT_EQ(kept->Load(), OB_OK);
    ASSERT_NE(kept.GetAs<resource::ResourceTexture>()->GetTexture(), nullptr);

    // The application goes first, its render with it; the keeper lets go of its texture later.
    base::SingletoneRegistry::DestroyAll();
    EXPECT_EQ(TextureKeeper::Existing(), nullptr);
}

} // namespace
