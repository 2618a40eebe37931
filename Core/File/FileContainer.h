#pragma once

#include "Core/File/Container.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace file
{

class Archiver;
class ImageContainer;

/// A container of files and folders: the disk, the user-data folder or a pack archive. Every
/// lookup first applies the mount rule (FindArchive): a path that starts with a mount prefix of
/// the file manager, whose pack file this container holds, is served from that pack. Each
/// backend implements OpenStream, GetRootPath and the four Do operations on its own names.
class FileContainer : public Container
{
public:
    /// Where a layout lies, for the layout containers to open: the container holding it (a
    /// pack archive when the path is mounted), its path there, and whether it is a folder
    /// (else a Photoshop file or a file of that very name).
    struct ImageContainerSource
    {
        FileContainer* container = nullptr;
        std::wstring path;
        bool isFolder = false;
    };

    FileContainer();

    /// Deletes the cached archivers.
    ~FileContainer() override;

    /// Through a mount the archive's OpenFile on the rest of the path; otherwise DoFileExists
    /// with the same list and, when found, the file's info (this container, its archive flag).
    std::unique_ptr<FileInfo> OpenFile(const std::wstring& path, const wchar_t* const* extensions, int count,
                                       int* outIndex) override;

    /// Appends the files of folder (normalised first: "\" to "/", one trailing "/") to out,
    /// all levels down when recursive; relative to the folder ("sub/a.png") or with the
    /// normalised folder in front ("data/gui/sub/a.png"). Returns 0; a missing folder adds nothing.
    virtual int FindFiles(const std::wstring& folder, bool recursive, std::vector<std::wstring>& out, bool relative);

    /// Appends the direct subfolders of folder to out, without a trailing "/", like FindFiles.
    /// Returns 0.
    virtual int FindDirectories(const std::wstring& folder, std::vector<std::wstring>& out, bool relative);

    /// True when path (probing the extension list when given) is a file.
    virtual bool FileExists(const std::wstring& path, const wchar_t* const* extensions, int count, int* outIndex);

    /// True when path is a folder.
    virtual bool IsDirectory(const std::wstring& path);

    /// Backend listing of files: the entries of folder + subFolder, appended as subFolder + name
    /// (relative) or prefix + subFolder + name; folders entered only when recursive.
    virtual void DoFindFiles(const std::wstring& prefix, const std::wstring& folder, const std::wstring& subFolder,
                             bool recursive, std::vector<std::wstring>& out, bool relative) = 0;

    /// Backend listing of the direct subfolders of folder + subFolder.
    virtual void DoFindDirectories(const std::wstring& prefix, const std::wstring& folder,
                                   const std::wstring& subFolder, std::vector<std::wstring>& out, bool relative) = 0;

    /// Backend test for a file: name itself without a list; with one, name + each entry in
    /// order, the first existing one winning (its index into *outIndex when given).
    virtual bool DoFileExists(const std::wstring& name, const wchar_t* const* extensions, int count, int* outIndex) = 0;

    /// Backend test for a folder.
    virtual bool DoIsDirectory(const std::wstring& path) = 0;

    /// Finds the layout of path: through a mount in the pack; otherwise a folder of that
    /// name, else path + ".psd", else a file named path. False when none exists. The layout
    /// containers are opened on the result.
    bool LocateImageContainer(const std::wstring& path, ImageContainerSource& out);

    /// A new layout container of path, as LocateImageContainer finds it: a folder layout
    /// (PsdFolder) or a Photoshop layout (PsdFile), read through the container holding it.
    /// Null when no layout exists there.
    std::unique_ptr<ImageContainer> OpenImageContainer(const std::wstring& path);

    /// The mount rule: walks the file manager's mounts in order; the first prefix that starts
    /// path (exactly, case-sensitively) and whose pack this container holds gives its archiver
    /// (made and cached on first use) and, in rest, the path without the prefix. Null when no
    /// mount applies.
    Archiver* FindArchive(const std::wstring& path, std::wstring& rest);

    /// True for pack archives.
    bool IsArchive() const { return mIsArchive; }

protected:
    /// Marks this container as a pack archive.
    void SetArchive() { mIsArchive = true; }

    /// The extension-list rule of DoFileExists over a test for one name.
    static bool ProbeExtensions(const std::wstring& name, const wchar_t* const* extensions, int count, int* outIndex,
                                const std::function<bool(const std::wstring&)>& exists);

    /// The entry of an extension list ("" for a null entry).
    static const wchar_t* ExtensionAt(const wchar_t* const* extensions, int index);

private:
    bool mIsArchive = false;
    std::map<std::wstring, std::unique_ptr<Archiver>> mArchives; // by pack file name
};

} // namespace file
