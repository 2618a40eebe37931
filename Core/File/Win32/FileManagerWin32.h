#pragma once

#include "Core/File/FileContainer.h"

#include <string>
#include <vector>

namespace file
{

/// The disk backend of the file manager: paths are handed to the system as they are, relative
/// to the process's current folder.
class FileManagerWin32 : public FileContainer
{
public:
    /// Opens name for reading as a file stream; empty when it cannot be opened.
    base::StreamHolder OpenStream(const std::wstring& name) override;

    /// Lists the files of folder + subFolder ("." and ".." skipped), entering folders when recursive.
    void DoFindFiles(const std::wstring& prefix, const std::wstring& folder, const std::wstring& subFolder,
                     bool recursive, std::vector<std::wstring>& out, bool relative) override;

    /// Lists the folders of folder + subFolder.
    void DoFindDirectories(const std::wstring& prefix, const std::wstring& folder, const std::wstring& subFolder,
                           std::vector<std::wstring>& out, bool relative) override;

    /// True when name (or name + an extension of the list) is an entry that is not a folder.
    bool DoFileExists(const std::wstring& name, const wchar_t* const* extensions, int count, int* outIndex) override;

    /// True when path is a folder.
    bool DoIsDirectory(const std::wstring& path) override;

    /// Makes path the process's current folder. 0 on success, 1 on failure.
    int SetCurrentDirectory(const std::wstring& path);

    /// Deletes the file path. 0 on success, 1 on failure.
    int DeleteFile(const std::wstring& path);

    /// Creates the folder path (its parent must exist). 0 on success, 1 on failure.
    int CreateDirectory(const std::wstring& path);

    /// Renames the file from to to, replacing an existing to in one step, and returns once the
    /// rename is on the disk. 0 on success, 1 on failure.
    int MoveFile(const std::wstring& from, const std::wstring& to);

    /// Renames the file from to to when nothing is called to yet, and returns once the rename is
    /// on the disk. 0 on success, kMoveTargetExists when to exists (nothing is moved), 1 on any
    /// other failure.
    int MoveFileNoReplace(const std::wstring& from, const std::wstring& to);

    /// MoveFileNoReplace's result when the target exists.
    static constexpr int kMoveTargetExists = 2;

private:
    /// Calls visit (name, is a folder) for each entry of folder other than "." and "..".
    template <typename Visit>
    static void ForEachEntry(const std::wstring& folder, Visit visit);

    /// True when an entry named name exists; its folder flag in isDirectory.
    static bool FindEntry(const std::wstring& name, bool& isDirectory);
};

} // namespace file
