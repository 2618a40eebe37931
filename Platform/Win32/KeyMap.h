#pragma once

// SDL's keys as Win32 virtual keys. Not part of the Win32 surface.

#include "Platform/Win32/Types.h"

#include <SDL_keyboard.h>

namespace win32::detail
{

/// A key in Win32 terms.
struct VirtualKey
{
    BYTE vk = 0;           ///< the key messages' virtual key (Shift, Ctrl and Alt without side); 0: no such key
    BYTE stateKey = 0;     ///< its keyboard-state entry with side (VK_LSHIFT ...), else vk
    bool extended = false; ///< an extended key (right Ctrl and Alt, the navigation block, keypad Enter and /)
};

/// The virtual key of an SDL key: letters follow the layout (the key that types "a" is 'A';
/// keys of non-Latin layouts fall back to their position), digits and the other keys their
/// position on a US keyboard; the keypad gives digits with Num Lock and navigation keys without.
VirtualKey MapKey(const SDL_Keysym& key);

} // namespace win32::detail
