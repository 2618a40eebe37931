#include "Platform/Win32/Keyboard.h"
#include "Platform/Win32/Messages.h"
#include "Tests/Support/RecordingWindow.h"
#include "Tests/Support/SdlEvents.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace
{

using test::RecordingWindow;
using test::SdlEvents;

constexpr std::uint32_t kExtended = 1u << 24;
constexpr std::uint32_t kAlt = 1u << 29;
constexpr std::uint32_t kWasDown = 1u << 30;
constexpr std::uint32_t kReleasing = 1u << 31;

class KeyboardTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_NE(mWindow.Handle(), nullptr); }

    /// Takes the next message of the window.
    win32::MSG Take()
    {
        win32::MSG msg{};
        EXPECT_TRUE(win32::PeekMessageW(&msg, mWindow.Handle(), 0, 0, win32::PM_REMOVE));
        return msg;
    }

    static std::array<win32::BYTE, 256> KeyboardState()
    {
        std::array<win32::BYTE, 256> state{};
        EXPECT_TRUE(win32::GetKeyboardState(state.data()));
        return state;
    }

    RecordingWindow mWindow;
    SdlEvents mEvents{mWindow.Handle()};
};

TEST_F(KeyboardTest, KeysBecomeWin32VirtualKeys)
{
    struct Case
    {
        SDL_Scancode scancode;
        SDL_Keycode keycode;
        Uint16 mod;
        win32::WPARAM vk;
        bool extended;
    };
    const Case cases[] = {
        {SDL_SCANCODE_A, SDLK_a, 0, 'A', false},
        {SDL_SCANCODE_Q, SDLK_a, 0, 'A', false}, // a layout whose "a" sits where US has "q"
        {SDL_SCANCODE_A, 0x444, 0, 'A', false},  // a Cyrillic letter: the key's position
        {SDL_SCANCODE_1, '&', 0, '1', false},    // digits by position
        {SDL_SCANCODE_0, SDLK_0, 0, '0', false},
        {SDL_SCANCODE_RETURN, SDLK_RETURN, 0, win32::VK_RETURN, false},
        {SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, 0, win32::VK_RETURN, true},
        {SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE, 0, win32::VK_BACK, false},
        {SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, 0, win32::VK_ESCAPE, false},
        {SDL_SCANCODE_SPACE, SDLK_SPACE, 0, win32::VK_SPACE, false},
        {SDL_SCANCODE_SEMICOLON, SDLK_SEMICOLON, 0, win32::VK_OEM_1, false},
        {SDL_SCANCODE_LEFT, SDLK_LEFT, 0, win32::VK_LEFT, true},
        {SDL_SCANCODE_PAGEDOWN, SDLK_PAGEDOWN, 0, win32::VK_NEXT, true},
        {SDL_SCANCODE_DELETE, SDLK_DELETE, 0, win32::VK_DELETE, true},
        {SDL_SCANCODE_F1, SDLK_F1, 0, win32::VK_F1, false},
        {SDL_SCANCODE_F15, SDLK_F15, 0, win32::VK_F15, false},
        {SDL_SCANCODE_KP_1, SDLK_KP_1, KMOD_NUM, win32::VK_NUMPAD0 + 1, false},
        {SDL_SCANCODE_KP_1, SDLK_KP_1, 0, win32::VK_END, false},
        {SDL_SCANCODE_KP_PERIOD, SDLK_KP_PERIOD, KMOD_NUM, win32::VK_DECIMAL, false},
        {SDL_SCANCODE_KP_DIVIDE, SDLK_KP_DIVIDE, 0, win32::VK_DIVIDE, true},
        {SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, 0, win32::VK_SHIFT, false},
        {SDL_SCANCODE_RCTRL, SDLK_RCTRL, 0, win32::VK_CONTROL, true},
        {SDL_SCANCODE_LGUI, SDLK_LGUI, 0, win32::VK_LWIN, true},
        {SDL_SCANCODE_PRINTSCREEN, SDLK_PRINTSCREEN, 0, win32::VK_SNAPSHOT, true},
    };
    for (const Case& c : cases)
    {
        mEvents.Key(c.scancode, c.keycode, true, false, c.mod);
        mEvents.Key(c.scancode, c.keycode, false, false, c.mod);
        const win32::MSG down = Take();
        const win32::MSG up = Take();
        EXPECT_EQ(down.message, win32::WM_KEYDOWN) << c.scancode;
        EXPECT_EQ(down.wParam, c.vk) << c.scancode;
        const auto data = static_cast<std::uint32_t>(down.lParam);
        EXPECT_EQ((data & kExtended) != 0, c.extended) << c.scancode;
        EXPECT_EQ(data & 0xFFFF, 1u);
        EXPECT_EQ((data >> 16) & 0xFF, static_cast<std::uint32_t>(c.scancode) & 0xFF);
        EXPECT_EQ(up.message, win32::WM_KEYUP);
        EXPECT_EQ(up.wParam, c.vk);
        EXPECT_EQ(static_cast<std::uint32_t>(up.lParam) & (kWasDown | kReleasing), kWasDown | kReleasing);
    }
}

