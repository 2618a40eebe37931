#include "Core/Base/FrameStream.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace base
{

// ---------------------------------------------------------------------------------------------
// Construction and destruction

FrameStream::FrameStream(Stream* source, bool ownsSource, unsigned offset, unsigned size) : mOffset(offset), mSize(size)
{
    mSource.Reset(source, ownsSource);
}

FrameStream::~FrameStream() = default;

// ---------------------------------------------------------------------------------------------
// Public operations

unsigned FrameStream::Read(void* buffer, unsigned size)
{
    const unsigned count = std::min(size, mSize - mPosition);
    if (count == 0 || mSource.Get() == nullptr)
        return 0;
    const std::uint64_t target = static_cast<std::uint64_t>(mOffset) + mPosition;
    if (target > UINT_MAX || !SeekSource(static_cast<unsigned>(target)))
        return 0;
    const unsigned read = std::min(mSource->Read(buffer, count), count);
    mPosition += read;
    return read;
}

unsigned FrameStream::Write(const void* /*data*/, unsigned /*size*/)
{
    return 0;
}

unsigned FrameStream::Seek(int offset, int origin)
{
    mPosition = ClampedSeek(mPosition, mSize, offset, origin);
    return mPosition;
}

// ---------------------------------------------------------------------------------------------
// Private helpers

bool FrameStream::SeekSource(unsigned target)
{
    // A seek from the beginning takes a signed offset: past 2 GiB the rest is walked in steps.
    unsigned reached = mSource->Seek(static_cast<int>(std::min<unsigned>(target, INT_MAX)), SEEK_FROM_BEGIN);
    while (reached < target)
    {
        const unsigned step = std::min<unsigned>(target - reached, INT_MAX);
        const unsigned next = mSource->Seek(static_cast<int>(step), SEEK_FROM_CURRENT);
        if (next == reached)
            break;
        reached = next;
    }
    return reached == target;
}

} // namespace base
