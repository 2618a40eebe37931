#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace datagen
{

/// The pair kerning of an OpenType font, read from its "GPOS" table: the pair-adjustment lookups
/// (type 2, formats 1 and 2, also behind extension lookups) of the "kern" feature. FreeType reads
/// only the old "kern" table, which modern fonts leave out. Offsets are checked against the
/// table's length: a damaged table reads as no kerning where it is damaged, never out of bounds.
class GposKerning
{
public:
    /// No kerning.
    GposKerning() = default;

    /// Takes the bytes of a "GPOS" table. False when they are not one (no kerning then).
    bool Load(std::string table);

    /// The horizontal advance adjustment between glyphs first and second, in font units; the sum
    /// over the kern lookups, each applying its first subtable that covers the pair.
    int Amount(std::uint16_t first, std::uint16_t second) const;

private:
    std::uint16_t U16(std::size_t offset) const;
    int Coverage(std::size_t table, std::uint16_t glyph) const;
    int ClassOf(std::size_t table, std::uint16_t glyph) const;
    bool PairAmount(std::size_t subtable, std::uint16_t first, std::uint16_t second, int& amount) const;
    int ValueX(std::size_t record, std::uint16_t format) const;

    std::string mTable;
    std::vector<std::vector<std::size_t>> mLookups; // per kern lookup, its pair subtables
};

} // namespace datagen
