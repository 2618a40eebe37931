#pragma once

#include "Core/File/FileContainer.h"

#include <string>
#include <vector>

namespace file
{

/// The disk backend of the user-data folder: names are relative to its root, an absolute folder
/// ending in "/" (empty until it is set: the current folder).
class UserDataFileContainerWin32 : public FileContainer
{
public:
    /// Opens root + name for reading as a file stream; empty when it cannot be opened.
    base::StreamHolder OpenStream(const std::wstring& name) override;

    /// The user-data folder.
    std::wstring GetRootPath() const override { return mRoot; }

    /// The disk's listing of root + folder + subFolder, names formed as by the disk backend.
    void DoFindFiles(const std::wstring& prefix, const std::wstring& folder, const std::wstring& subFolder,
                     bool recursive, std::vector<std::wstring>& out, bool relative) override;

    /// The disk's folders of root + folder + subFolder.
    void DoFindDirectories(const std::wstring& prefix, const std::wstring& folder, const std::wstring& subFolder,
                           std::vector<std::wstring>& out, bool relative) override;

    /// True when root + name (or root + name + an extension of the list) is a file.
    bool DoFileExists(const std::wstring& name, const wchar_t* const* extensions, int count, int* outIndex) override;

    /// True when root + path is a folder.
    bool DoIsDirectory(const std::wstring& path) override;

protected:
    std::wstring mRoot;
};

} // namespace file
