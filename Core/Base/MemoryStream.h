#pragma once

#include "Core/Base/Stream.h"

#include <memory>

namespace base
{

/// A stream over a growable heap buffer whose size is also its capacity. Writing past the end
/// grows it through Resize, the hook that derived buffers override with their own growth rule.
class MemoryStream : public Stream
{
public:
    /// An empty stream: no buffer, position 0, size 0.
    MemoryStream() = default;

    /// A stream holding a copy of size bytes from data, at position 0.
    MemoryStream(const void* data, unsigned size);

    /// True when the position is at the end.
    bool IsEof() const override { return mPosition == mSize; }

    /// The buffer's size.
    unsigned GetSize() const override { return mSize; }

    /// Copies up to size bytes from the position and advances; 0 at the end.
    unsigned Read(void* buffer, unsigned size) override;

    /// Copies size bytes at the position, growing the buffer when they do not fit, and advances.
    /// Returns size, or 0 when the buffer cannot grow (a full 32-bit size, no memory).
    unsigned Write(const void* data, unsigned size) override;

    /// Moves within [0, size]: a target before the start gives 0, one past the end the size.
    unsigned Seek(int offset, int origin) override;

    /// Growth hook: makes the buffer newSize bytes. With keep, the first min(old, new) bytes
    /// survive; otherwise the content is undefined. The position is cut to the new size. When
    /// the memory cannot be had the buffer stays as it was.
    virtual void Resize(unsigned newSize, bool keep);

private:
    std::unique_ptr<unsigned char[]> mData;
    unsigned mPosition = 0;
    unsigned mSize = 0;
};

} // namespace base
