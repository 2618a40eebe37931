#include "Core/Render/CommandBuffer.h"

#include "Core/Base/StreamIo.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace render
{

namespace
{

constexpr std::uint64_t kMaxSize = std::numeric_limits<unsigned>::max();
constexpr std::uint64_t kGrowthSlack = 1024;

/// The address of object as the two words a reference is written as, low first.
std::uint32_t AddressWord(const void* object, int half)
{
    const auto address = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(object));
    return static_cast<std::uint32_t>(address >> (32 * half));
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Public operations

void CommandBuffer::Resize(unsigned newSize, bool keep)
{
    const std::uint64_t grown = static_cast<std::uint64_t>(GetSize()) * 3 / 2;
    const std::uint64_t size = newSize < grown ? grown : newSize + kGrowthSlack;
    base::MemoryStream::Resize(static_cast<unsigned>(std::min(size, kMaxSize)), keep);
}

OBResultEnum CommandBuffer::Rewind()
{
    return Seek(0, base::SEEK_FROM_BEGIN) == 0 ? OB_OK : OB_FAIL;
}

OBResultEnum CommandBuffer::WriteByte(std::uint8_t value)
{
    return Write(&value, 1) == 1 ? OB_OK : OB_FAIL;
}

OBResultEnum CommandBuffer::WriteU32(std::uint32_t value)
{
    return base::StreamWriteU32(*this, value);
}

OBResultEnum CommandBuffer::WriteI32(std::int32_t value)
{
    return WriteU32(static_cast<std::uint32_t>(value));
}

OBResultEnum CommandBuffer::WriteF32(float value)
{
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return WriteU32(bits);
}

OBResultEnum CommandBuffer::WriteReference(const void* object)
{
    return WriteWords({AddressWord(object, 0), AddressWord(object, 1)});
}

OBResultEnum CommandBuffer::WriteWords(std::initializer_list<std::uint32_t> words)
{
    if (words.size() > kMaxWords)
        return OB_FAIL;
    unsigned char bytes[4 * kMaxWords];
    unsigned size = 0;
    for (const std::uint32_t word : words)
    {
        base::PackU32(bytes + size, word);
        size += 4;
    }
    return Write(bytes, size) == size ? OB_OK : OB_FAIL;
}

OBResultEnum CommandBuffer::WriteOpcodeAndReference(std::uint32_t opcode, const void* object)
{
    return WriteWords({opcode, AddressWord(object, 0), AddressWord(object, 1)});
}

OBResultEnum CommandBuffer::ReadByte(std::uint8_t& value)
{
    return Read(&value, 1) == 1 ? OB_OK : OB_FAIL;
}

OBResultEnum CommandBuffer::ReadU32(std::uint32_t& value)
{
    return base::StreamReadU32(*this, value);
}

OBResultEnum CommandBuffer::ReadI32(std::int32_t& value)
{
    std::uint32_t bits = 0;
    if (ReadU32(bits) != OB_OK)
        return OB_FAIL;
    value = static_cast<std::int32_t>(bits);
    return OB_OK;
}

OBResultEnum CommandBuffer::ReadWords(std::uint32_t* words, unsigned count)
{
    if (count > kMaxWords)
        return OB_FAIL;
    unsigned char bytes[4 * kMaxWords];
    if (Read(bytes, 4 * count) != 4 * count)
        return OB_FAIL;
    for (unsigned i = 0; i < count; ++i)
        words[i] = base::UnpackU32(bytes + 4 * i);
    return OB_OK;
}

OBResultEnum CommandBuffer::ReadF32(float& value)
{
    std::uint32_t bits = 0;
    if (ReadU32(bits) != OB_OK)
        return OB_FAIL;
    std::memcpy(&value, &bits, sizeof value);
    return OB_OK;
}

// ---------------------------------------------------------------------------------------------
// Private helpers

OBResultEnum CommandBuffer::ReadAddress(std::uint64_t& address)
{
    std::uint32_t halves[2] = {};
    if (ReadWords(halves, 2) != OB_OK)
        return OB_FAIL;
    address = (static_cast<std::uint64_t>(halves[1]) << 32) | halves[0];
    return OB_OK;
}

} // namespace render
