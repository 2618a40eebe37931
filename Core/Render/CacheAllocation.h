#pragma once

namespace render
{

/// Where a cache allocation landed: count elements from first in buffer.
template <typename B>
struct CacheAllocation
{
    unsigned first = 0;  ///< the first element's index in the buffer
    unsigned count = 0;  ///< elements asked for
    B* buffer = nullptr; ///< the buffer (owned by the cache)
};

} // namespace render
