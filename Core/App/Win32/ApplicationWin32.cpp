#include "Core/App/Win32/ApplicationWin32.h"

#include "Core/App/Application.h"
#include "Core/Base/LogSite.h"
#include "Core/Base/LogUtf8File.h"
#include "Core/Base/Win32/LogDebugOutput.h"
#include "Core/File/Path.h"
#include "Platform/Win32/Error.h"
#include "Platform/Win32/Messages.h"
#include "Platform/Win32/Module.h"
#include "Platform/Win32/Shell.h"

#include <cstdio>

namespace app
{

namespace
{

/// Start-up failures happen before any log file exists: the reason goes to stderr.
void ReportStartupFailure(const char* reason)
{
    std::fprintf(stderr, "Start-up failed: %s\n", reason);
    std::fflush(stderr);
}

/// Asks the shell for a folder; true with the normalised path on success.
bool QueryFolder(int csidl, std::wstring& out, win32::HRESULT& result)
{
    win32::WCHAR path[win32::MAX_PATH] = {};
    result = win32::SHGetFolderPathW(nullptr, csidl, nullptr, 0, path);
    if (result != win32::S_OK)
        return false;
    out = file::NormalizePath(path);
    return true;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction and destruction

ApplicationWin32::ApplicationWin32(bool deleteWhenDone, bool autoFinish, bool keepParentAlive, bool withLock)
    : Thread(deleteWhenDone, autoFinish, keepParentAlive, withLock)
{
}

// ---------------------------------------------------------------------------------------------
// Public operations

int ApplicationWin32::Init()
{
    mModule = win32::GetModuleHandleA(nullptr);
    if (app::GetExecutableFolder(mExecutableFolder) != 0)
    {
        ReportStartupFailure("the executable's path cannot be read");
        return 1;
    }
    base::MainLog::Instance()->AddTextOutput(new base::LogDebugOutput());

    win32::HRESULT result = win32::S_OK;
    if (QueryFolder(win32::CSIDL_APPDATA, mAppDataFolder, result))
        return 0;
    // Only a missing application-data folder falls back to the documents folder.
    if (result == win32::E_FAIL && QueryFolder(win32::CSIDL_PERSONAL, mAppDataFolder, result))
        return 0;
    ReportStartupFailure("neither the application-data folder ($XDG_DATA_HOME or $HOME/.local/share) "
                         "nor the documents folder ($HOME) is available");
    return 1;
}

int ApplicationWin32::OnInit()
{
    return 0;
}

int ApplicationWin32::Run()
{
    Application::Instance()->Init();
    return Execute();
}

int ApplicationWin32::InitLogFile(const std::wstring& folder)
{
    mLogFolder = folder;
    const std::wstring path = folder + L"log.html";
    OB_LOG(L"%s(0): Html log file\n", path);
    base::MainLog::Instance()->AddHtmlOutput(new base::LogUtf8File(path));
    return 0;
}

int ApplicationWin32::PumpMessage()
{
    win32::MSG message{};
    if (win32::PeekMessageW(&message, nullptr, 0, 0, win32::PM_REMOVE))
    {
        win32::TranslateMessage(&message);
        win32::DispatchMessageW(&message);
    }
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Free functions

int GetExecutableFolder(std::wstring& out)
{
    // Paths on this platform may be far longer than MAX_PATH.
    constexpr win32::DWORD kPathCapacity = 4096;
    std::wstring path(kPathCapacity, L'\0');
    win32::SetLastError(0);
    const win32::DWORD length = win32::GetModuleFileNameW(win32::GetModuleHandleW(nullptr), path.data(), kPathCapacity);
    if (win32::GetLastError() != 0)
        return 1;
    path.resize(length);
    out = file::GetDirectory(path);
    return 0;
}

} // namespace app
