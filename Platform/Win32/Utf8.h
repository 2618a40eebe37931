#pragma once

// UTF-8 conversions shared by the stand-in's calls. Not part of the Win32 surface: the engine
// converts through the code-page calls.

#include <string>
#include <string_view>

namespace win32::detail
{

/// Decodes UTF-8 into wide characters; every invalid or cut-off sequence becomes one U+FFFD.
std::wstring DecodeUtf8(std::string_view bytes);

/// True when UTF-8 can carry the character: no surrogate, nothing above U+10FFFF, nothing negative.
bool IsUtf8Encodable(wchar_t c);

/// Appends c as UTF-8 to bytes, or U+FFFD when UTF-8 cannot carry it.
void AppendUtf8(std::string& bytes, wchar_t c);

/// Encodes wide characters as UTF-8; a value UTF-8 cannot carry (a surrogate, a value above
/// U+10FFFF, a negative value) becomes U+FFFD.
std::string EncodeUtf8(std::wstring_view text);

} // namespace win32::detail
