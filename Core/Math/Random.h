#pragma once

// The shared hash-based random sequence. A global 32-bit counter (0 at start) is advanced by the
// callers: an integer draw is RandomHash(++*RandomSeed()), reduced by the caller;
// RandomFloat advances the counter itself. Resetting the counter to 0 restarts the sequence.

namespace math
{

/// The address of the global random counter (unsigned 32-bit, 0 at start).
unsigned* RandomSeed();

/// A 32-bit hash of x (unsigned 32-bit arithmetic throughout).
unsigned RandomHash(unsigned x);

/// A float in [a, b] (b reachable by rounding): with seed 0 the counter advances by one and its new
/// value is hashed; a non-zero seed sets the counter to it, so the same seed repeats the value.
float RandomFloat(float a, float b, unsigned seed = 0);

} // namespace math
