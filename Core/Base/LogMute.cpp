#include "Core/Base/LogMute.h"

namespace base
{

namespace
{

thread_local int gMutes = 0;

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction and destruction

LogMute::LogMute()
{
    ++gMutes;
}

LogMute::~LogMute()
{
    --gMutes;
}

// ---------------------------------------------------------------------------------------------
// Public operations

bool LogMute::IsMuted()
{
    return gMutes > 0;
}

} // namespace base
