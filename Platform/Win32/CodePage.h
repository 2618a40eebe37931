#pragma once

#include "Platform/Win32/Types.h"

namespace win32
{

constexpr UINT CP_ACP = 0;      ///< the ANSI code page: UTF-8 on this platform
constexpr UINT CP_OEMCP = 1;    ///< the OEM code page: UTF-8 on this platform
constexpr UINT CP_UTF8 = 65001; ///< UTF-8

/// Decodes count bytes of src (count -1: up to and including its NUL) from the code page into
/// dst. With dstSize 0 it returns the characters needed. Invalid UTF-8 decodes to U+FFFD.
/// Returns 0 when dst is too small, for an unknown code page and for invalid arguments (null
/// src, count 0 or below -1); the last error is left as it was.
int MultiByteToWideChar(UINT codePage, DWORD flags, LPCSTR src, int count, LPWSTR dst, int dstSize);

/// Encodes count characters of src (count -1: up to and including its NUL) into dst in the code
/// page. With dstSize 0 it returns the bytes needed. A character that UTF-8 cannot represent
/// (a surrogate, a value above U+10FFFF) becomes defaultChar's first byte when defaultChar is
/// given (a NUL for an empty string), else U+FFFD; usedDefault, when given, tells whether that
/// happened. Returns 0 when dst is too small, and fails as MultiByteToWideChar does on an
/// unknown code page or invalid arguments.
int WideCharToMultiByte(UINT codePage, DWORD flags, LPCWSTR src, int count, LPSTR dst, int dstSize, LPCSTR defaultChar,
                        BOOL* usedDefault);

/// Decodes length bytes of the OEM code page (UTF-8) into dst, which must hold length
/// characters (UTF-8 never needs more); the unused rest of those characters is set to NUL.
/// Invalid UTF-8 decodes to U+FFFD. TRUE for valid pointers, else FALSE.
BOOL OemToCharBuffW(LPCSTR src, LPWSTR dst, DWORD length);

/// Encodes length characters into the OEM code page (UTF-8). Unlike a single-byte OEM code
/// page, the result may be longer than the source: dst must hold 4 × length bytes, and the
/// unused rest of them is set to NUL. Unrepresentable characters become U+FFFD. TRUE for valid
/// pointers, else FALSE.
BOOL CharToOemBuffW(LPCWSTR src, LPSTR dst, DWORD length);

} // namespace win32
