#pragma once

#include "Core/Base/Result.h"
#include "Core/Base/Strings.h"
#include "Core/File/ArchiveEntry.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace base
{
class Stream;
}

namespace file
{

/// The bytes a pack file starts with, after their u32 length.
constexpr std::string_view kPackMagic = "obpack";

/// The index of a pack file: entry names (paths relative to the packed folder, "/" between
/// folders, exact case) with their sizes and offsets, ordered by the UTF-16 code units of the
/// names, the order in which the index and the bodies are written.
///
/// On disk (little-endian): u32 6, "obpack", u32 entry count, then per entry the name (u32
/// count of UTF-16 units, the units) and its 13 entry bytes; the bodies follow back to back.
class ArchiveIndex
{
public:
    /// Entries by name.
    using EntryMap = std::map<std::wstring, ArchiveEntry, base::Utf16Less>;

    /// Reads an index, adding each entry as soon as it is read (a repeated name keeps its first
    /// entry). OB_FAIL on a wrong magic, a count or length beyond the bytes the stream has
    /// left, or a short read; the entries read so far stay.
    OBResultEnum Read(base::Stream& stream);

    /// Writes the index in name order; OB_FAIL at the first short write.
    OBResultEnum Write(base::Stream& stream) const;

    /// The size of the written index: 14 + the sum of (4 + 2 × name units) + 13 × entries.
    std::uint64_t GetSize() const;

    /// Adds the entry of name; a name already present keeps its entry (false then).
    bool Insert(const std::wstring& name, const ArchiveEntry& entry);

    /// The entry of name (exact, case-sensitive), or null.
    const ArchiveEntry* Find(const std::wstring& name) const;

    /// The entries in name order.
    const EntryMap& GetEntries() const { return mEntries; }

    /// The entries in name order, to assign offsets.
    EntryMap& GetEntries() { return mEntries; }

private:
    EntryMap mEntries;
};

} // namespace file
