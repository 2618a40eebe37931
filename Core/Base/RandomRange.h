#pragma once

namespace base
{

/// An inclusive range of unsigned integers drawn from with the C runtime generator (CrtRand).
class RandomRange
{
public:
    /// The range [min, max].
    RandomRange(unsigned min, unsigned max) : mMin(min), mMax(max) {}

    /// floor(r × (max − min) + min + 0.5) with r = CrtRand() / 32767 in float: a value in
    /// [min, max], the two ends at half the weight of the others. With min > max the value lies
    /// in [max, min].
    int Next() const;

private:
    unsigned mMin;
    unsigned mMax;
};

} // namespace base
