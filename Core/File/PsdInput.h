#pragma once

#include <cstdint>
#include <vector>

namespace base
{
class Stream;
}

namespace file
{

/// Reads the big-endian values of a Photoshop file from a stream and never past its end: every
/// read and skip is checked against the bytes left first, so a corrupt length fails at once.
class PsdInput
{
public:
    /// Reads stream from its first byte.
    explicit PsdInput(base::Stream& stream);

    /// Reads count bytes into out; false when fewer are left.
    bool ReadBytes(void* out, std::uint64_t count);

    /// Reads count bytes into block, growing it as the bytes arrive (a stream that claims more
    /// than it holds costs no more memory than it holds); false when fewer are left.
    bool ReadBlock(std::vector<std::uint8_t>& block, std::uint64_t count);

    /// Reads one byte.
    bool ReadU8(std::uint8_t& value);

    /// Reads a big-endian unsigned 16-bit value.
    bool ReadU16(std::uint16_t& value);

    /// Reads a big-endian signed 16-bit value.
    bool ReadI16(std::int16_t& value);

    /// Reads a big-endian unsigned 32-bit value.
    bool ReadU32(std::uint32_t& value);

    /// Reads a big-endian signed 32-bit value.
    bool ReadI32(std::int32_t& value);

    /// Moves count bytes on; false when fewer are left.
    bool Skip(std::uint64_t count);

    /// Moves to position (at most the size); false beyond the end.
    bool SeekTo(std::uint64_t position);

    /// The position from the stream's first byte.
    std::uint64_t GetPosition() const { return mPosition; }

    /// The stream's size.
    std::uint64_t GetSize() const { return mSize; }

    /// The bytes from the position to the end.
    std::uint64_t GetLeft() const { return mSize - mPosition; }

private:
    base::Stream& mStream;
    std::uint64_t mSize;
    std::uint64_t mPosition = 0;
};

} // namespace file
