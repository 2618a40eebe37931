#include "Core/Input/Win32/InputWin32.h"
#include "Core/Base/MainLog.h"
#include "Platform/Win32/Keyboard.h"
#include "Tests/Support/CaptureOutput.h"
#include "Tests/Support/RecordingInput.h"
#include "Tests/Support/RecordingWindow.h"
#include "Tests/Support/SdlEvents.h"
#include "Tests/Support/TestApplication.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

using Calls = std::vector<std::string>;

class InputWin32Test : public ::testing::Test
{
protected:
    void SetUp() override
    {
        test::ResetEngine();
        base::MainLog::Instance()->AddTextOutput(new test::CaptureOutput(mLog));
        mLog->clear();
    }

    void TearDown() override
    {
        // Whatever a test left held is released.
        for (const auto& [scancode, keycode] : mHeld)
            mEvents.Key(scancode, keycode, false);
        test::RecordingWindow::PumpAll();
        test::ResetEngine();
    }

    /// A key goes down or up; its message is taken from the queue and handed to the input as
    /// the window would.
    void Key(SDL_Scancode scancode, SDL_Keycode keycode, bool down, const char* text = nullptr, bool repeat = false)
    {
        mEvents.Key(scancode, keycode, down, repeat);
        if (text != nullptr)
            mEvents.Text(text);
        if (down)
            mHeld.emplace_back(scancode, keycode);
        win32::MSG msg{};
        ASSERT_TRUE(win32::PeekMessageW(&msg, mWindow.Handle(), 0, 0, win32::PM_REMOVE));
        if (msg.message == win32::WM_KEYDOWN || msg.message == win32::WM_SYSKEYDOWN)
            mInput.OnKeyDown(msg.wParam, msg.lParam);
        else
            mInput.OnKeyUp(msg.wParam, msg.lParam);
    }

    std::shared_ptr<std::vector<std::wstring>> mLog = std::make_shared<std::vector<std::wstring>>();
    test::RecordingListener mListener;
    test::DoublingConverter mConverter;
    input::InputWin32 mInput{&mListener, &mConverter};
    test::RecordingWindow mWindow;
    test::SdlEvents mEvents{mWindow.Handle()};
    std::vector<std::pair<SDL_Scancode, SDL_Keycode>> mHeld;
};

TEST_F(InputWin32Test, VirtualKeysMapToEngineKeys)
{
    const struct
    {
        int virtualKey;
        int engineKey;
    } cases[] = {
        {win32::VK_BACK, 8},
        {win32::VK_RETURN, 271},
        {win32::VK_ESCAPE, 27},
        {win32::VK_SPACE, 32},
        {'0', 48},
        {'9', 57},
        {win32::VK_OEM_1, 59},
        {'A', 97},
        {'Z', 122},
        {win32::VK_DELETE, 127},
        {win32::VK_NUMPAD0, 256},
        {win32::VK_NUMPAD0 + 9, 265},
        {win32::VK_DECIMAL, 266},
        {win32::VK_ADD, 270},
        {win32::VK_UP, 273},
        {win32::VK_LEFT, 276},
        {win32::VK_NEXT, 281},
        {win32::VK_F1, 282},
        {win32::VK_F15, 296},
        {win32::VK_NUMLOCK, 300},
        {win32::VK_RSHIFT, 303},
        {win32::VK_LCONTROL, 306},
        {win32::VK_LMENU, 307},
        {win32::VK_RWIN, 312},
        {win32::VK_SNAPSHOT, 317},
        {win32::VK_SHIFT, 0},
        {win32::VK_MENU, 0},
        {win32::VK_F15 + 1, 0},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(mInput.EngineKeyOf(c.virtualKey), c.engineKey) << c.virtualKey;
        mInput.OnKeyUp(static_cast<std::uintptr_t>(c.virtualKey), 0);
        EXPECT_EQ(mListener.Take(), Calls{"keyup " + std::to_string(c.engineKey)}) << c.virtualKey;
    }
    EXPECT_EQ(mInput.VirtualKeyOf(58), win32::VK_OEM_1);
    EXPECT_EQ(mInput.VirtualKeyOf(13), win32::VK_RETURN);
    EXPECT_EQ(mInput.VirtualKeyOf(310), 0);
    EXPECT_EQ(mInput.VirtualKeyOf(324), 0);
}

TEST_F(InputWin32Test, MouseEventsReachTheListenerInGameCoordinates)
{
    mInput.OnMouseMove(math::Vector2(10, 20));
    mInput.OnMouseDown(math::Vector2(10, 20), 1);
    mInput.OnMouseMove(math::Vector2(11, 20));
    mInput.OnMouseUp(math::Vector2(11, 20), 1);
    mInput.OnMouseDoubleClick(math::Vector2(11, 20), 1);
    EXPECT_EQ(mInput.GetButtonState(1), input::InputWin32::ButtonDoubleClicked);
    // After a double click the moves are plain moves until the next button-down.
    mInput.OnMouseMove(math::Vector2(12, 20));
    mInput.OnMouseUp(math::Vector2(12, 20), 1);
    mInput.OnMouseDown(math::Vector2(0, 0), 3);
    mInput.OnMouseMove(math::Vector2(-1, 0));
    mInput.OnMouseUp(math::Vector2(0, 0), 3);
    mInput.OnMouseWheel(math::Vector2(5, 5), -120);
    mInput.OnMouseLeave(math::Vector2(400, 5));
    EXPECT_EQ(mListener.Take(), (Calls{"move (21,42)", "down 1 (21,42)", "drag (23,42)", "up 1 (23,42)",
                                       "double 1 (23,42)", "move (25,42)", "up 1 (25,42)", "down 3 (1,2)",
                                       "drag (-1,2)", "up 3 (1,2)", "wheel -120 (11,12)", "leave (801,12)"}));
    EXPECT_EQ(mInput.GetMousePosition().x, 801.0f);
}

