#include "Platform/Win32/MessageBox.h"

#include "Platform/Win32/Utf8.h"
#include "Platform/Win32/Video.h"
#include "Platform/Win32/Window.h"

#include <SDL.h>

#include <cstdio>
#include <string>

namespace win32
{

namespace
{

Uint32 MessageBoxFlags(UINT type)
{
    switch (type & 0xF0)
    {
    case MB_ICONERROR:
        return SDL_MESSAGEBOX_ERROR;
    case MB_ICONWARNING:
        return SDL_MESSAGEBOX_WARNING;
    default:
        return SDL_MESSAGEBOX_INFORMATION;
    }
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Public operations

int MessageBoxW(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type)
{
    const std::string title = detail::EncodeUtf8(caption != nullptr ? caption : L"Error");
    const std::string message = detail::EncodeUtf8(text != nullptr ? text : L"");
    if (!detail::Headless() && SDL_ShowSimpleMessageBox(MessageBoxFlags(type), title.c_str(), message.c_str(),
                                                        detail::GetSdlWindow(owner)) == 0)
        return IDOK;
    std::fprintf(stderr, "%s: %s\n", title.c_str(), message.c_str());
    std::fflush(stderr);
    return IDOK;
}

} // namespace win32
