#include "Core/File/Archiver.h"

#include "Core/Base/FrameStream.h"
#include "Core/Base/LogSite.h"
#include "Core/Base/Strings.h"

#include <cstdint>
#include <set>
#include <vector>

namespace file
{

namespace
{

/// Calls visit with each index name that starts with start, in index order. In the order of
/// UTF-16 code units those names lie side by side, from the first name not below start.
template <typename Visit>
void ForEachNameStarting(const ArchiveIndex& index, const std::wstring& start, Visit visit)
{
    const std::u16string units = base::ToUtf16(start);
    for (std::size_t i = index.LowerBound(units); i < index.GetCount() && index.NameStartsWith(i, units); ++i)
        visit(index.GetName(i));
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
               static_cast<int>(mIndex.GetCount()));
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
    // A window reaching past the end of the pack (its size when the index was read) is cut to
    // the bytes that are there, so that no reader sizes a buffer by a forged length.
    std::uint32_t size = entry->size;
    if (std::uint64_t{entry->offset} + size > mPackSize)
    {
        size = entry->offset < mPackSize ? static_cast<std::uint32_t>(mPackSize - entry->offset) : 0;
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
    ForEachNameStarting(mIndex, start,
                        [&](const std::wstring& name)
                        {
                            const std::wstring rest = name.substr(start.size());
                            if (recursive || rest.find(L'/') == std::wstring::npos)
                                out.push_back(relative ? rest : prefix + rest);
                        });
}

void Archiver::DoFindDirectories(const std::wstring& prefix, const std::wstring& folder, const std::wstring& subFolder,
                                 std::vector<std::wstring>& out, bool relative)
{
    const std::wstring start = folder + subFolder;
    std::set<std::wstring, base::Utf16Less> found;
    ForEachNameStarting(mIndex, start,
                        [&](const std::wstring& name)
                        {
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
    const std::u16string start = base::ToUtf16(path + L"/");
    const std::size_t first = mIndex.LowerBound(start);
    return first < mIndex.GetCount() && mIndex.NameStartsWith(first, start);
}

// ---------------------------------------------------------------------------------------------
// Private helpers

OBResultEnum Archiver::ReadIndex(base::Stream& pack)
{
    mPackSize = pack.GetSize();
    return mIndex.Read(pack);
}

} // namespace file
