#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// PNG files of pixels, written with libpng: the pictures a test makes itself (a font's page) and
// the frames a test leaves for a person to look at.

namespace test
{

/// The bytes of an 8-bit RGBA PNG of width × height pixels given as 0xAARRGGBB words, top row
/// first; empty when the pixels do not fill the picture or libpng fails.
std::string EncodePng(unsigned width, unsigned height, const std::vector<std::uint32_t>& pixels);

/// Writes EncodePng's bytes to path, creating its folder; false (with the reason on stderr) when
/// the picture cannot be made or written.
bool WritePng(const std::filesystem::path& path, unsigned width, unsigned height,
              const std::vector<std::uint32_t>& pixels);

} // namespace test
