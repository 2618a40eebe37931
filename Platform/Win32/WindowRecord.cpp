#include "Platform/Win32/WindowRecord.h"

#include "Platform/Win32/Window.h"

namespace win32::detail
{

namespace
{

// The frame that a captioned window has around its client area.
constexpr LONG kFrame = 3;
constexpr LONG kCaption = 23;

} // namespace

// ---------------------------------------------------------------------------------------------
// Free functions

bool HasCaption(DWORD style)
{
    return (style & WS_CAPTION) == WS_CAPTION;
}

RECT OuterFromClient(DWORD style, RECT client)
{
    if (!HasCaption(style))
        return client;
    return RECT{client.left - kFrame, client.top - kFrame - kCaption, client.right + kFrame, client.bottom + kFrame};
}

RECT ClientFromOuter(DWORD style, RECT outer)
{
    if (!HasCaption(style))
        return outer;
    return RECT{outer.left + kFrame, outer.top + kFrame + kCaption, outer.right - kFrame, outer.bottom - kFrame};
}

} // namespace win32::detail
