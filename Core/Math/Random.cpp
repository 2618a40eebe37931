#include "Core/Math/Random.h"

#include <bit>

namespace math
{

static_assert(sizeof(unsigned) == 4, "the random sequence is defined over 32-bit unsigned arithmetic");

namespace
{

unsigned gRandomCounter = 0;

} // namespace

// ---------------------------------------------------------------------------------------------
// Public operations
// ---------------------------------------------------------------------------------------------

unsigned* RandomSeed()
{
    return &gRandomCounter;
}

unsigned RandomHash(unsigned x)
{
    x ^= 0xbc602fu;
    x *= 0x9e3779b9u;
    x ^= std::rotl(x, 6);
    x *= 0x9e3779b9u;
    return x + ((x >> 12) ^ (x << 5));
}

float RandomFloat(float a, float b, unsigned seed)
{
    if (seed == 0)
        seed = gRandomCounter + 1;
    gRandomCounter = seed;
    const long double hash = RandomHash(seed);
    const long double twoToMinus32 = 1.0L / 4294967296.0L;
    const long double value =
        static_cast<long double>(a) + hash * (static_cast<long double>(b) - static_cast<long double>(a)) * twoToMinus32;
    return static_cast<float>(value);
}

} // namespace math
