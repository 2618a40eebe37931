#pragma once

#include "Core/Base/MaybeOwned.h"
#include "Core/Base/Stream.h"

namespace base
{

/// A read-only window of another stream: size bytes from offset. The source is repositioned
/// before every read, so several frame streams may read one source in turn. The pack archive
/// hands out its entries as frame streams over the pack file.
class FrameStream : public Stream
{
public:
    /// A window of size bytes at offset in source, at position 0. With ownsSource the frame
    /// stream deletes the source when it goes.
    FrameStream(Stream* source, bool ownsSource, unsigned offset, unsigned size);

    /// Deletes the source when it is owned.
    ~FrameStream() override;

    /// True when the position is at the end of the window.
    bool IsEof() const override { return mPosition == mSize; }

    /// The window's size.
    unsigned GetSize() const override { return mSize; }

    /// Reads up to size bytes of the window from the source and advances by the count read.
    /// Reads nothing, without touching the source, at the end of the window; reads nothing
    /// when the source cannot be positioned.
    unsigned Read(void* buffer, unsigned size) override;

    /// Writes nothing: the window is read-only. Returns 0.
    unsigned Write(const void* data, unsigned size) override;

    /// Moves within the window, clamped to [0, size].
    unsigned Seek(int offset, int origin) override;

private:
    /// Moves the source to target (beyond the reach of one 32-bit seek too); false when the
    /// source does not end up there.
    bool SeekSource(unsigned target);

    MaybeOwned<Stream> mSource; ///< deleted with the frame stream when owned
    unsigned mOffset;
    unsigned mPosition = 0;
    unsigned mSize;
};

} // namespace base
