#include "Platform/Win32/KeyMap.h"

#include "Platform/Win32/Keyboard.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace win32::detail
{

namespace
{

// Keys of a US keyboard that the engine never names; their virtual keys are Win32's.
constexpr BYTE kVkApps = 0x5D;
constexpr BYTE kVkOemPlus = 0xBB;
constexpr BYTE kVkOemComma = 0xBC;
constexpr BYTE kVkOemMinus = 0xBD;
constexpr BYTE kVkOemPeriod = 0xBE;
constexpr BYTE kVkOem2 = 0xBF;
constexpr BYTE kVkOem3 = 0xC0;
constexpr BYTE kVkOem4 = 0xDB;
constexpr BYTE kVkOem5 = 0xDC;
constexpr BYTE kVkOem6 = 0xDD;
constexpr BYTE kVkOem7 = 0xDE;
constexpr BYTE kVkOem102 = 0xE2;

struct KeyEntry
{
    SDL_Scancode scancode;
    BYTE vk;
    BYTE stateKey;
    bool extended;
};

// Every key whose virtual key does not depend on the layout or on Num Lock.
constexpr KeyEntry kKeys[] = {
    {SDL_SCANCODE_BACKSPACE, VK_BACK, VK_BACK, false},
    {SDL_SCANCODE_TAB, VK_TAB, VK_TAB, false},
    {SDL_SCANCODE_CLEAR, VK_CLEAR, VK_CLEAR, false},
    {SDL_SCANCODE_RETURN, VK_RETURN, VK_RETURN, false},
    {SDL_SCANCODE_KP_ENTER, VK_RETURN, VK_RETURN, true},
    {SDL_SCANCODE_LSHIFT, VK_SHIFT, VK_LSHIFT, false},
    {SDL_SCANCODE_RSHIFT, VK_SHIFT, VK_RSHIFT, false},
    {SDL_SCANCODE_LCTRL, VK_CONTROL, VK_LCONTROL, false},
    {SDL_SCANCODE_RCTRL, VK_CONTROL, VK_RCONTROL, true},
    {SDL_SCANCODE_LALT, VK_MENU, VK_LMENU, false},
    {SDL_SCANCODE_RALT, VK_MENU, VK_RMENU, true},
    {SDL_SCANCODE_PAUSE, VK_PAUSE, VK_PAUSE, false},
    {SDL_SCANCODE_CAPSLOCK, VK_CAPITAL, VK_CAPITAL, false},
    {SDL_SCANCODE_ESCAPE, VK_ESCAPE, VK_ESCAPE, false},
    {SDL_SCANCODE_SPACE, VK_SPACE, VK_SPACE, false},
    {SDL_SCANCODE_PAGEUP, VK_PRIOR, VK_PRIOR, true},
    {SDL_SCANCODE_PAGEDOWN, VK_NEXT, VK_NEXT, true},
    {SDL_SCANCODE_END, VK_END, VK_END, true},
    {SDL_SCANCODE_HOME, VK_HOME, VK_HOME, true},
    {SDL_SCANCODE_LEFT, VK_LEFT, VK_LEFT, true},
    {SDL_SCANCODE_UP, VK_UP, VK_UP, true},
    {SDL_SCANCODE_RIGHT, VK_RIGHT, VK_RIGHT, true},
    {SDL_SCANCODE_DOWN, VK_DOWN, VK_DOWN, true},
    {SDL_SCANCODE_PRINTSCREEN, VK_SNAPSHOT, VK_SNAPSHOT, true},
    {SDL_SCANCODE_INSERT, VK_INSERT, VK_INSERT, true},
    {SDL_SCANCODE_DELETE, VK_DELETE, VK_DELETE, true},
    {SDL_SCANCODE_HELP, VK_HELP, VK_HELP, false},
    {SDL_SCANCODE_LGUI, VK_LWIN, VK_LWIN, true},
    {SDL_SCANCODE_RGUI, VK_RWIN, VK_RWIN, true},
    {SDL_SCANCODE_APPLICATION, kVkApps, kVkApps, true},
    {SDL_SCANCODE_KP_MULTIPLY, VK_MULTIPLY, VK_MULTIPLY, false},
    {SDL_SCANCODE_KP_PLUS, VK_ADD, VK_ADD, false},
    {SDL_SCANCODE_KP_MINUS, VK_SUBTRACT, VK_SUBTRACT, false},
    {SDL_SCANCODE_KP_DIVIDE, VK_DIVIDE, VK_DIVIDE, true},
    {SDL_SCANCODE_NUMLOCKCLEAR, VK_NUMLOCK, VK_NUMLOCK, true},
    {SDL_SCANCODE_SCROLLLOCK, VK_SCROLL, VK_SCROLL, false},
    {SDL_SCANCODE_SEMICOLON, VK_OEM_1, VK_OEM_1, false},
    {SDL_SCANCODE_EQUALS, kVkOemPlus, kVkOemPlus, false},
    {SDL_SCANCODE_COMMA, kVkOemComma, kVkOemComma, false},
    {SDL_SCANCODE_MINUS, kVkOemMinus, kVkOemMinus, false},
    {SDL_SCANCODE_PERIOD, kVkOemPeriod, kVkOemPeriod, false},
    {SDL_SCANCODE_SLASH, kVkOem2, kVkOem2, false},
    {SDL_SCANCODE_GRAVE, kVkOem3, kVkOem3, false},
    {SDL_SCANCODE_LEFTBRACKET, kVkOem4, kVkOem4, false},
    {SDL_SCANCODE_BACKSLASH, kVkOem5, kVkOem5, false},
    {SDL_SCANCODE_RIGHTBRACKET, kVkOem6, kVkOem6, false},
    {SDL_SCANCODE_APOSTROPHE, kVkOem7, kVkOem7, false},
    {SDL_SCANCODE_NONUSBACKSLASH, kVkOem102, kVkOem102, false},
};

// The keypad's digit keys and its point, in SDL's order: KP_1 ... KP_9, KP_0, KP_PERIOD.
// Without Num Lock they are the navigation keys printed below the digits (5 is Clear).
constexpr std::array<BYTE, 11> kKeypadWithNumLock = {
    VK_NUMPAD0 + 1, VK_NUMPAD0 + 2, VK_NUMPAD0 + 3, VK_NUMPAD0 + 4, VK_NUMPAD0 + 5, VK_NUMPAD0 + 6,
    VK_NUMPAD0 + 7, VK_NUMPAD0 + 8, VK_NUMPAD0 + 9, VK_NUMPAD0,     VK_DECIMAL,
};
constexpr std::array<BYTE, 11> kKeypadWithoutNumLock = {
    VK_END, VK_DOWN, VK_NEXT, VK_LEFT, VK_CLEAR, VK_RIGHT, VK_HOME, VK_UP, VK_PRIOR, VK_INSERT, VK_DELETE,
};

VirtualKey Plain(BYTE vk)
{
    return VirtualKey{vk, vk, false};
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Public operations

VirtualKey MapKey(const SDL_Keysym& key)
{
    const SDL_Scancode code = key.scancode;
    if (key.sym >= SDLK_a && key.sym <= SDLK_z)
        return Plain(static_cast<BYTE>('A' + (key.sym - SDLK_a)));
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z)
        return Plain(static_cast<BYTE>('A' + (code - SDL_SCANCODE_A)));
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9)
        return Plain(static_cast<BYTE>('1' + (code - SDL_SCANCODE_1)));
    if (code == SDL_SCANCODE_0)
        return Plain('0');
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12)
        return Plain(static_cast<BYTE>(VK_F1 + (code - SDL_SCANCODE_F1)));
    if (code >= SDL_SCANCODE_F13 && code <= SDL_SCANCODE_F24)
        return Plain(static_cast<BYTE>(VK_F1 + 12 + (code - SDL_SCANCODE_F13)));
    if (code >= SDL_SCANCODE_KP_1 && code <= SDL_SCANCODE_KP_PERIOD)
    {
        const auto index = static_cast<std::size_t>(code - SDL_SCANCODE_KP_1);
        if ((key.mod & KMOD_NUM) != 0)
            return Plain(kKeypadWithNumLock[index]);
        // The navigation keys of the keypad are not extended keys.
        return Plain(kKeypadWithoutNumLock[index]);
    }
    const auto* entry = std::find_if(std::begin(kKeys), std::end(kKeys),
                                     [code](const KeyEntry& candidate) { return candidate.scancode == code; });
    if (entry == std::end(kKeys))
        return VirtualKey{};
    return VirtualKey{entry->vk, entry->stateKey, entry->extended};
}

} // namespace win32::detail
