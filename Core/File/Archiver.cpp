#include "Core/File/Archiver.h"

#include "Core/Base/FrameStream.h"
#include "Core/Base/MemoryStream.h"
#include "Core/Base/LogSite.h"
#include "Core/Base/Strings.h"

#include <algorithm>
#include <set>
#include <vector>

namespace file
{

namespace
{

/// The bytes at the head of a pack that are read at once for its index.
constexpr unsigned kIndexReadAhead = 1024 * 1024;

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction and destruction

Archiver::Archiver(const std::wstring& mountPrefix, const std::wstring& packFileName, FileContainer* parent)
    : mParent(parent), mMountPrefix(mountPrefix), mPackFileName(packFileName)
{
    SetArchive();
    const base::StreamHolder pack = mParent->OpenStream(mPackFileName);
    if (!pack)
    {
        OB_LOG(L"Pack %s cannot be opened: nothing under %s is found\n", mPackFileName, mMountPrefix);
        return;
    }
    if (ReadIndex(*pack) != OB_OK)
    {
        OB_LOG(L"Pack %s is corrupt: its index cannot be read (%d entries read)\n", mPackFileName,
               static_cast<int>(mIndex.GetEntries().size()));
    }
}

// ---------------------------------------------------------------------------------------------
// Public operations

base::StreamHolder Archiver::OpenStream(const std::wstring& name)
{
    const ArchiveEntry* entry = mIndex.Find(name);
    if (entry == nullptr)
        return nullptr;
    base::StreamHolder pack = mParent->OpenStream(mPackFileName);
    if (!pack)
    {
        OB_LOG(L"Pack %s cannot be opened to read %s\n", mPackFileName, name);
        return nullptr;
    }
    return std::make_unique<base::FrameStream>(pack.release(), true, entry->offset, entry->size);
}

std::wstring Archiver::GetRootPath() const
{
    return mParent->GetRootPath() + mMountPrefix;
}

void Archiver::DoFindFiles(const std::wstring& prefix, const std::wstring& folder, const std::wstring& subFolder,
                           bool recursive, std::vector<std::wstring>& out, bool relative)
{
    const std::wstring start = folder + subFolder;
    for (const auto& entry : mIndex.GetEntries())
    {
        const std::wstring& name = entry.first;
        if (!name.starts_with(start))
            continue;
        const std::wstring rest = name.substr(start.size());
        if (recursive || rest.find(L'/') == std::wstring::npos)
            out.push_back(relative ? rest : prefix + rest);
    }
}

void Archiver::DoFindDirectories(const std::wstring& prefix, const std::wstring& folder,
                                 const std::wstring& subFolder, std::vector<std::wstring>& out, bool relative)
{
    const std::wstring start = folder + subFolder;
    std::set<std::wstring, base::Utf16Less> found;
    for (const auto& entry : mIndex.GetEntries())
    {
        const std::wstring& name = entry.first;
        if (name.size() <= start.size() || !name.starts_with(start))
            continue;
        const auto slash = name.find(L'/', start.size());
        if (slash != std::wstring::npos)
            found.insert(name.substr(start.size(), slash - start.size()));
    }
    for (const std::wstring& name : found)
        out.push_back(relative ? name : prefix + name);
}

bool Archiver::DoFileExists(const std::wstring& name, const wchar_t* const* extensions, int count, int* outIndex)
{
    return ProbeExtensions(name, extensions, count, outIndex,
                           [this](const std::wstring& candidate) { return mIndex.Find(candidate) != nullptr; });
}

bool Archiver::DoIsDirectory(const std::wstring& path)
{
    const std::wstring start = path + L"/";
    for (const auto& entry : mIndex.GetEntries())
    {
        if (entry.first.starts_with(start))
            return true;
    }
    return false;
}

// ---------------------------------------------------------------------------------------------
// Private helpers

OBResultEnum Archiver::ReadIndex(base::Stream& pack)
{
    // The head of the pack in one read, instead of three small reads for each entry.
    const unsigned head = std::min(pack.GetSize(), kIndexReadAhead);
    std::vector<char> bytes(head);
    const unsigned read = head > 0 ? pack.Read(bytes.data(), head) : 0;
    base::MemoryStream memory(bytes.data(), read);
    if (mIndex.Read(memory) == OB_OK)
        return OB_OK;
    if (read == pack.GetSize())
        return OB_FAIL;
    // An index longer than the head: read it from the pack itself.
    mIndex = ArchiveIndex();
    pack.Seek(0, base::SEEK_FROM_BEGIN);
    return mIndex.Read(pack);
}

} // namespace file
