#pragma once

#include "Core/Base/Result.h"
#include "Core/File/ArchiveEntry.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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
///
/// In memory the names stay UTF-16, back to back in one buffer, and the entries are one list
/// sorted once by name: loading allocates no memory per entry, lookups are binary searches,
/// and the names that start alike lie side by side.
class ArchiveIndex
{
public:
    /// An entry with its name, as a pack writer gathers them.
    using NamedEntry = std::pair<std::wstring, ArchiveEntry>;

    /// An empty index.
    ArchiveIndex() = default;

    /// The index of entries, in any order; of two entries of one name the first stays.
    explicit ArchiveIndex(const std::vector<NamedEntry>& entries);

    /// Reads an index, taking the stream's bytes in large blocks, and sorts it once (a repeated
    /// name keeps its first entry). OB_FAIL on a wrong magic, a count or length beyond the
    /// bytes the stream has left, or a short read; the entries read so far stay.
    OBResultEnum Read(base::Stream& stream);

    /// Writes the index in name order; OB_FAIL at the first short write.
    OBResultEnum Write(base::Stream& stream) const;

    /// The size of the written index: 14 + the sum of (4 + 2 × name units) + 13 × entries.
    std::uint64_t GetSize() const;

    /// The number of entries.
    std::size_t GetCount() const { return mSlots.size(); }

    /// The name of entry i (in name order).
    std::wstring GetName(std::size_t i) const;

    /// Entry i (in name order).
    const ArchiveEntry& GetEntry(std::size_t i) const { return mSlots[i].entry; }

    /// Entry i (in name order), to assign its offset.
    ArchiveEntry& GetEntry(std::size_t i) { return mSlots[i].entry; }

    /// The entry of name (exact, case-sensitive), or null.
    const ArchiveEntry* Find(const std::wstring& name) const;

    /// The position of the first entry whose name is not below units (UTF-16); GetCount when
    /// there is none.
    std::size_t LowerBound(std::u16string_view units) const;

    /// True when the name of entry i starts with units (UTF-16).
    bool NameStartsWith(std::size_t i, std::u16string_view units) const;

private:
    /// Where an entry's name lies in the name buffer, and the entry.
    struct Slot
    {
        std::uint32_t nameOffset = 0;
        std::uint32_t nameLength = 0;
        ArchiveEntry entry;
    };

    /// The UTF-16 units of a slot's name.
    std::u16string_view NameOf(const Slot& slot) const;

    /// Appends a slot for a name of units and entry.
    void Add(std::u16string_view units, const ArchiveEntry& entry);

    /// Sorts the slots by name, keeping the first of each name.
    void Sort();

    std::u16string mNames;
    std::vector<Slot> mSlots;
};

} // namespace file
