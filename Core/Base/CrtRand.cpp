#include "Core/Base/CrtRand.h"

namespace base
{

static_assert(sizeof(unsigned) == 4, "the generator is defined over 32-bit unsigned arithmetic");

namespace
{

unsigned gCrtRandState = 1;

} // namespace

// ---------------------------------------------------------------------------------------------
// Public operations
// ---------------------------------------------------------------------------------------------

int CrtRand()
{
    gCrtRandState = gCrtRandState * 214013u + 2531011u;
    return static_cast<int>((gCrtRandState >> 16) & 0x7FFFu);
}

void CrtSeedRand(unsigned seed)
{
    gCrtRandState = seed;
}

} // namespace base
