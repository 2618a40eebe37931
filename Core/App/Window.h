#pragma once

#include "Core/App/Win32/WindowWin32.h"

namespace app
{

/// The program's window as the engine names it, with its size.
class Window : public WindowWin32
{
public:
    /// A window whose input messages go to input (not owned, required).
    Window(input::InputWin32* input, bool deleteWhenDone, bool autoFinish, bool keepParentAlive)
        : WindowWin32(input, deleteWhenDone, autoFinish, keepParentAlive)
    {
    }

    /// The window's outer width, given at creation or by the last switch.
    virtual int GetWidth() const { return GetWindowSize().width; }

    /// The window's outer height, given at creation or by the last switch.
    virtual int GetHeight() const { return GetWindowSize().height; }
};

} // namespace app
