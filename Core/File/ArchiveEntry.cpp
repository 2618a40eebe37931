#include "Core/File/ArchiveEntry.h"

#include "Core/Base/MemoryStream.h"
#include "Core/Base/StreamIo.h"

namespace file
{

// ---------------------------------------------------------------------------------------------
// Public operations

ArchiveEntry ArchiveEntry::Decode(const std::uint8_t* bytes)
{
    const auto u32 = [bytes](unsigned at)
    {
        return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
               static_cast<std::uint32_t>(bytes[at + 2]) << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
    };
    ArchiveEntry entry;
    entry.size = u32(0);
    entry.offset = u32(4);
    entry.flag = bytes[8];
    entry.reserved = u32(9);
    return entry;
}

OBResultEnum ArchiveEntry::Write(base::Stream& stream) const
{
    base::MemoryStream record;
    base::StreamWriteU32(record, size);
    base::StreamWriteU32(record, offset);
    record.Write(&flag, 1);
    base::StreamWriteU32(record, reserved);
    record.Seek(0, base::SEEK_FROM_BEGIN);
    unsigned char bytes[kStoredSize] = {};
    record.Read(bytes, kStoredSize);
    return stream.Write(bytes, kStoredSize) == kStoredSize ? OB_OK : OB_FAIL;
}

} // namespace file
