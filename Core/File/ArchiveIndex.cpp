#include "Core/File/ArchiveIndex.h"

#include "Core/Base/StreamIo.h"

namespace file
{

namespace
{

/// The least bytes an index entry takes: an empty name's count and the entry record.
constexpr std::uint64_t kSmallestEntry = 4 + ArchiveEntry::kStoredSize;

/// The bytes before the entries: the magic's length, the magic, the count.
constexpr std::uint64_t kHeaderSize = 4 + kPackMagic.size() + 4;

} // namespace

// ---------------------------------------------------------------------------------------------
// Public operations

OBResultEnum ArchiveIndex::Read(base::Stream& stream)
{
    std::string magic;
    if (base::StreamReadString(stream, magic) != OB_OK || magic != kPackMagic)
        return OB_FAIL;
    std::uint32_t count = 0;
    if (base::StreamReadU32(stream, count) != OB_OK || count * kSmallestEntry > stream.GetBytesLeft())
        return OB_FAIL;
    for (std::uint32_t i = 0; i < count; ++i)
    {
        std::wstring name;
        ArchiveEntry entry;
        if (base::StreamReadWString(stream, name) != OB_OK || entry.Read(stream) != OB_OK)
            return OB_FAIL;
        mEntries.emplace(std::move(name), entry);
    }
    return OB_OK;
}

OBResultEnum ArchiveIndex::Write(base::Stream& stream) const
{
    if (base::StreamWriteU32(stream, static_cast<std::uint32_t>(kPackMagic.size())) != OB_OK ||
        stream.Write(kPackMagic.data(), static_cast<unsigned>(kPackMagic.size())) != kPackMagic.size() ||
        base::StreamWriteU32(stream, static_cast<std::uint32_t>(mEntries.size())) != OB_OK)
    {
        return OB_FAIL;
    }
    for (const auto& [name, entry] : mEntries)
    {
        if (base::StreamWriteWString(stream, name) != OB_OK || entry.Write(stream) != OB_OK)
            return OB_FAIL;
    }
    return OB_OK;
}

std::uint64_t ArchiveIndex::GetSize() const
{
    std::uint64_t size = kHeaderSize;
    for (const auto& entry : mEntries)
        size += 4 + 2 * static_cast<std::uint64_t>(base::Utf16Length(entry.first)) + ArchiveEntry::kStoredSize;
    return size;
}

bool ArchiveIndex::Insert(const std::wstring& name, const ArchiveEntry& entry)
{
    return mEntries.emplace(name, entry).second;
}

const ArchiveEntry* ArchiveIndex::Find(const std::wstring& name) const
{
    const auto it = mEntries.find(name);
    return it == mEntries.end() ? nullptr : &it->second;
}

} // namespace file
