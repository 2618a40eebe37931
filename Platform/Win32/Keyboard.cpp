#include "Platform/Win32/Keyboard.h"

#include "Platform/Win32/Error.h"
#include "Platform/Win32/WindowSystem.h"

#include <algorithm>
#include <string>

namespace win32
{

namespace
{

/// The control character a key types where the layout gave no text; 0 for none.
wchar_t ControlCharacter(UINT virtualKey, const BYTE* keyState)
{
    const bool ctrl = keyState != nullptr && (keyState[VK_CONTROL] & 0x80) != 0;
    const bool alt = keyState != nullptr && (keyState[VK_MENU] & 0x80) != 0;
    if (alt)
        return 0;
    switch (virtualKey)
    {
    case VK_BACK:
    case VK_TAB:
    case VK_RETURN:
    case VK_ESCAPE:
        return static_cast<wchar_t>(virtualKey);
    default:
        break;
    }
    if (ctrl && virtualKey >= 'A' && virtualKey <= 'Z')
        return static_cast<wchar_t>(virtualKey - 'A' + 1);
    return 0;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Public operations

BOOL GetKeyboardState(BYTE* state)
{
    if (state == nullptr)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const detail::KeyStates& keys = detail::WindowSystem::Instance().TakenKeys();
    std::copy(keys.begin(), keys.end(), state);
    return TRUE;
}

int ToUnicode(UINT virtualKey, UINT /*scanCode*/, const BYTE* keyState, LPWSTR buffer, int size, UINT /*flags*/)
{
    const detail::LastKeyDown& key = detail::WindowSystem::Instance().LastKey();
    std::wstring text;
    if (key.window != nullptr && key.vk == virtualKey && !key.text.empty())
        text = key.text;
    else if (const wchar_t control = ControlCharacter(virtualKey, keyState); control != 0)
        text.assign(1, control);
    if (buffer != nullptr && size > 0)
        std::copy_n(text.begin(), std::min(text.size(), static_cast<std::size_t>(size)), buffer);
    return static_cast<int>(text.size());
}

} // namespace win32
