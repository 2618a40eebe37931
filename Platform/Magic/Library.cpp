#include "Platform/Magic/Library.h"

#include <climits>
#include <cstdio>

namespace magic
{

namespace
{

/// Keeps value under the next handle of next; 0 when handles have run out.
template <typename T>
int AddHandle(std::unordered_map<int, T>& map, int& next, T value)
{
    if (next == INT_MAX)
        return 0;
    const int handle = next++;
    map.emplace(handle, std::move(value));
    return handle;
}

/// The value under a handle, or null.
template <typename T>
T* FindHandle(std::unordered_map<int, T>& map, int handle)
{
    const auto found = map.find(handle);
    return found != map.end() ? &found->second : nullptr;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction

Library& Library::Instance()
{
    // Never destroyed: the engine's singletons release their emitters at exit, after the
    // process's function-level statics may have gone. It stays reachable, so it is no leak.
    static Library* const library = new Library();
    return *library;
}

// ---------------------------------------------------------------------------------------------
// Public operations

MagicFile Library::AddFile(ParticleFile file)
{
    return AddHandle(mFiles, mNextFile, std::move(file));
}

ParticleFile* Library::FindFile(MagicFile handle)
{
    return FindHandle(mFiles, handle);
}

MagicEmitter Library::AddEmitter(Emitter emitter)
{
    return AddHandle(mEmitters, mNextEmitter, std::move(emitter));
}

Emitter* Library::FindEmitter(MagicEmitter handle)
{
    return FindHandle(mEmitters, handle);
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
