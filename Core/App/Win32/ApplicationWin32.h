#pragma once

#include "Core/App/Thread.h"

#include <string>
#include <vector>

namespace app
{

/// The platform half of the application: the program's module, folders and arguments,
/// pre-initialisation, the log file and the message pump of the main loop.
class ApplicationWin32 : public Thread
{
public:
    /// Creates the task part with the application's options.
    ApplicationWin32(bool deleteWhenDone, bool autoFinish, bool keepParentAlive, bool withLock);

    /// Pre-initialisation: the module handle, the executable's folder, the debugger-output
    /// log and the application-data folder (else the documents folder). Returns 0 on success,
    /// 1 on failure with the reason written to stderr.
    int Init();

    /// Initialisation hook of the platform side; returns 0.
    virtual int OnInit();

    /// Runs the application's Init (its result is ignored), then the main loop on this thread.
    virtual int Run();

    /// Keeps folder as the log folder and adds the HTML log file folder + "log.html" to the log.
    int InitLogFile(const std::wstring& folder);

    /// Takes at most one pending message of the thread and dispatches it. Returns 0.
    int PumpMessage();

    /// The program's own module (an opaque handle).
    void* GetModuleHandle() const { return mModule; }

    /// The application-data folder, "/" separators and exactly one trailing "/".
    const std::wstring& GetAppDataFolder() const { return mAppDataFolder; }

    /// The executable's folder, up to and including its last separator.
    const std::wstring& GetExecutableFolder() const { return mExecutableFolder; }

    /// The folder of "log.html", once InitLogFile ran.
    const std::wstring& GetLogFolder() const { return mLogFolder; }

    /// The command-line arguments without the program name.
    const std::vector<std::wstring>& GetArguments() const { return mArguments; }

    /// Replaces the command-line arguments (the program entry moves them in).
    void SetArguments(std::vector<std::wstring> arguments) { mArguments = std::move(arguments); }

private:
    void* mModule = nullptr;
    std::wstring mAppDataFolder;
    std::wstring mExecutableFolder;
    std::wstring mLogFolder;
    std::vector<std::wstring> mArguments;
};

/// Sets out to the folder of the running executable, up to and including its last "/" or
/// "\"; returns 0, or 1 (out unchanged) when the module path cannot be read.
int GetExecutableFolder(std::wstring& out);

} // namespace app
