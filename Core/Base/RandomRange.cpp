#include "Core/Base/RandomRange.h"

#include "Core/Base/CrtRand.h"

#include <cmath>
#include <cstdint>

namespace base
{

// ---------------------------------------------------------------------------------------------
// Public operations
// ---------------------------------------------------------------------------------------------

int RandomRange::Next() const
{
    const float r = static_cast<float>(CrtRand() / static_cast<double>(kCrtRandMax));
    // The width is taken as a signed float difference, so min > max does not wrap round to a
    // width of about 4e9.
    const float width = static_cast<float>(mMax) - static_cast<float>(mMin);
    const float value = std::floor(r * width + static_cast<float>(mMin) + 0.5f);
    // Through 64 bits: bounds above INT_MAX wrap into int instead of overflowing the conversion.
    return static_cast<int>(static_cast<std::int64_t>(value));
}

} // namespace base
