#pragma once

#include "Platform/Magic/Description.h"
#include "Platform/Magic/Magic.h"

#include <memory>
#include <string>
#include <vector>

namespace magic
{

/// An opened particle file: its folders, the current folder and the walks over folder entries.
class ParticleFile
{
public:
    /// The file of a checked library; the root is the current folder.
    explicit ParticleFile(std::shared_ptr<const LibraryDesc> library);

    /// "" the root, ".." the parent, else a folder of that name in the current one; false (the
    /// current folder unchanged) when there is no such folder.
    bool SetCurrentFolder(const std::string& path);
    /// Starts a walk over the current folder's entries of the kinds in mode: the first name or null.
    const char* FindFirst(MagicFind& find, int mode) const;
    /// The next name of the walk, or null.
    const char* FindNext(MagicFind& find) const;
    /// Whether find is a walk this file can continue.
    bool Knows(const MagicFind& find) const;
    /// The emitter of that name in the current folder, or null; it shares the file's lifetime.
    std::shared_ptr<const EmitterDesc> FindEmitter(const std::string& name) const;
    /// The atlas image file names.
    const std::vector<std::string>& Atlases() const { return mLibrary->atlases; }

private:
    void AddFolder(const std::vector<EntryDesc>& entries, int parent);
    const char* Walk(MagicFind& find) const;

    std::shared_ptr<const LibraryDesc> mLibrary;
    std::vector<const std::vector<EntryDesc>*> mFolders; // every folder's entries; 0 is the root
    std::vector<int> mParents;                           // per folder: its parent, -1 for the root
    std::vector<std::vector<int>> mChildren;             // per folder, per entry: the folder number or -1
    int mCurrent = 0;
};

} // namespace magic
