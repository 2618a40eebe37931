#include "Core/File/ArchiveEntry.h"

#include "Core/Base/MemoryStream.h"
#include "Core/Base/StreamIo.h"

namespace file
{

// ---------------------------------------------------------------------------------------------
// Public operations

OBResultEnum ArchiveEntry::Read(base::Stream& stream)
{
    // One read for the whole record, then the fields from memory.
    unsigned char bytes[kStoredSize] = {};
    if (stream.Read(bytes, kStoredSize) != kStoredSize)
        return OB_FAIL;
    base::MemoryStream record(bytes, kStoredSize);
    base::StreamReadU32(record, size);
    base::StreamReadU32(record, offset);
    record.Read(&flag, 1);
    base::StreamReadU32(record, reserved);
    return OB_OK;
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
