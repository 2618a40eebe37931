#pragma once

// The keyboard: virtual keys in Win32 numbering, the keyboard state and key-to-character
// translation.

#include "Platform/Win32/WindowTypes.h"

namespace win32
{

constexpr BYTE VK_LBUTTON = 0x01;
constexpr BYTE VK_RBUTTON = 0x02;
constexpr BYTE VK_MBUTTON = 0x04;
constexpr BYTE VK_BACK = 0x08;
constexpr BYTE VK_TAB = 0x09;
constexpr BYTE VK_CLEAR = 0x0C;
constexpr BYTE VK_RETURN = 0x0D;
constexpr BYTE VK_SHIFT = 0x10;   ///< either Shift key
constexpr BYTE VK_CONTROL = 0x11; ///< either Ctrl key
constexpr BYTE VK_MENU = 0x12;    ///< either Alt key
constexpr BYTE VK_PAUSE = 0x13;
constexpr BYTE VK_CAPITAL = 0x14;
constexpr BYTE VK_ESCAPE = 0x1B;
constexpr BYTE VK_SPACE = 0x20;
constexpr BYTE VK_PRIOR = 0x21;
constexpr BYTE VK_NEXT = 0x22;
constexpr BYTE VK_END = 0x23;
constexpr BYTE VK_HOME = 0x24;
constexpr BYTE VK_LEFT = 0x25;
constexpr BYTE VK_UP = 0x26;
constexpr BYTE VK_RIGHT = 0x27;
constexpr BYTE VK_DOWN = 0x28;
constexpr BYTE VK_PRINT = 0x2A;
constexpr BYTE VK_SNAPSHOT = 0x2C;
constexpr BYTE VK_INSERT = 0x2D;
constexpr BYTE VK_DELETE = 0x2E;
constexpr BYTE VK_HELP = 0x2F;
// The digit keys are '0'-'9' (0x30-0x39) and the letter keys 'A'-'Z' (0x41-0x5A).
constexpr BYTE VK_LWIN = 0x5B;
constexpr BYTE VK_RWIN = 0x5C;
constexpr BYTE VK_NUMPAD0 = 0x60; ///< VK_NUMPAD0 + n for keypad digit n (Num Lock on)
constexpr BYTE VK_MULTIPLY = 0x6A;
constexpr BYTE VK_ADD = 0x6B;
constexpr BYTE VK_SUBTRACT = 0x6D;
constexpr BYTE VK_DECIMAL = 0x6E;
constexpr BYTE VK_DIVIDE = 0x6F;
constexpr BYTE VK_F1 = 0x70; ///< VK_F1 + n - 1 for Fn, up to F24
constexpr BYTE VK_F4 = 0x73;
constexpr BYTE VK_F10 = 0x79;
constexpr BYTE VK_F15 = 0x7E;
constexpr BYTE VK_NUMLOCK = 0x90;
constexpr BYTE VK_SCROLL = 0x91;
constexpr BYTE VK_LSHIFT = 0xA0;
constexpr BYTE VK_RSHIFT = 0xA1;
constexpr BYTE VK_LCONTROL = 0xA2;
constexpr BYTE VK_RCONTROL = 0xA3;
constexpr BYTE VK_LMENU = 0xA4;
constexpr BYTE VK_RMENU = 0xA5;
constexpr BYTE VK_OEM_1 = 0xBA; ///< the ";:" key of a US layout

/// Copies the state of the 256 virtual keys as of the last message taken from the queue: the
/// top bit (0x80) is set while the key or mouse button is down. FALSE for a null state.
BOOL GetKeyboardState(BYTE* state);

/// The characters that the key typed, for the key-down taken last from the queue: what the
/// system's keyboard layout produced with it (dead keys compose with the next key and type
/// nothing themselves); without such text, Backspace, Tab, Enter and Escape give their control
/// characters and Ctrl with a letter gives 1-26 (keyState's Ctrl and Alt decide). Writes up to
/// size characters into buffer and returns how many the key typed (0: none). The scan code and
/// flags are not used.
int ToUnicode(UINT virtualKey, UINT scanCode, const BYTE* keyState, LPWSTR buffer, int size, UINT flags);

} // namespace win32
