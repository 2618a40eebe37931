#pragma once

// The Windows C runtime's rand: a linear congruential generator (state = state × 214013 + 2531011,
// result = bits 16-30 of the new state), 0 to 32767, seeded with 1 at start. The C library's own
// rand differs in range and sequence; this one gives the same draws on every platform.

namespace base
{

/// Largest value CrtRand returns.
constexpr int kCrtRandMax = 32767;

/// The next value of the sequence, 0 to kCrtRandMax.
int CrtRand();

/// Restarts the sequence from seed (1 is the start-up state).
void CrtSeedRand(unsigned seed);

} // namespace base
