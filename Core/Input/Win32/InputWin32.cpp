#include "Core/Input/Win32/InputWin32.h"

#include "Core/Base/LogSite.h"
#include "Core/Input/CoordConverter.h"
#include "Core/Input/InputListener.h"
#include "Platform/Win32/Keyboard.h"

namespace input
{

namespace
{

/// A run of engine keys mapped to a run of virtual keys.
struct KeyRange
{
    int firstEngineKey;
    int lastEngineKey;
    int firstVirtualKey;
};

constexpr KeyRange kKeyRanges[] = {
    {8, 8, win32::VK_BACK},
    {9, 9, win32::VK_TAB},
    {12, 12, win32::VK_CLEAR},
    {13, 13, win32::VK_RETURN},
    {19, 19, win32::VK_PAUSE},
    {27, 27, win32::VK_ESCAPE},
    {32, 32, win32::VK_SPACE},
    {48, 57, '0'},
    {58, 58, win32::VK_OEM_1},
    {59, 59, win32::VK_OEM_1},
    {97, 122, 'A'},
    {127, 127, win32::VK_DELETE},
    {256, 265, win32::VK_NUMPAD0},
    {266, 266, win32::VK_DECIMAL},
    {267, 267, win32::VK_DIVIDE},
    {268, 268, win32::VK_MULTIPLY},
    {269, 269, win32::VK_SUBTRACT},
    {270, 270, win32::VK_ADD},
    {271, 271, win32::VK_RETURN},
    {273, 273, win32::VK_UP},
    {274, 274, win32::VK_DOWN},
    {275, 275, win32::VK_RIGHT},
    {276, 276, win32::VK_LEFT},
    {277, 277, win32::VK_INSERT},
    {278, 278, win32::VK_HOME},
    {279, 279, win32::VK_END},
    {280, 280, win32::VK_PRIOR},
    {281, 281, win32::VK_NEXT},
    {282, 296, win32::VK_F1},
    {300, 300, win32::VK_NUMLOCK},
    {301, 301, win32::VK_CAPITAL},
    {302, 302, win32::VK_SCROLL},
    {303, 303, win32::VK_RSHIFT},
    {304, 304, win32::VK_LSHIFT},
    {305, 305, win32::VK_RCONTROL},
    {306, 306, win32::VK_LCONTROL},
    {307, 307, win32::VK_LMENU},
    {308, 308, win32::VK_RMENU},
    {311, 311, win32::VK_LWIN},
    {312, 312, win32::VK_RWIN},
    {315, 315, win32::VK_HELP},
    {316, 316, win32::VK_PRINT},
    {317, 317, win32::VK_SNAPSHOT},
};

/// The modifier bit of each side's Shift, Ctrl and Alt key.
struct ModifierBit
{
    int virtualKey;
    int bit;
};

constexpr ModifierBit kModifierBits[] = {
    {win32::VK_LSHIFT, 0x1},    {win32::VK_RSHIFT, 0x2},  {win32::VK_LCONTROL, 0x40},
    {win32::VK_RCONTROL, 0x80}, {win32::VK_LMENU, 0x100}, {win32::VK_RMENU, 0x200},
};

/// A key's next state for whether it is down now.
int NextKeyState(int state, bool down)
{
    if (down)
        return state == InputWin32::KeyPressed || state == InputWin32::KeyHeld ? InputWin32::KeyHeld
                                                                               : InputWin32::KeyPressed;
    return state == InputWin32::KeyHeld ? InputWin32::KeyReleased : InputWin32::KeyUp;
}

/// True when the wide character is one UTF-16 unit (not a surrogate, not beyond U+FFFF).
bool IsOneUtf16Unit(wchar_t character)
{
    const auto value = static_cast<std::uint32_t>(character);
    return value <= 0xFFFF && (value < 0xD800 || value > 0xDFFF);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction and destruction

InputWin32::InputWin32(InputListener* listener, CoordConverter* converter) : mListener(listener), mConverter(converter)
{
    BuildKeyTables();
}

// ---------------------------------------------------------------------------------------------
// Public operations

int InputWin32::Update()
{
    mModifiers = 0;
    if (!win32::GetKeyboardState(mKeyboardState.data()))
        return 1;
    for (std::size_t key = 0; key < mKeyStates.size(); ++key)
        mKeyStates[key] = NextKeyState(mKeyStates[key], (mKeyboardState[key] & 0x80) != 0);
    for (const ModifierBit& modifier : kModifierBits)
    {
        if (mKeyStates[static_cast<std::size_t>(modifier.virtualKey)] == KeyHeld)
            mModifiers |= modifier.bit;
    }
    return 0;
}

int InputWin32::OnMouseMove(const math::Vector2& window)
{
    MoveTo(window);
    for (const int state : mButtonStates)
    {
        if (state == ButtonDown)
            return mListener->OnMouseDrag(mPosition);
    }
    return mListener->OnMouseMove(mPosition);
}

int InputWin32::OnMouseDown(const math::Vector2& window, int button)
{
    return SetButton(window, button, ButtonDown);
}

int InputWin32::OnMouseUp(const math::Vector2& window, int button)
{
    return SetButton(window, button, ButtonUp);
}

int InputWin32::OnMouseDoubleClick(const math::Vector2& window, int button)
{
    return SetButton(window, button, ButtonDoubleClicked);
}

int InputWin32::OnMouseWheel(const math::Vector2& window, int delta)
{
    MoveTo(window);
    return mListener->OnMouseWheel(mPosition, delta);
}

int InputWin32::OnMouseLeave(const math::Vector2& window)
{
    MoveTo(window);
    return mListener->OnMouseLeave(mPosition);
}

int InputWin32::OnKeyDown(std::uintptr_t virtualKey, std::intptr_t keyData)
{
    const int key = static_cast<int>(virtualKey & 0xFF);
    Update();
    int result = 0;
    if (mKeyStates[static_cast<std::size_t>(key)] == KeyPressed)
        result = mListener->OnKeyDown(EngineKeyOf(key));
    wchar_t typed[1] = {};
    const int count = win32::ToUnicode(static_cast<win32::UINT>(key), static_cast<win32::UINT>(keyData),
                                       mKeyboardState.data(), typed, 1, 0);
    // Exactly one character that is one UTF-16 unit, as the listener takes them.
    if (count == 1 && IsOneUtf16Unit(typed[0]))
        mListener->OnChar(static_cast<char16_t>(typed[0]));
    return result;
}

int InputWin32::OnKeyUp(std::uintptr_t virtualKey, std::intptr_t /*keyData*/)
{
    return mListener->OnKeyUp(EngineKeyOf(static_cast<int>(virtualKey & 0xFF)));
}

int InputWin32::EngineKeyOf(int virtualKey) const
{
    if (virtualKey < 0 || virtualKey > 255)
        return 0;
    return mInverseTable[static_cast<std::size_t>(virtualKey)];
}

int InputWin32::VirtualKeyOf(int engineKey) const
{
    if (engineKey < 0 || engineKey >= kEngineKeyCount)
        return 0;
    return mKeyTable[static_cast<std::size_t>(engineKey)];
}

// ---------------------------------------------------------------------------------------------
// Private helpers

void InputWin32::MoveTo(const math::Vector2& window)
{
    mPosition = mConverter->WindowToGame(window);
}

int InputWin32::SetButton(const math::Vector2& window, int button, ButtonState state)
{
    // Only the four buttons the states hold; another number is a caller's mistake.
    if (button < 0 || static_cast<std::size_t>(button) >= mButtonStates.size())
    {
        OB_LOG(L"Mouse button %d is not handled\n", button);
        return 0;
    }
    MoveTo(window);
    mButtonStates[static_cast<std::size_t>(button)] = state;
    switch (state)
    {
    case ButtonDown:
        return mListener->OnMouseDown(mPosition, button);
    case ButtonUp:
        return mListener->OnMouseUp(mPosition, button);
    default:
        return mListener->OnMouseDoubleClick(mPosition, button);
    }
}

void InputWin32::BuildKeyTables()
{
    for (const KeyRange& range : kKeyRanges)
    {
        for (int key = range.firstEngineKey; key <= range.lastEngineKey; ++key)
            mKeyTable[static_cast<std::size_t>(key)] = range.firstVirtualKey + (key - range.firstEngineKey);
    }
    // A virtual key reached by two engine keys keeps the later one; unreached keys stay 0.
    for (int key = 0; key < kEngineKeyCount; ++key)
    {
        const int virtualKey = mKeyTable[static_cast<std::size_t>(key)];
        if (virtualKey != 0)
            mInverseTable[static_cast<std::size_t>(virtualKey)] = key;
    }
}

} // namespace input
