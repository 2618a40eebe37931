#include "Tools/DataGen/GposKerning.h"

#include <algorithm>
#include <bit>
#include <set>

namespace datagen
{

namespace
{

constexpr std::uint16_t kPairAdjustment = 2;
constexpr std::uint16_t kExtension = 9;
constexpr std::uint16_t kXAdvance = 0x0004;

/// Bytes of a value record of format.
std::size_t ValueSize(std::uint16_t format)
{
    return 2u * static_cast<std::size_t>(std::popcount(static_cast<unsigned>(format & 0xFF)));
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Public operations

bool GposKerning::Load(std::string table)
{
    mTable = std::move(table);
    mLookups.clear();
    if (mTable.size() < 10 || U16(0) != 1)
        return false;
    const std::size_t features = U16(6);
    const std::size_t lookups = U16(8);
    std::set<std::uint16_t> kernLookups;
    const std::size_t featureCount = U16(features);
    for (std::size_t f = 0; f < featureCount; ++f)
    {
        const std::size_t record = features + 2 + 6 * f;
        if (mTable.compare(record, 4, "kern") != 0)
            continue;
        const std::size_t feature = features + U16(record + 4);
        const std::size_t count = U16(feature + 2);
        for (std::size_t i = 0; i < count; ++i)
            kernLookups.insert(U16(feature + 4 + 2 * i));
    }
    for (const std::uint16_t index : kernLookups)
    {
        if (index >= U16(lookups))
            continue;
        const std::size_t lookup = lookups + U16(lookups + 2 + 2u * index);
        const std::uint16_t type = U16(lookup);
        const std::size_t subtables = U16(lookup + 4);
        std::vector<std::size_t> pairs;
        for (std::size_t s = 0; s < subtables; ++s)
        {
            std::size_t subtable = lookup + U16(lookup + 6 + 2 * s);
            std::uint16_t subtableType = type;
            if (type == kExtension && U16(subtable) == 1)
            {
                subtableType = U16(subtable + 2);
                subtable += (static_cast<std::size_t>(U16(subtable + 4)) << 16) | U16(subtable + 6);
            }
            if (subtableType == kPairAdjustment && subtable < mTable.size())
                pairs.push_back(subtable);
        }
        if (!pairs.empty())
            mLookups.push_back(std::move(pairs));
    }
    return true;
}

int GposKerning::Amount(std::uint16_t first, std::uint16_t second) const
{
    int total = 0;
    for (const std::vector<std::size_t>& lookup : mLookups)
    {
        for (const std::size_t subtable : lookup)
        {
            int amount = 0;
            if (PairAmount(subtable, first, second, amount))
            {
                total += amount;
                break;
            }
        }
    }
    return total;
}

// ---------------------------------------------------------------------------------------------
// Private helpers

std::uint16_t GposKerning::U16(std::size_t offset) const
{
    if (offset + 2 > mTable.size())
        return 0;
    return static_cast<std::uint16_t>(static_cast<unsigned char>(mTable[offset]) << 8 |
                                      static_cast<unsigned char>(mTable[offset + 1]));
}

int GposKerning::Coverage(std::size_t table, std::uint16_t glyph) const
{
    const std::uint16_t format = U16(table);
    const std::size_t count = U16(table + 2);
    for (std::size_t i = 0; i < count; ++i)
    {
        if (format == 1 && U16(table + 4 + 2 * i) == glyph)
            return static_cast<int>(i);
        if (format == 2)
        {
            const std::size_t range = table + 4 + 6 * i;
            if (glyph >= U16(range) && glyph <= U16(range + 2))
                return U16(range + 4) + (glyph - U16(range));
        }
    }
    return -1;
}

int GposKerning::ClassOf(std::size_t table, std::uint16_t glyph) const
{
    const std::uint16_t format = U16(table);
    if (format == 1)
    {
        const std::uint16_t start = U16(table + 2);
        const std::size_t count = U16(table + 4);
        return glyph >= start && glyph - start < static_cast<int>(count) ? U16(table + 6 + 2u * (glyph - start)) : 0;
    }
    if (format == 2)
    {
        const std::size_t count = U16(table + 2);
        for (std::size_t i = 0; i < count; ++i)
        {
            const std::size_t range = table + 4 + 6 * i;
            if (glyph >= U16(range) && glyph <= U16(range + 2))
                return U16(range + 4);
        }
    }
    return 0;
}

bool GposKerning::PairAmount(std::size_t subtable, std::uint16_t first, std::uint16_t second, int& amount) const
{
    const int covered = Coverage(subtable + U16(subtable + 2), first);
    if (covered < 0)
        return false;
    const std::uint16_t format1 = U16(subtable + 4);
    const std::uint16_t format2 = U16(subtable + 6);
    const std::size_t recordSize = ValueSize(format1) + ValueSize(format2);
    if (U16(subtable) == 1)
    {
        if (covered >= U16(subtable + 8))
            return false;
        const std::size_t set = subtable + U16(subtable + 10 + 2u * static_cast<std::size_t>(covered));
        const std::size_t count = U16(set);
        for (std::size_t i = 0; i < count; ++i)
        {
            const std::size_t record = set + 2 + i * (2 + recordSize);
            if (U16(record) == second)
            {
                amount = ValueX(record + 2, format1);
                return true;
            }
        }
        return false;
    }
    if (U16(subtable) == 2)
    {
        const int class1 = ClassOf(subtable + U16(subtable + 8), first);
        const int class2 = ClassOf(subtable + U16(subtable + 10), second);
        const std::size_t class1Count = U16(subtable + 12);
        const std::size_t class2Count = U16(subtable + 14);
        if (static_cast<std::size_t>(class1) >= class1Count || static_cast<std::size_t>(class2) >= class2Count)
            return false;
        const std::size_t record =
            subtable + 16 +
            (static_cast<std::size_t>(class1) * class2Count + static_cast<std::size_t>(class2)) * recordSize;
        amount = ValueX(record, format1);
        return true;
    }
    return false;
}

int GposKerning::ValueX(std::size_t record, std::uint16_t format) const
{
    if ((format & kXAdvance) == 0)
        return 0;
    // XPlacement and YPlacement come before XAdvance when present.
    const std::size_t skip = 2u * static_cast<std::size_t>(std::popcount(static_cast<unsigned>(format & 0x3)));
    return static_cast<std::int16_t>(U16(record + skip));
}

} // namespace datagen