TEST_F(KeyboardTest, AltMakesSystemKeysUnlessCtrlIsHeld)
{
    struct Step
    {
        SDL_Scancode scancode;
        SDL_Keycode keycode;
        bool down;
        win32::UINT message;
        std::uint32_t bits; // of alt, was down, releasing
    };
    const Step steps[] = {
        {SDL_SCANCODE_LALT, SDLK_LALT, true, win32::WM_SYSKEYDOWN, kAlt},
        {SDL_SCANCODE_RETURN, SDLK_RETURN, true, win32::WM_SYSKEYDOWN, kAlt},
        {SDL_SCANCODE_RETURN, SDLK_RETURN, false, win32::WM_SYSKEYUP, kAlt | kWasDown | kReleasing},
        {SDL_SCANCODE_LCTRL, SDLK_LCTRL, true, win32::WM_KEYDOWN, kAlt},
        {SDL_SCANCODE_E, SDLK_e, true, win32::WM_KEYDOWN, kAlt},
        {SDL_SCANCODE_E, SDLK_e, false, win32::WM_KEYUP, kAlt | kWasDown | kReleasing},
        {SDL_SCANCODE_LCTRL, SDLK_LCTRL, false, win32::WM_SYSKEYUP, kAlt | kWasDown | kReleasing},
        {SDL_SCANCODE_LALT, SDLK_LALT, false, win32::WM_SYSKEYUP, kWasDown | kReleasing},
        {SDL_SCANCODE_F10, SDLK_F10, true, win32::WM_SYSKEYDOWN, 0},
        {SDL_SCANCODE_F10, SDLK_F10, false, win32::WM_SYSKEYUP, kWasDown | kReleasing},
    };
    for (const Step& step : steps)
    {
        mEvents.Key(step.scancode, step.keycode, step.down);
        const win32::MSG msg = Take();
        EXPECT_EQ(msg.message, step.message) << step.scancode << " " << step.down;
        EXPECT_EQ(static_cast<std::uint32_t>(msg.lParam) & (kAlt | kWasDown | kReleasing), step.bits)
            << step.scancode << " " << step.down;
    }
}

TEST_F(KeyboardTest, AutoRepeatMarksTheKeyAsDownBefore)
{
    mEvents.Key(SDL_SCANCODE_B, SDLK_b, true);
    mEvents.Key(SDL_SCANCODE_B, SDLK_b, true, true);
    mEvents.Key(SDL_SCANCODE_B, SDLK_b, false);
    EXPECT_EQ(static_cast<std::uint32_t>(Take().lParam) & kWasDown, 0u);
    EXPECT_EQ(static_cast<std::uint32_t>(Take().lParam) & kWasDown, kWasDown);
    EXPECT_EQ(Take().message, win32::WM_KEYUP);
}

