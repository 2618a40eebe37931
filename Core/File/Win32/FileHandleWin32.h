#pragma once

#include <cstdint>
#include <string>

namespace file
{

/// Access codes of FileHandleWin32::Open.
enum FileAccessEnum
{
    FILE_ACCESS_READ = 0,       ///< reading
    FILE_ACCESS_WRITE = 1,      ///< writing
    FILE_ACCESS_READ_WRITE = 2, ///< reading and writing
};

/// Disposition codes of FileHandleWin32::Open; any other code fails.
enum FileDispositionEnum
{
    FILE_CREATE_ALWAYS = 0, ///< create, or truncate an existing file
    FILE_CREATE_NEW = 1,    ///< create; fails when the file exists
    FILE_OPEN_EXISTING = 2, ///< open; fails when the file does not exist
};

/// A Win32 file handle with the name it was opened by. Closed when it goes.
class FileHandleWin32
{
public:
    /// A closed handle.
    FileHandleWin32();

    /// Closes the handle when it is open.
    virtual ~FileHandleWin32();

    FileHandleWin32(const FileHandleWin32&) = delete;
    FileHandleWin32& operator=(const FileHandleWin32&) = delete;

    /// Opens name by an access code (FileAccessEnum; any other opens for neither, sharing
    /// nothing) and a disposition code (FileDispositionEnum). A handle still open is closed
    /// first. 0 on success, 1 on failure (the handle is then closed, the name kept).
    int Open(const std::wstring& name, int access, int disposition);

    /// Closes the handle and clears the name. 1 when it was not open or the close failed.
    int Close();

    /// Reads up to size bytes; on success stores the count in *outRead (when given) and
    /// returns 0. 1 when the read fails (*outRead untouched).
    int Read(void* buffer, unsigned size, unsigned* outRead);

    /// Writes size bytes; on success stores the count in *outWritten (when given) and returns
    /// 0. 1 when the write fails (*outWritten untouched).
    int Write(const void* data, unsigned size, unsigned* outWritten);

    /// Writes the file's data through to the disk. 0 on success, 1 when it fails (or the handle
    /// was not opened for writing).
    int Flush();

    /// Moves the file pointer by distance from origin (0 beginning, 1 current, anything else
    /// the end); returns the new position, or the unchanged one when the move fails (0 while
    /// closed).
    unsigned Seek(int distance, int origin);

    /// The file's whole size in bytes, beyond 32 bits too; 0 while closed or when it cannot be had.
    std::uint64_t GetSize() const;

    /// True while the handle is open.
    bool IsOpen() const;

    /// The name given to the last Open; empty after Close.
    const std::wstring& GetName() const { return mName; }

private:
    void* mHandle;
    std::wstring mName;
};

} // namespace file
