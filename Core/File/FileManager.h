#pragma once

#include "Core/Base/Singletone.h"
#include "Core/Base/Strings.h"
#include "Core/File/Win32/FileManagerWin32.h"

#include <map>
#include <string>

namespace file
{

/// The file system of the engine and the game: the disk, relative to the process's current
/// folder, plus a table of mounts that maps a path prefix ("data/") to a pack file
/// ("data.dat") standing in for that folder while the pack exists.
class FileManager : public base::Singletone<FileManager>, public FileManagerWin32
{
public:
    /// Mount prefixes to pack file names, in the order of their UTF-16 code units.
    using MountTable = std::map<std::wstring, std::wstring, base::Utf16Less>;

    /// An empty mount table and archive cache.
    FileManager();

    /// Empty: disk paths are used unchanged.
    std::wstring GetRootPath() const override { return {}; }

    /// Serves paths starting with prefix (exactly, case-sensitively) from the pack file
    /// packFileName whenever that file exists; a prefix mounted again takes the new pack.
    void Mount(const std::wstring& prefix, const std::wstring& packFileName);

    /// The mount table, in key order.
    const MountTable& GetMounts() const { return mMounts; }

private:
    MountTable mMounts;
};

} // namespace file
