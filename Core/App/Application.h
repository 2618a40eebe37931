#pragma once

#include "Core/App/Win32/ApplicationWin32.h"
#include "Core/Base/Singletone.h"

#include <vector>

namespace app
{

class Application;

/// Creates the program's application object; supplied by the game.
Application* CreateApplication();

/// The one process-wide application: owns the arguments and folders, runs the main loop on
/// the main thread and is the root task of the task tree. Created through CreateApplication
/// on first use of Instance() and deleted at exit by the singleton registry.
class Application : public base::Singletone<Application>, public ApplicationWin32
{
public:
    /// Creates the application task (never deleted when done, keeps its parent alive, locked)
    /// and registers it as a singleton.
    Application(bool autoFinish, bool quitWhenNoThreads);
    /// Puts the layout scale back to 1.
    ~Application() override;

    /// Creates the instance through the game's factory.
    static Application* CreateInstance() { return CreateApplication(); }

    /// Pre-initialisation (ApplicationWin32::Init): 0 on success, 1 on failure.
    virtual int InitPlatform();

    /// Initialisation before the main loop; the default forwards to OnInit.
    virtual int Init();

    /// One frame of the application task: pumps one message, drops finished threads and
    /// marks the application done when no thread is left.
    int Update(float dt) override;

    /// Finishes every registered thread; the application's done flag stays as it is.
    void OnFinish() override;

    /// Adds a thread to the registered threads (not owned).
    void RegisterThread(Thread* thread);

    /// Horizontal content scale (1).
    float GetContentScaleX() const { return mContentScaleX; }

    /// Vertical content scale (1).
    float GetContentScaleY() const { return mContentScaleY; }

    /// The code the process ends with.
    int GetExitCode() const { return mExitCode; }

protected:
    /// Sets the code the process ends with (a failed initialisation ends it with 1).
    void SetExitCode(int code) { mExitCode = code; }

private:
    std::vector<Thread*> mThreads;
    float mContentScaleX = 1.0f;
    float mContentScaleY = 1.0f;
    int mExitCode = 0;
    bool mQuitWhenNoThreads;
};

} // namespace app
