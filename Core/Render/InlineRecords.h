#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace render
{

/// Records of one call kept in place: the first N in an inline array (on the caller's stack),
/// the rest in an overflow vector that is only allocated when the inline part is full. Record k
/// lives inline when k < N, else in the overflow at k − N.
template <typename T, std::size_t N>
class InlineRecords
{
public:
    /// Appends record.
    void Add(const T& record)
    {
        if (mSize < N)
            mInline[mSize] = record;
        else
            mOverflow.push_back(record);
        ++mSize;
    }
    /// The number of records.
    std::size_t Size() const { return mSize; }
    /// Record k (k < Size()).
    T& operator[](std::size_t k) { return k < N ? mInline[k] : mOverflow[k - N]; }
    /// Record k (k < Size()).
    const T& operator[](std::size_t k) const { return k < N ? mInline[k] : mOverflow[k - N]; }

private:
    std::array<T, N> mInline{};
    std::vector<T> mOverflow;
    std::size_t mSize = 0;
};

} // namespace render
