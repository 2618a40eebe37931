#include "Core/Base/Stream.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace base
{

namespace
{

constexpr unsigned kCopyChunk = 1024 * 1024;

} // namespace

// ---------------------------------------------------------------------------------------------
// Public operations

unsigned Stream::GetBytesLeft()
{
    const unsigned size = GetSize();
    const unsigned position = Seek(0, SEEK_FROM_CURRENT);
    return position < size ? size - position : 0;
}

void Stream::CopyFrom(Stream* source, unsigned count)
{
    if (source == nullptr || count == 0)
        return;
    unsigned left = 0;
    if (count == kWholeStream)
    {
        left = source->GetSize();
        source->Seek(0, SEEK_FROM_BEGIN);
    }
    else
    {
        left = std::min(count, source->GetBytesLeft());
    }
    std::vector<unsigned char> buffer(std::min(left, kCopyChunk));
    while (left > 0)
    {
        const unsigned chunk = std::min(left, kCopyChunk);
        // A source that yields nothing (a read error, a file that shrank) ends the copy.
        const unsigned read = std::min(source->Read(buffer.data(), chunk), chunk);
        if (read == 0)
            return;
        Write(buffer.data(), read);
        left -= read;
    }
}

// ---------------------------------------------------------------------------------------------
// Private helpers

unsigned Stream::ClampedSeek(unsigned position, unsigned size, int offset, int origin)
{
    std::int64_t from = size;
    if (origin == SEEK_FROM_BEGIN)
        from = 0;
    else if (origin == SEEK_FROM_CURRENT)
        from = position;
    const std::int64_t target = std::clamp<std::int64_t>(from + offset, 0, size);
    return static_cast<unsigned>(target);
}

} // namespace base
