#pragma once

#include <string>

// Conversions through the system's ANSI and OEM code pages. Each result ends at the first NUL
// of the converted text; characters a code page cannot represent become U+FFFD (on this
// platform both code pages are UTF-8). Nothing throws.

namespace base
{

/// Decodes text from the ANSI code page.
std::wstring AnsiToWide(const std::string& text);

/// Encodes text into the ANSI code page.
std::string WideToAnsi(const std::wstring& text);

/// Decodes text from the OEM code page.
std::wstring OemToWide(const std::string& text);

/// Encodes text into the OEM code page.
std::string WideToOem(const std::wstring& text);

} // namespace base
