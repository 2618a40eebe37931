#include "Platform/Magic/FileFormat.h"

#include <zlib.h>

namespace magic::format
{

// ---------------------------------------------------------------------------------------------
// Public operations

std::uint32_t Checksum(const std::uint8_t* body, std::size_t size)
{
    return static_cast<std::uint32_t>(crc32_z(crc32_z(0L, Z_NULL, 0), body, size));
}

} // namespace magic::format
