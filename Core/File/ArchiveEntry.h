#pragma once

#include "Core/Base/Result.h"

#include <cstdint>

namespace base
{
class Stream;
}

namespace file
{

/// One file of a pack: its body's size and absolute offset in the pack, and two fields that
/// are written as 0 and not used.
struct ArchiveEntry
{
    /// The bytes the entry takes in the index after its name.
    static constexpr unsigned kStoredSize = 13;

    std::uint32_t size = 0;
    std::uint32_t offset = 0;
    std::uint8_t flag = 0;
    std::uint32_t reserved = 0;

    /// Reads size, offset, flag and reserved (13 bytes, little-endian); OB_FAIL on a short read.
    OBResultEnum Read(base::Stream& stream);

    /// Writes the 13 bytes; OB_FAIL on a short write.
    OBResultEnum Write(base::Stream& stream) const;
};

} // namespace file
