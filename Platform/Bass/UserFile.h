#pragma once

// A stream's file read through the caller's file procedures, as an SDL_RWops for the mixer. Not
// part of the audio library's surface.

#include "Platform/Bass/Bass.h"
#include "Platform/Bass/FileFormat.h"

#include <cstdint>
#include <memory>
#include <string>

struct SDL_RWops;

namespace bass::detail
{

/// The caller's file behind an SDL_RWops: size, read and seek go to its procedures (seek as an
/// absolute offset from the start); writing fails. The RWops owns the object: closing it calls
/// the caller's close procedure, once the stream has been created (MarkCreated), and deletes
/// both.
class UserFile
{
public:
    /// A file read through procs with user.
    UserFile(const BASS_FILEPROCS& procs, void* user);
    UserFile(const UserFile&) = delete;
    UserFile& operator=(const UserFile&) = delete;

    /// The format of the file by its head, read from the start; the file is moved back to its
    /// start. FILE_FORMAT_NONE also when it cannot be read or moved back.
    FileFormatEnum ReadFormat();

    /// Why the mixer must not be given the file (FindSoundFileFault), read through the
    /// procedures; empty when nothing speaks against it. The file is moved back to its start
    /// (a fault too when it cannot be).
    std::string FindFault();

    /// A new RWops that owns file from now on; null (and file deleted) when none can be made.
    static SDL_RWops* CreateRWops(std::unique_ptr<UserFile> file);

    /// From now on closing the RWops calls the caller's close procedure.
    void MarkCreated() { mCreated = true; }

private:
    static std::int64_t Size(SDL_RWops* rw);
    static std::int64_t Seek(SDL_RWops* rw, std::int64_t offset, int whence);
    static std::size_t Read(SDL_RWops* rw, void* buffer, std::size_t size, std::size_t count);
    static std::size_t Write(SDL_RWops* rw, const void* data, std::size_t size, std::size_t count);
    static int Close(SDL_RWops* rw);

    /// Reads up to size bytes from the procedures, as many calls as it takes; the bytes read.
    std::size_t ReadBytes(void* buffer, std::size_t size);
    /// Reads up to size bytes from offset on; the bytes read (0 when it cannot move there).
    std::size_t ReadAt(std::uint64_t offset, unsigned char* buffer, std::size_t size);
    /// Moves to position through the seek procedure; false when it did not get there.
    bool MoveTo(std::int64_t position);

    BASS_FILEPROCS mProcs;
    void* mUser;
    std::int64_t mPosition = 0;
    bool mCreated = false;
};

} // namespace bass::detail