TEST_F(InputWin32Test, UnknownMouseButtonsAreIgnoredWithALogEntry)
{
    mInput.OnMouseDown(math::Vector2(1, 1), 4);
    mInput.OnMouseUp(math::Vector2(1, 1), -1);
    mInput.OnMouseDoubleClick(math::Vector2(1, 1), 1000);
    EXPECT_TRUE(mListener.Take().empty());
    ASSERT_EQ(mLog->size(), 3u);
    EXPECT_EQ((*mLog)[0], L"Mouse button 4 is not handled\n");
    EXPECT_EQ(mInput.GetMousePosition().x, 0.0f) << "the position stays";
}

TEST_F(InputWin32Test, KeysArePressedHeldAndReleasedFrameByFrame)
{
    using State = input::InputWin32::KeyState;
    mEvents.Key(SDL_SCANCODE_A, SDLK_a, true);
    mEvents.Key(SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, true);
    mEvents.Key(SDL_SCANCODE_RCTRL, SDLK_RCTRL, true);
    test::RecordingWindow::PumpAll();
    const std::vector<std::pair<State, int>> frames = {
        {State::KeyPressed, 0}, {State::KeyHeld, 0x1 | 0x80}, {State::KeyHeld, 0x1 | 0x80}};
    for (const auto& [state, modifiers] : frames)
    {
        ASSERT_EQ(mInput.Update(), 0);
        EXPECT_EQ(mInput.GetKeyState('A'), state);
        EXPECT_EQ(mInput.GetModifiers(), modifiers);
    }
    mEvents.Key(SDL_SCANCODE_A, SDLK_a, false);
    mEvents.Key(SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, false);
    mEvents.Key(SDL_SCANCODE_RCTRL, SDLK_RCTRL, false);
    test::RecordingWindow::PumpAll();
    mInput.Update();
    EXPECT_EQ(mInput.GetKeyState('A'), State::KeyReleased);
    EXPECT_EQ(mInput.GetModifiers(), 0);
    mInput.Update();
    EXPECT_EQ(mInput.GetKeyState('A'), State::KeyUp);

    // Pressed and released again before it was held: straight back to up.
    mEvents.Key(SDL_SCANCODE_B, SDLK_b, true);
    test::RecordingWindow::PumpAll();
    mInput.Update();
    mEvents.Key(SDL_SCANCODE_B, SDLK_b, false);
    test::RecordingWindow::PumpAll();
    mInput.Update();
    EXPECT_EQ(mInput.GetKeyState('B'), State::KeyUp);
}

TEST_F(InputWin32Test, KeyDownSendsOneKeyEventAndACharacterPerRepeat)
{
    Key(SDL_SCANCODE_A, SDLK_a, true, "a");
    Key(SDL_SCANCODE_A, SDLK_a, true, "a", true);
    mInput.Update();
    Key(SDL_SCANCODE_A, SDLK_a, true, "a", true);
    Key(SDL_SCANCODE_A, SDLK_a, false);
    EXPECT_EQ(mListener.Take(), (Calls{"key 97", "char 97", "char 97", "char 97", "keyup 97"}));

    // Shifted and national letters arrive as typed; keys without an engine code are key 0.
    Key(SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, true);
    Key(SDL_SCANCODE_E, SDLK_e, true, "\xC3\x89");
    Key(SDL_SCANCODE_APPLICATION, SDLK_APPLICATION, true);
    Key(SDL_SCANCODE_RETURN, SDLK_RETURN, true);
    EXPECT_EQ(mListener.Take(), (Calls{"key 0", "key 101", "char 201", "key 0", "key 271", "char 13"}));

    // A character beyond one UTF-16 unit is not passed on.
    Key(SDL_SCANCODE_G, SDLK_g, true, "\xF0\x9F\x98\x80");
    EXPECT_EQ(mListener.Take(), Calls{"key 103"});
}

TEST_F(InputWin32Test, HoldingTheRightButtonWritesNothingToTheLog)
{
    mEvents.Button(SDL_BUTTON_RIGHT, true, 5, 5);
    test::RecordingWindow::PumpAll();
    for (int frame = 0; frame < 3; ++frame)
        mInput.Update();
    mEvents.Button(SDL_BUTTON_RIGHT, false, 5, 5);
    test::RecordingWindow::PumpAll();
    EXPECT_EQ(mInput.GetKeyState(win32::VK_RBUTTON), input::InputWin32::KeyHeld);
    EXPECT_TRUE(mLog->empty());
}

} // namespace
