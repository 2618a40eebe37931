#pragma once

#include "Core/Base/Stream.h"
#include "Core/File/Win32/FileHandleWin32.h"

namespace file
{

/// A stream over a file handle. It does not open itself: its creator opens the handle
/// (GetHandle().Open) and deletes the stream when that fails. While the handle is closed the
/// stream fails softly: size 0, reads and writes of 0 bytes.
class FileStream : public base::Stream
{
public:
    /// A stream with its handle closed.
    FileStream() = default;

    /// The file's size (its low 32 bits); 0 while the handle is closed.
    unsigned GetSize() const override;

    /// Reads from the file; the count read, 0 on failure.
    unsigned Read(void* buffer, unsigned size) override;

    /// Writes to the file; the count written, 0 on failure.
    unsigned Write(const void* data, unsigned size) override;

    /// Moves the file pointer; the new position, the unchanged one when the move fails.
    unsigned Seek(int offset, int origin) override;

    /// The file handle, to open and close the file.
    FileHandleWin32& GetHandle() { return mHandle; }

    /// The file handle.
    const FileHandleWin32& GetHandle() const { return mHandle; }

private:
    FileHandleWin32 mHandle;
};

} // namespace file
