#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace render
{

/// True unless the file is a PNG, GIF or TGA (".tga" by its extension's first four characters;
/// PNG and GIF by their signatures) whose structure ends before its last part: a PNG's chunks up
/// to "IEND", a GIF's blocks up to its trailer, a TGA's colour map and pixels (or RLE packets).
/// DevIL takes such files for whole pictures or, for PNG, never returns; they are refused first.
bool IsImageFileComplete(const std::wstring& extension, const std::uint8_t* bytes, std::size_t size);

} // namespace render
