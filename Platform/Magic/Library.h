#pragma once

#include "Platform/Magic/Emitter.h"
#include "Platform/Magic/Magic.h"
#include "Platform/Magic/ParticleFile.h"
#include "Platform/Magic/RenderedLists.h"

#include <string>
#include <unordered_map>

namespace magic
{

/// The library's state behind the calls: opened files and loaded emitters by handle (handles are
/// never reused), the current rendered lists and the last failure.
class Library
{
public:
    /// The one library of the process; never destroyed, so that calls made at exit still find it.
    static Library& Instance();

    /// Keeps a file; its new handle, or 0 when handles have run out.
    MagicFile AddFile(ParticleFile file);
    /// The file of a handle, or null.
    ParticleFile* FindFile(MagicFile handle);
    /// Keeps an emitter; its new handle, or 0 when handles have run out.
    MagicEmitter AddEmitter(Emitter emitter);
    /// The emitter of a handle, or null.
    Emitter* FindEmitter(MagicEmitter handle);
    /// Releases an emitter; false for an unknown handle.
    bool RemoveEmitter(MagicEmitter handle);
    /// The rendered lists the list and quad calls walk.
    RenderedLists& Lists() { return mLists; }
    /// Writes the reason a call failed to stderr and keeps it.
    void Report(const std::string& reason);
    /// The last reason reported.
    const std::string& LastError() const { return mLastError; }

private:
    std::unordered_map<MagicFile, ParticleFile> mFiles;
    std::unordered_map<MagicEmitter, Emitter> mEmitters;
    MagicFile mNextFile = 1;
    MagicEmitter mNextEmitter = 1;
    RenderedLists mLists;
    std::string mLastError;
};

} // namespace magic
