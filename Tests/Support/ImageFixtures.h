#pragma once

#include "Core/Base/Result.h"
#include "Core/Render/HitMask.h"

#include <cstdint>
#include <string>
#include <vector>

// The pictures of Tests/Core/Render/fixtures, made by other programs (see the README there), what
// they hold, and DDS files made here for the cases no program writes.

namespace render
{
class ImageData;
}

namespace test
{

class TempFolder;

/// The side of picture.*: 8 × 8 pixels in four 4 × 4 quadrants.
constexpr unsigned kPictureSide = 8;

/// The bytes of the fixture name of Tests/Core/Render/fixtures.
std::string ReadImageFixture(const std::string& name);

/// Writes the fixture name of Tests/Core/Render/fixtures to path (UTF-8, "/") in folder.
void WriteImageFixture(const TempFolder& folder, const std::string& path, const std::string& name);

/// Pixel (x, y) of picture.* as 0xAARRGGBB: red, green / blue, transparent black quadrants. With
/// opaque, the transparent quadrant is opaque black (the fixtures without alpha).
std::uint32_t PicturePixel(unsigned x, unsigned y, bool opaque = false);

/// The pixels of picture.*, row by row (see PicturePixel).
std::vector<std::uint32_t> PicturePixels();

/// The alpha values of alpha_ramp.*, left to right (white pixels).
const std::vector<std::uint8_t>& AlphaRamp();

/// The fields of a DDS header that the decoder reads.
struct DdsHeader
{
    std::uint32_t width = 4;
    std::uint32_t height = 4;
    std::uint32_t levels = 1;
    std::string fourCc; ///< "DXT1"...; empty for uncompressed pixels
    std::uint32_t bitCount = 32;
    std::uint32_t redMask = 0xFF0000;
    std::uint32_t greenMask = 0xFF00;
    std::uint32_t blueMask = 0xFF;
};

/// What a decoder wrote into a destination: the rows without the pitch's padding, and the mask.
struct DecodedLevel
{
    OBResultEnum result = OB_FAIL;
    std::vector<std::uint8_t> bytes; ///< rowBytes × rows
    render::HitMask mask;            ///< width × height bits, all set before the decoder ran
    bool paddingKept = true;         ///< false when the decoder wrote past a row
};

/// Decodes level of data into rows of rowBytes with 4 bytes of padding after each, level 0 with
/// the mask.
DecodedLevel DecodeLevel(render::ImageData& data, int level, unsigned rowBytes, unsigned rows);

/// The top level of 32-bit data as 0xAARRGGBB pixels, row by row.
std::vector<std::uint32_t> Pixels(const DecodedLevel& level);

/// "DDS ", a 124-byte header with header's fields, then data.
std::string MakeDds(const DdsHeader& header, const std::string& data);

/// One frame of a GIF made by MakeGif: where it lies on the logical screen and its size.
struct GifFrame
{
    unsigned left = 0;
    unsigned top = 0;
    unsigned width = 1;
    unsigned height = 1;
};

/// A GIF89a of a screen of width × height with a two-colour table (black, white) and frames
/// of black and white columns, each LZW-coded in 3-bit codes (a clear code before every second
/// pixel keeps the code width), then the trailer.
std::string MakeGif(unsigned width, unsigned height, const std::vector<GifFrame>& frames);

} // namespace test
