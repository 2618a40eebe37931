#include "Core/File/PsdInput.h"

#include "Core/Base/Stream.h"

#include <algorithm>

namespace file
{

namespace
{

constexpr std::uint64_t kBlockChunk = 1024 * 1024;

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction and destruction

PsdInput::PsdInput(base::Stream& stream) : mStream(stream), mSize(stream.GetSize())
{
    mStream.Seek(0, base::SEEK_FROM_BEGIN);
}

// ---------------------------------------------------------------------------------------------
// Public operations

bool PsdInput::ReadBytes(void* out, std::uint64_t count)
{
    if (count > GetLeft())
        return false;
    const auto size = static_cast<unsigned>(count);
    const unsigned read = mStream.Read(out, size);
    mPosition += read;
    return read == size;
}

bool PsdInput::ReadBlock(std::vector<std::uint8_t>& block, std::uint64_t count)
{
    block.clear();
    if (count > GetLeft())
        return false;
    while (block.size() < count)
    {
        const std::size_t start = block.size();
        const std::uint64_t chunk = std::min<std::uint64_t>(count - start, kBlockChunk);
        block.resize(start + chunk);
        if (!ReadBytes(block.data() + start, chunk))
            return false;
    }
    return true;
}

bool PsdInput::ReadU8(std::uint8_t& value)
{
    return ReadBytes(&value, 1);
}

bool PsdInput::ReadU16(std::uint16_t& value)
{
    std::uint8_t bytes[2];
    if (!ReadBytes(bytes, sizeof bytes))
        return false;
    value = static_cast<std::uint16_t>(bytes[0] << 8 | bytes[1]);
    return true;
}

bool PsdInput::ReadI16(std::int16_t& value)
{
    std::uint16_t bits = 0;
    if (!ReadU16(bits))
        return false;
    value = static_cast<std::int16_t>(bits);
    return true;
}

bool PsdInput::ReadU32(std::uint32_t& value)
{
    std::uint8_t bytes[4];
    if (!ReadBytes(bytes, sizeof bytes))
        return false;
    value = static_cast<std::uint32_t>(bytes[0]) << 24 | static_cast<std::uint32_t>(bytes[1]) << 16 |
            static_cast<std::uint32_t>(bytes[2]) << 8 | bytes[3];
    return true;
}

bool PsdInput::ReadI32(std::int32_t& value)
{
    std::uint32_t bits = 0;
    if (!ReadU32(bits))
        return false;
    value = static_cast<std::int32_t>(bits);
    return true;
}

bool PsdInput::Skip(std::uint64_t count)
{
    if (count > GetLeft())
        return false;
    return SeekTo(mPosition + count);
}

bool PsdInput::SeekTo(std::uint64_t position)
{
    if (position > mSize)
        return false;
    // Stream sizes are 32-bit; offsets beyond the reach of one int take two steps.
    constexpr std::uint64_t kStep = 0x7FFFFFFF;
    const std::uint64_t first = std::min(position, kStep);
    unsigned reached = mStream.Seek(static_cast<int>(first), base::SEEK_FROM_BEGIN);
    if (position > first)
        reached = mStream.Seek(static_cast<int>(position - first), base::SEEK_FROM_CURRENT);
    mPosition = reached;
    return reached == position;
}

} // namespace file
