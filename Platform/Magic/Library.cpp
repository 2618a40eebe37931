#include "Platform/Magic/Library.h"

#include <climits>
#include <cstdio>

namespace magic
{

// ---- construction ----

Library& Library::Instance()
{
    static Library library;
    return library;
}

// ---- public operations ----

MagicFile Library::AddFile(ParticleFile file)
{
    if (mNextFile == INT_MAX)
        return 0;
    const MagicFile handle = mNextFile++;
    mFiles.emplace(handle, std::move(file));
    return handle;
}

ParticleFile* Library::FindFile(MagicFile handle)
{
    const auto found = mFiles.find(handle);
    return found != mFiles.end() ? &found->second : nullptr;
}

MagicEmitter Library::AddEmitter(Emitter emitter)
{
    if (mNextEmitter == INT_MAX)
        return 0;
    const MagicEmitter handle = mNextEmitter++;
    mEmitters.emplace(handle, std::move(emitter));
    return handle;
}

Emitter* Library::FindEmitter(MagicEmitter handle)
{
    const auto found = mEmitters.find(handle);
    return found != mEmitters.end() ? &found->second : nullptr;
}

bool Library::RemoveEmitter(MagicEmitter handle)
{
    return mEmitters.erase(handle) != 0;
}

void Library::Report(const std::string& reason)
{
    mLastError = reason;
    std::fprintf(stderr, "Particle library: %s\n", reason.c_str());
    std::fflush(stderr);
}

} // namespace magic
