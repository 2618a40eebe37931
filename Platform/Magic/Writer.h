#pragma once

#include "Platform/Magic/Description.h"

#include <cstdint>
#include <vector>

namespace magic
{

/// The particle file of a library (format in Magic.h). Values are written as given, unchecked
/// (read the bytes back to check them); empty when a name or atlas file name is longer than a
/// string can hold (255 bytes).
std::vector<std::uint8_t> WriteParticleFile(const LibraryDesc& library);

} // namespace magic
