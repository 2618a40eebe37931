#pragma once

#include "Core/App/Window.h"

namespace framework
{

/// The program's window as the game framework drives it: the application's only child task,
/// which every tick handles one message of its own and then runs the application's frame, or
/// the screen-mode switch when Alt+Enter asked for one. Activation changes go to the
/// application.
class GameWindow : public app::Window
{
public:
    /// A window whose input messages go to input (not owned); kept when done, never finishing by
    /// itself, keeping the application alive.
    explicit GameWindow(input::InputWin32* input);

    /// One message of this window, then the application's frame, or instead its screen-mode
    /// switch when one was asked for. Once the native window is gone nothing more runs. Returns
    /// the first error.
    int Update(float dt) override;

    /// Tells the application that it is active again.
    void OnActivate() override;

    /// Tells the application that it lost the focus.
    void OnDeactivate() override;
};

} // namespace framework
