#pragma once

#include "Core/Input/Touch.h"
#include "Core/Math/Vector2.h"

namespace input
{

/// Receives the mouse, keyboard and touch events of the window, with positions in game
/// coordinates. Every handler returns 0 when it handled the event without error.
class InputListener
{
public:
    virtual ~InputListener() = default;

    /// A mouse button went down (1 left, 3 right).
    virtual int OnMouseDown(const math::Vector2& position, int button) = 0;
    /// A mouse button went up.
    virtual int OnMouseUp(const math::Vector2& position, int button) = 0;
    /// The second click of a double click (instead of its button-down).
    virtual int OnMouseDoubleClick(const math::Vector2& position, int button) = 0;
    /// The mouse moved with no button held since its button-down.
    virtual int OnMouseMove(const math::Vector2& position) = 0;
    /// The mouse moved while a button is held since its button-down.
    virtual int OnMouseDrag(const math::Vector2& position) = 0;
    /// The wheel turned: delta in units of 120 per notch, positive away from the user.
    virtual int OnMouseWheel(const math::Vector2& position, int delta) = 0;
    /// The mouse left the client area, last seen at position.
    virtual int OnMouseLeave(const math::Vector2& position) = 0;
    /// A key was pressed (engine key code; 0 for a key without one).
    virtual int OnKeyDown(int key) = 0;
    /// A key was released (engine key code).
    virtual int OnKeyUp(int key) = 0;
    /// A character was typed (one UTF-16 unit).
    virtual int OnChar(char16_t character) = 0;
    /// A finger touched the screen.
    virtual int OnTouchBegin(const Touch& touch) = 0;
    /// A finger moved.
    virtual int OnTouchMove(const Touch& touch) = 0;
    /// A finger left the screen.
    virtual int OnTouchEnd(const Touch& touch) = 0;
    /// The system took a touch away.
    virtual int OnTouchCancel(const Touch& touch) = 0;
};

} // namespace input
