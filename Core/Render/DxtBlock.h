#pragma once

#include <cstdint>

namespace render
{

/// Bytes of one 4 × 4 block of a DXT pixel format (an ImagePixelFormatEnum): 8 for DXT1, 16 for
/// DXT3 and DXT5, 0 for formats without blocks.
unsigned DxtBlockBytes(int pixelFormat);

/// The alpha of the 16 pixels of one block of a DXT pixel format, row by row, by the S3TC rules:
/// DXT1 gives 0 for index 3 of a block whose first colour is not above its second, else 255;
/// DXT3 four explicit bits times 17; DXT5 interpolates its two endpoints.
void DecodeDxtAlpha(int pixelFormat, const std::uint8_t* block, std::uint8_t alpha[16]);

} // namespace render
