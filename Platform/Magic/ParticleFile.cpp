#include "Platform/Magic/ParticleFile.h"

namespace magic
{

// ---------------------------------------------------------------------------------------------
// Construction

ParticleFile::ParticleFile(std::shared_ptr<const LibraryDesc> library) : mLibrary(std::move(library))
{
    AddFolder(mLibrary->entries, -1);
}

// ---------------------------------------------------------------------------------------------
// Public operations

bool ParticleFile::SetCurrentFolder(const std::string& path)
{
    if (path.empty())
    {
        mCurrent = 0;
        return true;
    }
    if (path == "..")
    {
        if (mParents[static_cast<std::size_t>(mCurrent)] < 0)
            return false;
        mCurrent = mParents[static_cast<std::size_t>(mCurrent)];
        return true;
    }
    const std::vector<EntryDesc>& entries = *mFolders[static_cast<std::size_t>(mCurrent)];
    for (std::size_t i = 0; i < entries.size(); ++i)
    {
        if (!entries[i].isEmitter && entries[i].name == path)
        {
            mCurrent = mChildren[static_cast<std::size_t>(mCurrent)][i];
            return true;
        }
    }
    return false;
}

const char* ParticleFile::FindFirst(MagicFind& find, int mode) const
{
    find = MagicFind{mCurrent, 0, 0, mode};
    return Walk(find);
}

const char* ParticleFile::FindNext(MagicFind& find) const
{
    return Knows(find) ? Walk(find) : nullptr;
}

bool ParticleFile::Knows(const MagicFind& find) const
{
    return find.folder >= 0 && static_cast<std::size_t>(find.folder) < mFolders.size() && find.next >= 0;
}

std::shared_ptr<const EmitterDesc> ParticleFile::FindEmitter(const std::string& name) const
{
    for (const EntryDesc& entry : *mFolders[static_cast<std::size_t>(mCurrent)])
    {
        if (entry.isEmitter && entry.name == name)
            return std::shared_ptr<const EmitterDesc>(mLibrary, &entry.emitter);
    }
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Private helpers

void ParticleFile::AddFolder(const std::vector<EntryDesc>& entries, int parent)
{
    const auto number = static_cast<int>(mFolders.size());
    mFolders.push_back(&entries);
    mParents.push_back(parent);
    mChildren.emplace_back(entries.size(), -1);
    for (std::size_t i = 0; i < entries.size(); ++i)
    {
        if (entries[i].isEmitter)
            continue;
        mChildren[static_cast<std::size_t>(number)][i] = static_cast<int>(mFolders.size());
        AddFolder(entries[i].entries, number);
    }
}

const char* ParticleFile::Walk(MagicFind& find) const
{
    const std::vector<EntryDesc>& entries = *mFolders[static_cast<std::size_t>(find.folder)];
    while (static_cast<std::size_t>(find.next) < entries.size())
    {
        const EntryDesc& entry = entries[static_cast<std::size_t>(find.next)];
        ++find.next;
        const int kind = entry.isEmitter ? MAGIC_FIND_EMITTERS : MAGIC_FIND_FOLDERS;
        if ((find.mode & kind) == 0)
            continue;
        find.emitter = entry.isEmitter ? 1 : 0;
        return entry.name.c_str();
    }
    return nullptr;
}

} // namespace magic
