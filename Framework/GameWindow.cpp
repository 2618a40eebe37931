#include "Framework/GameWindow.h"

#include "Framework/GameApplication.h"

namespace framework
{

// ---------------------------------------------------------------------------------------------
// Construction and destruction

GameWindow::GameWindow(input::InputWin32* input) : app::Window(input, false, false, true)
{
}

// ---------------------------------------------------------------------------------------------
// Public operations

int GameWindow::Update(float dt)
{
    if (int result = app::Window::Update(dt); result != 0)
        return result;
    // A window destroyed in this very update has nothing left to draw into.
    GameApplication* application = GameApplication::GetInstance();
    if (IsDone() || application == nullptr)
        return 0;
    if (!IsScreenModeSwitchRequested())
        return application->DoFrame(application->TakeLoopFrameTime(dt));
    ClearScreenModeSwitchRequest();
    return application->SwitchScreenMode();
}

void GameWindow::OnActivate()
{
    if (GameApplication* application = GameApplication::GetInstance())
        application->OnActivate();
}

void GameWindow::OnDeactivate()
{
    if (GameApplication* application = GameApplication::GetInstance())
        application->OnDeactivate();
}

} // namespace framework
