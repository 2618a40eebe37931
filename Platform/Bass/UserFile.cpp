#include "Platform/Bass/UserFile.h"

#include "Platform/Bass/SoundFileCheck.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <limits>

namespace bass::detail
{

namespace
{

/// The most bytes asked of the read procedure at once (its length is a DWORD).
constexpr std::size_t kMaxReadCall = 0x40000000;

UserFile* FileOf(SDL_RWops* rw)
{
    return static_cast<UserFile*>(rw->hidden.unknown.data1);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction and destruction

UserFile::UserFile(const BASS_FILEPROCS& procs, void* user) : mProcs(procs), mUser(user)
{
}

// ---------------------------------------------------------------------------------------------
// Public operations

FileFormatEnum UserFile::ReadFormat()
{
    unsigned char head[kFileHeadSize] = {};
    const std::size_t size = ReadBytes(head, sizeof head);
    if (!MoveTo(0))
        return FILE_FORMAT_NONE;
    return DetectFileFormat(head, size);
}

std::string UserFile::FindFault()
{
    const QWORD length = mProcs.length(mUser);
    std::string fault = FindSoundFileFault(length, [this](std::uint64_t offset, unsigned char* buffer, std::size_t size)
                                           { return ReadAt(offset, buffer, size); });
    if (!MoveTo(0) && fault.empty())
        fault = "the file cannot be moved back to its start";
    return fault;
}

SDL_RWops* UserFile::CreateRWops(std::unique_ptr<UserFile> file)
{
    SDL_RWops* rw = SDL_AllocRW();
    if (rw == nullptr)
        return nullptr;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->size = &UserFile::Size;
    rw->seek = &UserFile::Seek;
    rw->read = &UserFile::Read;
    rw->write = &UserFile::Write;
    rw->close = &UserFile::Close;
    rw->hidden.unknown.data1 = file.release();
    return rw;
}

// ---------------------------------------------------------------------------------------------
// Private helpers

std::int64_t UserFile::Size(SDL_RWops* rw)
{
    UserFile* file = FileOf(rw);
    const QWORD length = file->mProcs.length(file->mUser);
    return static_cast<std::int64_t>(std::min<QWORD>(length, std::numeric_limits<std::int64_t>::max()));
}

std::int64_t UserFile::Seek(SDL_RWops* rw, std::int64_t offset, int whence)
{
    UserFile* file = FileOf(rw);
    std::int64_t base = 0;
    if (whence == RW_SEEK_CUR)
        base = file->mPosition;
    else if (whence == RW_SEEK_END)
        base = Size(rw);
    else if (whence != RW_SEEK_SET)
        return SDL_SetError("unknown seek origin %d", whence);
    if ((offset < 0 && base < -offset) || (offset > 0 && base > std::numeric_limits<std::int64_t>::max() - offset))
        return SDL_SetError("seek outside the file");
    if (!file->MoveTo(base + offset))
        return SDL_SetError("the file cannot be moved to %lld", static_cast<long long>(base + offset));
    return file->mPosition;
}

std::size_t UserFile::Read(SDL_RWops* rw, void* buffer, std::size_t size, std::size_t count)
{
    if (size == 0 || count == 0)
        return 0;
    if (count > std::numeric_limits<std::size_t>::max() / size)
        count = std::numeric_limits<std::size_t>::max() / size;
    return FileOf(rw)->ReadBytes(buffer, size * count) / size;
}

std::size_t UserFile::Write(SDL_RWops* /*rw*/, const void* /*data*/, std::size_t /*size*/, std::size_t /*count*/)
{
    SDL_SetError("a stream's file is read only");
    return 0;
}

int UserFile::Close(SDL_RWops* rw)
{
    UserFile* file = FileOf(rw);
    if (file->mCreated)
        file->mProcs.close(file->mUser);
    delete file;
    SDL_FreeRW(rw);
    return 0;
}

std::size_t UserFile::ReadBytes(void* buffer, std::size_t size)
{
    auto* bytes = static_cast<unsigned char*>(buffer);
    std::size_t done = 0;
    while (done < size)
    {
        const std::size_t ask = std::min(size - done, kMaxReadCall);
        const std::size_t got = std::min<std::size_t>(mProcs.read(bytes + done, static_cast<DWORD>(ask), mUser), ask);
        if (got == 0)
            break;
        done += got;
    }
    mPosition += static_cast<std::int64_t>(done);
    return done;
}

std::size_t UserFile::ReadAt(std::uint64_t offset, unsigned char* buffer, std::size_t size)
{
    if (offset > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) ||
        !MoveTo(static_cast<std::int64_t>(offset)))
        return 0;
    return ReadBytes(buffer, size);
}

bool UserFile::MoveTo(std::int64_t position)
{
    if (mProcs.seek(static_cast<QWORD>(position), mUser) == FALSE)
        return false;
    mPosition = position;
    return true;
}

} // namespace bass::detail
