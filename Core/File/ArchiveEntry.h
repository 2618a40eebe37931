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

    /// The entry stored in the 13 bytes at bytes: size, offset, flag and reserved, little-endian.
    static ArchiveEntry Decode(const std::uint8_t* bytes);

    /// Writes the 13 bytes; OB_FAIL on a short write.
    OBResultEnum Write(base::Stream& stream) const;
};

} // namespace file