TEST_F(KeyboardTest, KeyboardStateFollowsTheMessagesTaken)
{
    mEvents.Key(SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, true);
    mEvents.Key(SDL_SCANCODE_RSHIFT, SDLK_RSHIFT, true);
    mEvents.Key(SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, false);
    mEvents.Button(SDL_BUTTON_RIGHT, true, 1, 1);
    // Nothing taken yet: nothing down.
    win32::MSG msg;
    ASSERT_TRUE(win32::PeekMessageW(&msg, nullptr, 0, 0, win32::PM_NOREMOVE));
    EXPECT_EQ(KeyboardState()[win32::VK_SHIFT], 0);

    Take();
    auto state = KeyboardState();
    EXPECT_EQ(state[win32::VK_SHIFT], 0x80);
    EXPECT_EQ(state[win32::VK_LSHIFT], 0x80);
    EXPECT_EQ(state[win32::VK_RSHIFT], 0);
    Take();
    Take();
    state = KeyboardState();
    EXPECT_EQ(state[win32::VK_LSHIFT], 0);
    EXPECT_EQ(state[win32::VK_SHIFT], 0x80) << "the right Shift is still held";
    EXPECT_EQ(state[win32::VK_RBUTTON], 0);
    Take();
    EXPECT_EQ(KeyboardState()[win32::VK_RBUTTON], 0x80);

    mEvents.Key(SDL_SCANCODE_RSHIFT, SDLK_RSHIFT, false);
    mEvents.Button(SDL_BUTTON_RIGHT, false, 1, 1);
    RecordingWindow::PumpAll();
    state = KeyboardState();
    EXPECT_EQ(state[win32::VK_SHIFT], 0);
    EXPECT_EQ(state[win32::VK_RBUTTON], 0);
    EXPECT_FALSE(win32::GetKeyboardState(nullptr));
}

TEST_F(KeyboardTest, KeysTypeTheTextTheLayoutGaveThem)
{
    wchar_t typed[4] = {};
    // A dead key types nothing; the letter after it types the composed character.
    mEvents.Key(SDL_SCANCODE_APOSTROPHE, SDLK_QUOTE, true);
    mEvents.Key(SDL_SCANCODE_E, SDLK_e, true);
    mEvents.Text("\xC3\xA9");
    mEvents.Key(SDL_SCANCODE_F, SDLK_f, true);
    mEvents.Text("F");
    const auto keyState = KeyboardState();
    win32::MSG msg = Take();
    EXPECT_EQ(win32::ToUnicode(static_cast<win32::UINT>(msg.wParam), 0, keyState.data(), typed, 4, 0), 0);
    msg = Take();
    ASSERT_EQ(win32::ToUnicode('E', 0, keyState.data(), typed, 4, 0), 1);
    EXPECT_EQ(typed[0], L'\u00E9');
    // TranslateMessage puts the character ahead of the next key.
    EXPECT_TRUE(win32::TranslateMessage(&msg));
    EXPECT_TRUE(win32::TranslateMessage(&msg)) << "a second call adds nothing";
    const win32::MSG character = Take();
    EXPECT_EQ(character.message, win32::WM_CHAR);
    EXPECT_EQ(character.wParam, static_cast<win32::WPARAM>(L'\u00E9'));
    EXPECT_EQ(Take().wParam, static_cast<win32::WPARAM>('F'));
    EXPECT_EQ(win32::ToUnicode('F', 0, keyState.data(), typed, 4, 0), 1);
    EXPECT_EQ(typed[0], L'F');
    EXPECT_EQ(win32::ToUnicode('E', 0, keyState.data(), typed, 4, 0), 0) << "only the last key-down's text";
    for (SDL_Scancode key : {SDL_SCANCODE_APOSTROPHE, SDL_SCANCODE_E, SDL_SCANCODE_F})
        mEvents.Key(key, 0, false);
    RecordingWindow::PumpAll();
}

TEST_F(KeyboardTest, ControlKeysTypeControlCharacters)
{
    std::array<win32::BYTE, 256> state{};
    wchar_t typed[1] = {};
    const struct
    {
        win32::UINT vk;
        bool ctrl;
        bool alt;
        int count;
        wchar_t character;
    } cases[] = {
        {win32::VK_BACK, false, false, 1, L'\b'},
        {win32::VK_RETURN, false, false, 1, L'\r'},
        {win32::VK_ESCAPE, false, false, 1, 27},
        {win32::VK_TAB, false, false, 1, L'\t'},
        {'A', true, false, 1, 1},
        {'Z', true, false, 1, 26},
        {'A', false, false, 0, 0},
        {win32::VK_RETURN, false, true, 0, 0},
        {win32::VK_F1, false, false, 0, 0},
    };
    for (const auto& c : cases)
    {
        state[win32::VK_CONTROL] = c.ctrl ? 0x80 : 0;
        state[win32::VK_MENU] = c.alt ? 0x80 : 0;
        typed[0] = 0;
        EXPECT_EQ(win32::ToUnicode(c.vk, 0, state.data(), typed, 1, 0), c.count) << c.vk;
        EXPECT_EQ(typed[0], c.character) << c.vk;
    }
}

} // namespace
