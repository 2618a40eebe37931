#include "Tests/Support/SdlEvents.h"

#include "Platform/Win32/Window.h"

#include <gtest/gtest.h>

#include <cstring>

namespace test
{

SdlEvents::SdlEvents(win32::HWND window) : mWindowId(SDL_GetWindowID(win32::detail::GetSdlWindow(window)))
{
    EXPECT_NE(mWindowId, 0u) << "no SDL window behind the handle";
}

void SdlEvents::Motion(int x, int y)
{
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.windowID = mWindowId;
    event.motion.x = x;
    event.motion.y = y;
    Push(event);
}

void SdlEvents::Button(Uint8 button, bool down, int x, int y, Uint8 clicks)
{
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.windowID = mWindowId;
    event.button.button = button;
    event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = clicks;
    event.button.x = x;
    event.button.y = y;
    Push(event);
}

void SdlEvents::Wheel(int notches, int x, int y)
{
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    event.wheel.windowID = mWindowId;
    event.wheel.y = notches;
    event.wheel.preciseY = static_cast<float>(notches);
    event.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    event.wheel.mouseX = x;
    event.wheel.mouseY = y;
    Push(event);
}

void SdlEvents::Key(SDL_Scancode scancode, SDL_Keycode keycode, bool down, bool repeat, Uint16 mod)
{
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.windowID = mWindowId;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.repeat = repeat ? 1 : 0;
    event.key.keysym.scancode = scancode;
    event.key.keysym.sym = keycode;
    event.key.keysym.mod = mod;
    Push(event);
}

void SdlEvents::Text(const char* text)
{
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    event.text.windowID = mWindowId;
    std::strncpy(event.text.text, text, sizeof(event.text.text) - 1);
    Push(event);
}

void SdlEvents::Window(Uint8 windowEvent, int data1, int data2)
{
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = mWindowId;
    event.window.event = windowEvent;
    event.window.data1 = data1;
    event.window.data2 = data2;
    Push(event);
}

void SdlEvents::Push(SDL_Event& event)
{
    event.common.timestamp = SDL_GetTicks();
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

} // namespace test
