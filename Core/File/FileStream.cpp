#include "Core/File/FileStream.h"

namespace file
{

// ---------------------------------------------------------------------------------------------
// Public operations

unsigned FileStream::GetSize() const
{
    return static_cast<unsigned>(mHandle.GetSize());
}

unsigned FileStream::Read(void* buffer, unsigned size)
{
    unsigned count = 0;
    return mHandle.Read(buffer, size, &count) == 0 ? count : 0;
}

unsigned FileStream::Write(const void* data, unsigned size)
{
    unsigned count = 0;
    return mHandle.Write(data, size, &count) == 0 ? count : 0;
}

unsigned FileStream::Seek(int offset, int origin)
{
    return mHandle.Seek(offset, origin);
}

} // namespace file
