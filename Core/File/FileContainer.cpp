#include "Core/File/FileContainer.h"

#include "Core/File/Archiver.h"
#include "Core/File/FileInfo.h"
#include "Core/File/FileManager.h"
#include "Core/File/Path.h"
#include "Core/File/PsdFile.h"
#include "Core/File/PsdFolder.h"

namespace file
{

namespace
{

const wchar_t* const kLayoutExtensions[] = {L".psd", L""};

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction and destruction

FileContainer::FileContainer() = default;

FileContainer::~FileContainer() = default;

// ---------------------------------------------------------------------------------------------
// Public operations

std::unique_ptr<FileInfo> FileContainer::OpenFile(const std::wstring& path, const wchar_t* const* extensions, int count,
                                                  int* outIndex)
{
    std::wstring rest;
    if (Archiver* archive = FindArchive(path, rest))
        return archive->OpenFile(rest, extensions, count, outIndex);
    int index = 0;
    if (!DoFileExists(path, extensions, count, &index))
        return nullptr;
    if (outIndex != nullptr)
        *outIndex = index;
    const std::wstring resolved = extensions != nullptr ? path + ExtensionAt(extensions, index) : path;
    return std::make_unique<FileInfo>(GetFileName(path), resolved, this, mIsArchive);
}

int FileContainer::FindFiles(const std::wstring& folder, bool recursive, std::vector<std::wstring>& out, bool relative)
{
    const std::wstring normalized = NormalizePath(folder);
    std::wstring rest;
    if (Archiver* archive = FindArchive(normalized, rest))
        archive->DoFindFiles(normalized, rest, L"", recursive, out, relative);
    else
        DoFindFiles(normalized, normalized, L"", recursive, out, relative);
    return 0;
}

int FileContainer::FindDirectories(const std::wstring& folder, std::vector<std::wstring>& out, bool relative)
{
    const std::wstring normalized = NormalizePath(folder);
    std::wstring rest;
    if (Archiver* archive = FindArchive(normalized, rest))
        archive->DoFindDirectories(normalized, rest, L"", out, relative);
    else
        DoFindDirectories(normalized, normalized, L"", out, relative);
    return 0;
}

bool FileContainer::FileExists(const std::wstring& path, const wchar_t* const* extensions, int count, int* outIndex)
{
    std::wstring rest;
    if (Archiver* archive = FindArchive(path, rest))
        return archive->FileExists(rest, extensions, count, outIndex);
    return DoFileExists(path, extensions, count, outIndex);
}

bool FileContainer::IsDirectory(const std::wstring& path)
{
    std::wstring rest;
    if (Archiver* archive = FindArchive(path, rest))
        return archive->IsDirectory(rest);
    return DoIsDirectory(path);
}

bool FileContainer::LocateImageContainer(const std::wstring& path, ImageContainerSource& out)
{
    std::wstring rest;
    if (Archiver* archive = FindArchive(path, rest))
        return archive->LocateImageContainer(rest, out);
    if (DoIsDirectory(path))
    {
        out = {this, path, true};
        return true;
    }
    int index = 0;
    if (!DoFileExists(path, kLayoutExtensions, 2, &index))
        return false;
    out = {this, path + kLayoutExtensions[index], false};
    return true;
}

std::unique_ptr<ImageContainer> FileContainer::OpenImageContainer(const std::wstring& path)
{
    ImageContainerSource source;
    if (!LocateImageContainer(path, source))
        return nullptr;
    if (source.isFolder)
        return std::make_unique<PsdFolder>(source.path, source.container);
    return std::make_unique<PsdFile>(source.path, source.container);
}

Archiver* FileContainer::FindArchive(const std::wstring& path, std::wstring& rest)
{
    for (const auto& [prefix, pack] : FileManager::Instance()->GetMounts())
    {
        if (!path.starts_with(prefix) || !DoFileExists(pack, nullptr, 0, nullptr))
            continue;
        rest = path.substr(prefix.size());
        std::unique_ptr<Archiver>& archive = mArchives[pack];
        if (!archive)
            archive = std::make_unique<Archiver>(prefix, pack, this);
        return archive.get();
    }
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Private helpers

bool FileContainer::ProbeExtensions(const std::wstring& name, const wchar_t* const* extensions, int count,
                                    int* outIndex, const std::function<bool(const std::wstring&)>& exists)
{
    if (extensions == nullptr)
        return exists(name);
    for (int i = 0; i < count; ++i)
    {
        if (exists(name + ExtensionAt(extensions, i)))
        {
            if (outIndex != nullptr)
                *outIndex = i;
            return true;
        }
    }
    return false;
}

const wchar_t* FileContainer::ExtensionAt(const wchar_t* const* extensions, int index)
{
    return extensions[index] != nullptr ? extensions[index] : L"";
}

} // namespace file
