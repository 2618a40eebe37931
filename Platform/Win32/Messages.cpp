#include "Platform/Win32/Messages.h"

namespace win32
{

// No window exists yet, so nothing is ever queued.

BOOL PeekMessageW(MSG* /*msg*/, HWND /*window*/, UINT /*filterMin*/, UINT /*filterMax*/, UINT /*removeMessage*/)
{
    return FALSE;
}

BOOL TranslateMessage(const MSG* /*msg*/)
{
    return FALSE;
}

LRESULT DispatchMessageW(const MSG* /*msg*/)
{
    return 0;
}

} // namespace win32
