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

/// The UTF-16 code units of a wide string (whose characters are code points): a character above
/// U+FFFF becomes a surrogate pair, a lone surrogate value stays one unit, a value that is no
/// code point (above U+10FFFF or negative) becomes U+FFFD.
std::u16string ToUtf16(const std::wstring& text);

/// A wide string from UTF-16 code units: a surrogate pair becomes one character; a lone
/// surrogate keeps its value, so that ToUtf16 gives the same units back.
std::wstring FromUtf16(const std::u16string& units);

/// The number of UTF-16 code units of text (ToUtf16(text).size(), without building it).
std::size_t Utf16Length(const std::wstring& text);

/// Compares two wide strings by their UTF-16 code units, the order of wide strings on Windows:
/// negative when a comes first, 0 when equal, positive when b comes first. Characters above
/// U+FFFF sort before U+E000..U+FFFF, unlike in a plain comparison of code points.
int CompareUtf16(const std::wstring& a, const std::wstring& b);

/// Orders wide strings by their UTF-16 code units (CompareUtf16), for ordered containers.
struct Utf16Less
{
    /// True when a comes before b.
    bool operator()(const std::wstring& a, const std::wstring& b) const { return CompareUtf16(a, b) < 0; }
};

/// Removes leading and trailing spaces and tabs in place.
void Trim(std::string& text);

/// Appends every character of in except c to out (out is not cleared first).
void RemoveChar(const std::string& in, char c, std::string& out);

} // namespace base
