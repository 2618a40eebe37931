#include "Core/Base/MemoryStream.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>

namespace base
{

// ---------------------------------------------------------------------------------------------
// Construction and destruction

MemoryStream::MemoryStream(const void* data, unsigned size)
{
    Resize(size, false);
    if (data != nullptr && mSize == size && size > 0)
        std::memcpy(mData.get(), data, size);
}

// ---------------------------------------------------------------------------------------------
// Public operations

unsigned MemoryStream::Read(void* buffer, unsigned size)
{
    const unsigned count = std::min(size, mSize - mPosition);
    if (count == 0)
        return 0;
    std::memcpy(buffer, mData.get() + mPosition, count);
    mPosition += count;
    return count;
}

unsigned MemoryStream::Write(const void* data, unsigned size)
{
    if (size == 0)
        return 0;
    if (size > std::numeric_limits<unsigned>::max() - mPosition)
        return 0;
    if (mSize - mPosition < size)
        Resize(mPosition + size, true);
    if (mSize - mPosition < size)
        return 0;
    std::memcpy(mData.get() + mPosition, data, size);
    mPosition += size;
    return size;
}

unsigned MemoryStream::Seek(int offset, int origin)
{
    mPosition = ClampedSeek(mPosition, mSize, offset, origin);
    return mPosition;
}

void MemoryStream::Resize(unsigned newSize, bool keep)
{
    std::unique_ptr<unsigned char[]> data;
    if (newSize > 0)
    {
        data.reset(new (std::nothrow) unsigned char[newSize]);
        if (!data)
            return;
    }
    if (keep && mData && data)
        std::memcpy(data.get(), mData.get(), std::min(mSize, newSize));
    mData = std::move(data);
    mSize = newSize;
    mPosition = std::min(mPosition, mSize);
}

} // namespace base
