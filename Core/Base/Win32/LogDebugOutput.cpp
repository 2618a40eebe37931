#include "Core/Base/Win32/LogDebugOutput.h"

#include "Platform/Win32/Debug.h"

namespace base
{

void LogDebugOutput::Write(const std::wstring& text)
{
    win32::OutputDebugStringW(text.c_str());
}

} // namespace base
