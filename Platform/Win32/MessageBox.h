#pragma once

// Message boxes: SDL's simple message box, or stderr where no display exists.

#include "Platform/Win32/WindowTypes.h"

namespace win32
{

constexpr UINT MB_OK = 0x00;
constexpr UINT MB_ICONERROR = 0x10;
constexpr UINT MB_ICONWARNING = 0x30;
constexpr UINT MB_ICONINFORMATION = 0x40;
constexpr int IDOK = 1;

/// Shows text under caption (null: "Error") with an OK button and waits for it, over the
/// owner window when it exists. Where no display exists (SDL's offscreen or dummy driver, or
/// the box cannot be shown) writes "caption: text" and a line break to stderr instead.
/// Returns IDOK.
int MessageBoxW(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type);

} // namespace win32
