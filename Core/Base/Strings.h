#pragma once

#include <string>

// Conversions between the engine's wide strings and narrow text, and small helpers for the
// comma- and semicolon-separated lists of the data files. Conversions never throw: what cannot
// be converted becomes U+FFFD.

namespace base
{

/// The encoding codes of ToWide and ToNarrow.
enum EncodingEnum
{
    ENCODING_BYTES = 0, ///< byte-wise: a byte sign-extends to 16 bits; back, a character's low byte
    ENCODING_UTF8 = 1,  ///< UTF-8
    ENCODING_ANSI = 2,  ///< the ANSI code page; the text ends at its first NUL
    ENCODING_OEM = 3,   ///< the OEM code page; the text ends at its first NUL
};

/// Converts narrow text to a wide string by an encoding code; an unknown code gives an empty string.
std::wstring ToWide(const std::string& text, int encoding);

/// Converts a wide string to narrow text by an encoding code; an unknown code gives an empty string.
std::string ToNarrow(const std::wstring& text, int encoding);

/// Removes leading and trailing spaces and tabs in place.
void Trim(std::string& text);

/// Appends every character of in except c to out (out is not cleared first).
void RemoveChar(const std::string& in, char c, std::string& out);

} // namespace base
