#include "Tools/SceneWriter/ByteSink.h"

#include <bit>

namespace scenewriter
{

// ---------------------------------------------------------------------------------------------
// Public operations

void ByteSink::U32(std::uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        mBytes.push_back(static_cast<std::uint8_t>(value >> shift));
}

void ByteSink::F32(float value)
{
    U32(std::bit_cast<std::uint32_t>(value));
}

void ByteSink::String(const std::string& text)
{
    U32(static_cast<std::uint32_t>(text.size()));
    mBytes.insert(mBytes.end(), text.begin(), text.end());
}

void ByteSink::Bytes(const std::vector<std::uint8_t>& bytes)
{
    mBytes.insert(mBytes.end(), bytes.begin(), bytes.end());
}

} // namespace scenewriter
