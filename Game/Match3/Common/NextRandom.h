#pragma once

/// The next value of the shared random sequence: the global counter advanced by one, then
/// hashed (math::RandomHash). Callers reduce it (modulo a count) themselves.
unsigned NextRandom();
