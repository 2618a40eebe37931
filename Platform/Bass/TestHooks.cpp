#include "Platform/Bass/TestHooks.h"

#include "Platform/Bass/Library.h"

namespace bass
{

// ---------------------------------------------------------------------------------------------
// Public operations

void UseManualClock(bool manual)
{
    detail::Library::Instance().UseManualClock(manual);
}

void AdvanceClock(DWORD milliseconds)
{
    detail::Library::Instance().AdvanceClock(milliseconds);
}

bool ReadSampleData(HSAMPLE handle, std::vector<std::int16_t>& samples, int& frequency, int& channels)
{
    return detail::Library::Instance().ReadSampleData(handle, samples, frequency, channels);
}

float GetMixerVolume(DWORD handle)
{
    return detail::Library::Instance().GetMixerVolume(handle);
}

DWORD GetStreamStartCount()
{
    return detail::Library::Instance().GetStreamStartCount();
}

void ShutDown()
{
    detail::Library::Instance().ShutDown();
}

} // namespace bass
