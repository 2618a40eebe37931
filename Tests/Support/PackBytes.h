#pragma once

#include "Tests/Support/Bytes.h"

#include <cstdint>
#include <string>
#include <vector>

namespace test
{

/// One file of a hand-made pack: its name in UTF-16 code units and its body.
struct PackFile
{
    std::u16string name;
    std::string body;
};

/// The bytes of a pack holding files in the given order, laid out by hand from the format:
/// u32 6, "obpack", u32 count, per file u32 name units, the units (UTF-16LE), u32 size,
/// u32 absolute offset, a zero byte and u32 0; then the bodies back to back.
inline std::string PackBytes(const std::vector<PackFile>& files)
{
    std::uint32_t indexSize = 14;
    for (const PackFile& file : files)
        indexSize += 4 + 2 * static_cast<std::uint32_t>(file.name.size()) + 13;
    std::string bytes = U32(6) + "obpack" + U32(static_cast<std::uint32_t>(files.size()));
    std::uint32_t offset = indexSize;
    for (const PackFile& file : files)
    {
        bytes += U32(static_cast<std::uint32_t>(file.name.size()));
        for (const char16_t unit : file.name)
        {
            bytes.push_back(static_cast<char>(unit & 0xFF));
            bytes.push_back(static_cast<char>(unit >> 8));
        }
        bytes += U32(static_cast<std::uint32_t>(file.body.size())) + U32(offset) + std::string(1, '\0') + U32(0);
        offset += static_cast<std::uint32_t>(file.body.size());
    }
    for (const PackFile& file : files)
        bytes += file.body;
    return bytes;
}

} // namespace test
