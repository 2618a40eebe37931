#pragma once

#include "Core/File/ArchiveIndex.h"
#include "Core/File/FileContainer.h"

#include <cstdint>
#include <string>
#include <vector>

namespace file
{

/// A pack file mounted under a path prefix, serving the paths below the prefix as a file
/// container: its names are the rest of the path after the prefix, its streams windows into
/// the pack. The index is read once, when the archiver is made.
class Archiver : public FileContainer
{
public:
    /// Stores the three and reads the pack's index through the parent container. A pack that
    /// cannot be opened or whose index is corrupt is reported in the log and serves an empty or
    /// partial index.
    Archiver(const std::wstring& mountPrefix, const std::wstring& packFileName, FileContainer* parent);

    /// A window into the pack holding the entry name, over a file handle of its own (so entries
    /// can be read side by side); empty for a name not in the index or when the pack cannot be
    /// opened.
    base::StreamHolder OpenStream(const std::wstring& name) override;

    /// The parent's root path + the mount prefix.
    std::wstring GetRootPath() const override;

    /// The index names, in index order, that start with folder + subFolder: all of them when
    /// recursive, else only those without a further "/"; appended as the rest of the name
    /// (relative) or prefix + the rest.
    void DoFindFiles(const std::wstring& prefix, const std::wstring& folder, const std::wstring& subFolder,
                     bool recursive, std::vector<std::wstring>& out, bool relative) override;

    /// The folders directly inside folder + subFolder, each once, sorted.
    void DoFindDirectories(const std::wstring& prefix, const std::wstring& folder, const std::wstring& subFolder,
                           std::vector<std::wstring>& out, bool relative) override;

    /// True when the index holds name (or name + an entry of the list).
    bool DoFileExists(const std::wstring& name, const wchar_t* const* extensions, int count, int* outIndex) override;

    /// True when some index name starts with path + "/".
    bool DoIsDirectory(const std::wstring& path) override;

private:
    /// Reads the index from the pack and keeps the pack's size.
    OBResultEnum ReadIndex(base::Stream& pack);

    FileContainer* mParent;
    std::wstring mMountPrefix;
    std::wstring mPackFileName;
    ArchiveIndex mIndex;
    std::uint64_t mPackSize = 0; ///< the pack's size when its index was read
};

} // namespace file
