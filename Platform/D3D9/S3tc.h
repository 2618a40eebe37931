#pragma once

#include "Platform/D3D9/Types.h"

#include <cstdint>

namespace d3d9
{

/// Bytes per 4 × 4 block of a DXT format (8 for DXT1, 16 for DXT3 and DXT5); 0 for other formats.
UINT S3tcBlockBytes(D3DFORMAT format);

/// Decodes a whole DXT1, DXT3 or DXT5 image (blocks in rows, rows top first) into 0xAARRGGBB
/// pixels, width × height, rows top first. Blocks past the right or bottom edge are clipped.
void DecodeS3tc(D3DFORMAT format, const std::uint8_t* blocks, UINT width, UINT height, std::uint32_t* pixels);

} // namespace d3d9
