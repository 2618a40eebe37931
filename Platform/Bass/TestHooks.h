#pragma once

// Hooks for tests: a clock the test moves itself, and what a test needs to look at.

#include "Platform/Bass/Bass.h"

#include <cstdint>
#include <vector>

namespace bass
{

/// Makes slides follow a clock that only AdvanceClock moves (true), or the mixer's clock again
/// (false). Streams and samples still play in real time.
void UseManualClock(bool manual);

/// Moves the manual clock by milliseconds (in manual mode) and returns once the library has
/// stepped its slides and called every sync that was due, ends of play included.
void AdvanceClock(DWORD milliseconds);

/// The decoded sample: interleaved 16-bit frames in the output's format, with the output's
/// frequency and channel count. False for an unknown sample.
bool ReadSampleData(HSAMPLE handle, std::vector<std::int16_t>& samples, int& frequency, int& channels);

/// The volume (0 to 1) the mixer plays a channel or stream at (for a stream that is not playing,
/// the one it will start with); -1 for an unknown handle.
float GetMixerVolume(DWORD handle);

/// How many times a stream has been started since the output opened.
DWORD GetStreamStartCount();

/// Closes the output as the end of the process does: every sample, channel, stream and sync
/// goes (streams' close procedures are called); the next BASS_Init opens it afresh.
void ShutDown();

} // namespace bass
