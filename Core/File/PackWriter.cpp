#include "Core/File/PackWriter.h"

#include "Core/Base/LogSite.h"
#include "Core/File/FileManager.h"
#include "Core/File/FileStream.h"
#include "Core/File/Path.h"

#include <cstdint>

namespace file
{

namespace
{

constexpr std::uint64_t kLargestPack = 0xFFFFFFFFu;

/// Opens name for reading; false with the reason in the log when it cannot be opened.
bool OpenForReading(FileStream& stream, const std::wstring& name)
{
    if (stream.GetHandle().Open(name, FILE_ACCESS_READ, FILE_OPEN_EXISTING) == 0)
        return true;
    OB_LOG(L"Pack build: %s cannot be opened\n", name);
    return false;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction and destruction

PackWriter::PackWriter(const std::wstring& folder, const std::wstring& packFileName)
    : mFolder(NormalizePath(folder)), mPackFileName(packFileName), mTemporaryName(packFileName + L".tmp")
{
}

PackWriter::~PackWriter()
{
    if (mTemporaryLeft)
        FileManager::Instance()->DeleteFile(mTemporaryName);
}

// ---------------------------------------------------------------------------------------------
// Public operations

OBResultEnum PackWriter::Write()
{
    mIndex = ArchiveIndex();
    if (BuildIndex() != OB_OK || AssignOffsets() != OB_OK || WriteTemporary() != OB_OK)
        return OB_FAIL;
    if (FileManager::Instance()->MoveFile(mTemporaryName, mPackFileName) != 0)
    {
        OB_LOG(L"Pack build: %s cannot replace %s\n", mTemporaryName, mPackFileName);
        return OB_FAIL;
    }
    mTemporaryLeft = false;
    return OB_OK;
}

// ---------------------------------------------------------------------------------------------
// Private helpers

OBResultEnum PackWriter::BuildIndex()
{
    // The disk itself, not the mount: the old pack may stand in for the folder.
    FileManagerWin32* disk = FileManager::Instance();
    if (!mFolder.empty() && !disk->FileManagerWin32::DoIsDirectory(TrimTrailingSlashes(mFolder)))
    {
        OB_LOG(L"Pack build: the folder %s does not exist\n", mFolder);
        return OB_FAIL;
    }
    std::vector<std::wstring> names;
    disk->FileManagerWin32::DoFindFiles(mFolder, mFolder, L"", true, names, true);
    std::vector<ArchiveIndex::NamedEntry> entries;
    entries.reserve(names.size());
    for (const std::wstring& name : names)
    {
        if (IsOwnOutput(name))
            continue;
        FileStream file;
        if (!OpenForReading(file, mFolder + name))
            return OB_FAIL;
        const std::uint64_t size = file.GetHandle().GetSize();
        if (size > kLargestPack)
        {
            OB_LOG(L"Pack build: %s is too large for a pack\n", mFolder + name);
            return OB_FAIL;
        }
        ArchiveEntry entry;
        entry.size = static_cast<std::uint32_t>(size);
        entries.emplace_back(name, entry);
    }
    mIndex = ArchiveIndex(entries);
    return OB_OK;
}

OBResultEnum PackWriter::AssignOffsets()
{
    std::uint64_t offset = mIndex.GetSize();
    for (std::size_t i = 0; i < mIndex.GetCount(); ++i)
    {
        ArchiveEntry& entry = mIndex.GetEntry(i);
        if (offset + entry.size > kLargestPack)
        {
            OB_LOG(L"Pack build: %s would pass 4 GiB, the most a pack can hold\n", mPackFileName);
            return OB_FAIL;
        }
        entry.offset = static_cast<std::uint32_t>(offset);
        offset += entry.size;
    }
    return OB_OK;
}

OBResultEnum PackWriter::WriteTemporary()
{
    FileStream pack;
    if (pack.GetHandle().Open(mTemporaryName, FILE_ACCESS_WRITE, FILE_CREATE_ALWAYS) != 0)
    {
        OB_LOG(L"Pack build: %s cannot be created\n", mTemporaryName);
        return OB_FAIL;
    }
    mTemporaryLeft = true;
    if (mIndex.Write(pack) != OB_OK)
    {
        OB_LOG(L"Pack build: the index cannot be written to %s\n", mTemporaryName);
        return OB_FAIL;
    }
    for (std::size_t i = 0; i < mIndex.GetCount(); ++i)
    {
        if (CopyBody(pack, mIndex.GetName(i), mIndex.GetEntry(i)) != OB_OK)
            return OB_FAIL;
    }
    if (pack.GetHandle().Flush() != 0 || pack.GetHandle().Close() != 0)
    {
        OB_LOG(L"Pack build: %s cannot be flushed and closed\n", mTemporaryName);
        return OB_FAIL;
    }
    return OB_OK;
}

OBResultEnum PackWriter::CopyBody(FileStream& pack, const std::wstring& name, const ArchiveEntry& entry)
{
    const std::wstring path = mFolder + name;
    FileStream file;
    if (!OpenForReading(file, path))
        return OB_FAIL;
    const unsigned start = pack.Seek(0, base::SEEK_FROM_CURRENT);
    if (start != entry.offset)
    {
        OB_LOG(L"Pack build: the bodies before %s were not written whole\n", path);
        return OB_FAIL;
    }
    // The size is checked before and after the copy, and the bytes that reached the pack
    // counted: a file that grows or shrinks meanwhile would not match its index entry.
    bool whole = file.GetHandle().GetSize() == entry.size;
    if (whole)
    {
        pack.CopyFrom(&file, base::Stream::kWholeStream);
        whole = pack.Seek(0, base::SEEK_FROM_CURRENT) - start == entry.size && file.GetHandle().GetSize() == entry.size;
    }
    if (!whole)
    {
        OB_LOG(L"Pack build: %s changed size while it was packed, or could not be copied whole\n", path);
        return OB_FAIL;
    }
    return OB_OK;
}

bool PackWriter::IsOwnOutput(const std::wstring& name) const
{
    const std::wstring pack = ConvertSlashes(mPackFileName);
    const std::wstring temporary = ConvertSlashes(mTemporaryName);
    const std::wstring path = mFolder + name;
    return path == pack || path == temporary;
}

} // namespace file
