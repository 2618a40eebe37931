#pragma once

#include "Core/Math/Vector2.h"

#include <array>
#include <cstdint>

namespace input
{

class InputListener;
class CoordConverter;

/// The keyboard and mouse of the window: turns the window's input messages into listener
/// calls with positions in game coordinates, keeps the state of four mouse buttons and of the
/// 256 virtual keys, and translates virtual keys into engine key codes and characters.
class InputWin32
{
public:
    /// States of a key, advanced once per frame by Update.
    enum KeyState
    {
        KeyUp = 0,
        KeyPressed = 1, ///< went down since the last update
        KeyHeld = 2,
        KeyReleased = 3, ///< went up since the last update
    };

    /// States of a mouse button.
    enum ButtonState
    {
        ButtonUp = 0,
        ButtonDown = 1,
        ButtonDoubleClicked = 4,
    };

    /// Number of engine key codes.
    static constexpr int kEngineKeyCount = 324;

    /// Input for a listener (not owned) through a converter (not owned); nothing is held.
    InputWin32(InputListener* listener, CoordConverter* converter);

    /// The per-frame key poll: reads the keyboard state and advances every key's state.
    /// Returns 1 when the keyboard state cannot be read (states unchanged), else 0.
    int Update();

    /// The mouse moved to a client point: a drag while a button is down, else a move.
    int OnMouseMove(const math::Vector2& window);

    /// A button went down at a client point (1 left, 3 right; others are ignored with a log entry).
    int OnMouseDown(const math::Vector2& window, int button);

    /// A button went up at a client point.
    int OnMouseUp(const math::Vector2& window, int button);

    /// The second click of a double click at a client point.
    int OnMouseDoubleClick(const math::Vector2& window, int button);

    /// The wheel turned by delta (120 per notch) with the mouse at a client point.
    int OnMouseWheel(const math::Vector2& window, int delta);

    /// The mouse left the client area, last at a client point.
    int OnMouseLeave(const math::Vector2& window);

    /// A key-down message (virtual key, key data): a key-down event for its first press and a
    /// character for each character it typed.
    int OnKeyDown(std::uintptr_t virtualKey, std::intptr_t keyData);

    /// A key-up message: a key-up event.
    int OnKeyUp(std::uintptr_t virtualKey, std::intptr_t keyData);

    /// The state of a virtual key (KeyState).
    int GetKeyState(int virtualKey) const { return mKeyStates[static_cast<std::size_t>(virtualKey & 0xFF)]; }

    /// The state of a mouse button 0-3 (ButtonState).
    int GetButtonState(int button) const { return mButtonStates[static_cast<std::size_t>(button & 3)]; }

    /// The held modifiers: left Shift 0x1, right Shift 0x2, left Ctrl 0x40, right Ctrl 0x80,
    /// left Alt 0x100, right Alt 0x200.
    int GetModifiers() const { return mModifiers; }

    /// The last mouse position, in game coordinates.
    const math::Vector2& GetMousePosition() const { return mPosition; }

    /// The engine key code of a virtual key (0 for none).
    int EngineKeyOf(int virtualKey) const;

    /// The virtual key of an engine key code (0 for none).
    int VirtualKeyOf(int engineKey) const;

private:
    /// Converts a client point into the last mouse position.
    void MoveTo(const math::Vector2& window);

    /// A button's state changes at a client point, and the listener hears of it; a button
    /// number the states cannot hold is logged and ignored.
    int SetButton(const math::Vector2& window, int button, ButtonState state);

    /// Fills the engine key table and its inverse.
    void BuildKeyTables();

    InputListener* mListener;
    CoordConverter* mConverter;
    math::Vector2 mPosition;
    std::array<int, 4> mButtonStates{};
    std::array<int, 256> mKeyStates{};
    std::array<std::uint8_t, 256> mKeyboardState{};
    std::array<int, kEngineKeyCount> mKeyTable{};
    std::array<int, kEngineKeyCount> mInverseTable{};
    int mModifiers = 0;
};

} // namespace input
