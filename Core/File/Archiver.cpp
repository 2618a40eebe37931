#include "Core/File/Archiver.h"

#include "Core/Base/FrameStream.h"
#include "Core/Base/MemoryStream.h"
#include "Core/Base/LogSite.h"
#include "Core/Base/Strings.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <vector>

namespace file
{

namespace
{

/// The bytes at the head of a pack that are read at once for its index.
constexpr unsigned kIndexReadAhead = 1024 * 1024;

/// Calls visit with each index name that starts with start, in index order. In the order of
/// UTF-16 code units those names lie side by side, from the first name not below start.
template <typename Visit>
void ForEachNameStarting(const ArchiveIndex::EntryMap& entries, const std::wstring& start, Visit visit)
{
    for (auto entry = entries.lower_bound(start); entry != entries.end() && entry->first.starts_with(start); ++entry)
        visit(entry->first);
}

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
    // A window reaching past the end of the pack is cut to the bytes that are there, so that no
    // reader sizes a buffer by a forged length.
    const std::uint64_t packSize = pack->GetSize();
    std::uint32_t size = entry->size;
    if (std::uint64_t{entry->offset} + size > packSize)
    {
        size = entry->offset < packSize ? static_cast<std::uint32_t>(packSize - entry->offset) : 0;
        OB_LOG(L"Pack %s is corrupt: %s reaches past its end and is cut to %d bytes\n", mPackFileName, name,
               static_cast<int>(size));
    }
    return std::make_unique<base::FrameStream>(pack.release(), true, entry->offset, size);
}

std::wstring Archiver::GetRootPath() const
{
    return mParent->GetRootPath() + mMountPrefix;
}

void Archiver::DoFindFiles(const std::wstring& prefix, const std::wstring& folder, const std::wstring& subFolder,
                           bool recursive, std::vector<std::wstring>& out, bool relative)
{
    const std::wstring start = folder + subFolder;
    ForEachNameStarting(mIndex.GetEntries(), start, [&](const std::wstring& name) {
        const std::wstring rest = name.substr(start.size());
        if (recursive || rest.find(L'/') == std::wstring::npos)
            out.push_back(relative ? rest : prefix + rest);
    });
}

void Archiver::DoFindDirectories(const std::wstring& prefix, const std::wstring& folder,
                                 const std::wstring& subFolder, std::vector<std::wstring>& out, bool relative)
{
    const std::wstring start = folder + subFolder;
    std::set<std::wstring, base::Utf16Less> found;
    ForEachNameStarting(mIndex.GetEntries(), start, [&](const std::wstring& name) {
        const auto slash = name.find(L'/', start.size());
        if (slash != std::wstring::npos)
            found.insert(name.substr(start.size(), slash - start.size()));
    });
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
    const auto entry = mIndex.GetEntries().lower_bound(start);
    return entry != mIndex.GetEntries().end() && entry->first.starts_with(start);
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
