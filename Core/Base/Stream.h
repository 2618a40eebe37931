#pragma once

namespace base
{

/// Where a Seek counts from. Any other value counts from the end, as for files.
enum SeekOriginEnum
{
    SEEK_FROM_BEGIN = 0,   ///< from the first byte
    SEEK_FROM_CURRENT = 1, ///< from the current position
    SEEK_FROM_END = 2,     ///< from the end
};

/// A byte stream. Every byte the engine reads or writes passes through one. Sizes and
/// positions are 32-bit; failures show only in counts (a short read, 0 bytes written).
/// Streams handed out by containers belong to the caller, who holds them in a StreamHolder.
class Stream
{
public:
    /// Count for CopyFrom: the whole source from its first byte.
    static constexpr unsigned kWholeStream = 0xFFFFFFFFu;

    Stream() = default;
    virtual ~Stream() = default;
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;

    /// True at the end of the data; streams without an end mark (files) always answer false.
    virtual bool IsEof() const { return false; }

    /// The total size in bytes.
    virtual unsigned GetSize() const = 0;

    /// Reads up to size bytes into buffer; returns the count actually read.
    virtual unsigned Read(void* buffer, unsigned size) = 0;

    /// Writes size bytes from data; returns the count actually written.
    virtual unsigned Write(const void* data, unsigned size) = 0;

    /// Moves to offset counted from origin (a SeekOriginEnum); returns the new position.
    virtual unsigned Seek(int offset, int origin) = 0;

    /// The bytes from the current position to the end; 0 at or past the end.
    unsigned GetBytesLeft();

    /// Copies count bytes (cut to what the source has left), or the whole source from its first
    /// byte for kWholeStream, from source's position into this stream, 1 MiB at a time. Stops
    /// early when the source yields nothing more.
    void CopyFrom(Stream* source, unsigned count);

protected:
    /// The position that offset from origin gives in data of size bytes, clamped to [0, size].
    static unsigned ClampedSeek(unsigned position, unsigned size, int offset, int origin);
};

} // namespace base
