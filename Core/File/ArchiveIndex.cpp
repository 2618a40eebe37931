#include "Core/File/ArchiveIndex.h"

#include "Core/Base/Stream.h"
#include "Core/Base/StreamIo.h"
#include "Core/Base/Strings.h"

#include <algorithm>
#include <cstring>

namespace file
{

namespace
{

/// The least bytes an index entry takes: an empty name's count and the entry record.
constexpr std::uint64_t kSmallestEntry = 4 + ArchiveEntry::kStoredSize;

/// The bytes before the entries: the magic's length, the magic, the count.
constexpr std::uint64_t kHeaderSize = 4 + kPackMagic.size() + 4;

/// The least bytes taken from the stream at once.
constexpr std::size_t kBlockSize = 16 * 1024;

std::uint32_t LittleEndian32(const std::uint8_t* bytes)
{
    return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
           static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

/// Takes a stream's bytes in blocks of kBlockSize or more, so that the index's small fields
/// cost one stream read per block instead of three reads per entry.
class BlockReader
{
public:
    explicit BlockReader(base::Stream& stream) : mStream(stream), mStreamLeft(stream.GetBytesLeft()) {}

    /// The bytes left: those of the block and those still in the stream.
    std::uint64_t GetBytesLeft() const { return mBlock.size() - mPosition + mStreamLeft; }

    /// The next count bytes, valid until the next call; null when fewer are left.
    const std::uint8_t* Take(std::size_t count)
    {
        if (mBlock.size() - mPosition < count && !Refill(count))
            return nullptr;
        const std::uint8_t* bytes = mBlock.data() + mPosition;
        mPosition += count;
        return bytes;
    }

    /// The next little-endian u32; false when fewer than 4 bytes are left.
    bool TakeU32(std::uint32_t& value)
    {
        const std::uint8_t* bytes = Take(4);
        if (bytes == nullptr)
            return false;
        value = LittleEndian32(bytes);
        return true;
    }

private:
    /// Keeps the block's unread bytes and appends at least what count lacks from the stream.
    bool Refill(std::size_t count)
    {
        const std::size_t kept = mBlock.size() - mPosition;
        const std::size_t lacking = count - kept;
        if (lacking > mStreamLeft)
            return false;
        const auto wanted =
            static_cast<std::size_t>(std::min<std::uint64_t>(std::max(lacking, kBlockSize), mStreamLeft));
        mBlock.erase(mBlock.begin(), mBlock.begin() + static_cast<std::ptrdiff_t>(mPosition));
        mPosition = 0;
        mBlock.resize(kept + wanted);
        const unsigned read = mStream.Read(mBlock.data() + kept, static_cast<unsigned>(wanted));
        mBlock.resize(kept + read);
        mStreamLeft = read == wanted ? mStreamLeft - read : 0;
        return read >= lacking;
    }

    base::Stream& mStream;
    std::vector<std::uint8_t> mBlock;
    std::size_t mPosition = 0;
    std::uint64_t mStreamLeft;
};

/// The magic with its length; false when it is not "obpack" or the bytes end.
bool TakeMagic(BlockReader& reader)
{
    std::uint32_t length = 0;
    if (!reader.TakeU32(length))
        return false;
    const std::uint8_t* magic = reader.Take(length);
    return magic != nullptr && length == kPackMagic.size() && std::memcmp(magic, kPackMagic.data(), length) == 0;
}

/// One entry: the name (a count of UTF-16LE units, the units) into units, then the entry
/// record; false on a short read. units is a buffer that keeps its memory from one name to
/// the next.
bool TakeEntry(BlockReader& reader, std::u16string& units, ArchiveEntry& entry)
{
    std::uint32_t count = 0;
    if (!reader.TakeU32(count))
        return false;
    const std::uint8_t* bytes = reader.Take(static_cast<std::size_t>(count) * 2);
    if (bytes == nullptr)
        return false;
    units.resize(count);
    for (std::size_t i = 0; i < count; ++i)
        units[i] = static_cast<char16_t>(bytes[2 * i] | bytes[2 * i + 1] << 8);
    const std::uint8_t* stored = reader.Take(ArchiveEntry::kStoredSize);
    if (stored == nullptr)
        return false;
    entry = ArchiveEntry::Decode(stored);
    return true;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction and destruction

ArchiveIndex::ArchiveIndex(const std::vector<NamedEntry>& entries)
{
    mSlots.reserve(entries.size());
    for (const auto& [name, entry] : entries)
        Add(base::ToUtf16(name), entry);
    Sort();
}

// ---------------------------------------------------------------------------------------------
// Public operations

OBResultEnum ArchiveIndex::Read(base::Stream& stream)
{
    BlockReader reader(stream);
    std::uint32_t count = 0;
    if (!TakeMagic(reader) || !reader.TakeU32(count) || count * kSmallestEntry > reader.GetBytesLeft())
        return OB_FAIL;
    mSlots.reserve(mSlots.size() + count);
    std::u16string units;
    OBResultEnum result = OB_OK;
    for (std::uint32_t i = 0; i < count; ++i)
    {
        ArchiveEntry entry;
        if (!TakeEntry(reader, units, entry))
        {
            result = OB_FAIL;
            break;
        }
        Add(units, entry);
    }
    Sort();
    return result;
}

OBResultEnum ArchiveIndex::Write(base::Stream& stream) const
{
    if (base::StreamWriteU32(stream, static_cast<std::uint32_t>(kPackMagic.size())) != OB_OK ||
        stream.Write(kPackMagic.data(), static_cast<unsigned>(kPackMagic.size())) != kPackMagic.size() ||
        base::StreamWriteU32(stream, static_cast<std::uint32_t>(mSlots.size())) != OB_OK)
    {
        return OB_FAIL;
    }
    std::string bytes;
    for (const Slot& slot : mSlots)
    {
        bytes.clear();
        for (const char16_t unit : NameOf(slot))
        {
            bytes.push_back(static_cast<char>(unit & 0xFF));
            bytes.push_back(static_cast<char>(unit >> 8));
        }
        if (base::StreamWriteU32(stream, slot.nameLength) != OB_OK ||
            stream.Write(bytes.data(), static_cast<unsigned>(bytes.size())) != bytes.size() ||
            slot.entry.Write(stream) != OB_OK)
        {
            return OB_FAIL;
        }
    }
    return OB_OK;
}

std::uint64_t ArchiveIndex::GetSize() const
{
    std::uint64_t size = kHeaderSize;
    for (const Slot& slot : mSlots)
        size += 4 + 2 * static_cast<std::uint64_t>(slot.nameLength) + ArchiveEntry::kStoredSize;
    return size;
}

std::wstring ArchiveIndex::GetName(std::size_t i) const
{
    return base::FromUtf16(std::u16string(NameOf(mSlots[i])));
}

const ArchiveEntry* ArchiveIndex::Find(const std::wstring& name) const
{
    const std::u16string units = base::ToUtf16(name);
    const std::size_t i = LowerBound(units);
    return i < mSlots.size() && NameOf(mSlots[i]) == units ? &mSlots[i].entry : nullptr;
}

std::size_t ArchiveIndex::LowerBound(std::u16string_view units) const
{
    const auto found =
        std::lower_bound(mSlots.begin(), mSlots.end(), units,
                         [this](const Slot& slot, std::u16string_view key) { return NameOf(slot) < key; });
    return static_cast<std::size_t>(found - mSlots.begin());
}

bool ArchiveIndex::NameStartsWith(std::size_t i, std::u16string_view units) const
{
    return NameOf(mSlots[i]).starts_with(units);
}

// ---------------------------------------------------------------------------------------------
// Private helpers

std::u16string_view ArchiveIndex::NameOf(const Slot& slot) const
{
    return std::u16string_view(mNames).substr(slot.nameOffset, slot.nameLength);
}

void ArchiveIndex::Add(std::u16string_view units, const ArchiveEntry& entry)
{
    Slot slot;
    slot.nameOffset = static_cast<std::uint32_t>(mNames.size());
    slot.nameLength = static_cast<std::uint32_t>(units.size());
    slot.entry = entry;
    mNames.append(units);
    mSlots.push_back(slot);
}

void ArchiveIndex::Sort()
{
    // UTF-16 code units compare as unsigned numbers: the order the pack is written in.
    const auto byName = [this](const Slot& a, const Slot& b) { return NameOf(a) < NameOf(b); };
    // A pack's index is written in name order: then there is nothing to sort.
    if (!std::is_sorted(mSlots.begin(), mSlots.end(), byName))
        std::stable_sort(mSlots.begin(), mSlots.end(), byName);
    const auto sameName = [this](const Slot& a, const Slot& b) { return NameOf(a) == NameOf(b); };
    mSlots.erase(std::unique(mSlots.begin(), mSlots.end(), sameName), mSlots.end());
}

} // namespace file
