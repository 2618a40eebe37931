#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace render
{

/// Why DevIL must not be given a picture file, judged from its bytes for the reader that the
/// extension's first four characters choose (".bmp", ".gif", ".jpg", ".png", ".tga"); empty when
/// nothing speaks against it. DevIL trusts what a file's headers say and then writes out of
/// bounds, allocates gigabytes or never returns; such files are refused first:
/// - a file without its format's signature (TGA has none);
/// - a header giving a side longer than ImageData::kMaxSide (PNG, GIF, TGA, BMP, JPEG);
/// - a GIF frame that extends past the logical screen it is drawn on;
/// - a structure that ends before its last part: a PNG's chunks up to "IEND", a GIF's blocks up
///   to its trailer, a TGA's colour map and pixels (or RLE packets), a JPEG's segments and scans
///   up to its end-of-image marker.
std::wstring FindImageFileFault(const std::wstring& extension, const std::uint8_t* bytes, std::size_t size);

} // namespace render
