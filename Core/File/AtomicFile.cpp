#include "Core/File/AtomicFile.h"

#include "Core/Base/LogSite.h"
#include "Core/File/FileManager.h"
#include "Core/File/FileStream.h"

#include <limits>

namespace file
{

namespace
{

/// Writes bytes into the new file temporary and makes them durable; false with the reason logged.
bool WriteTemporary(const std::wstring& temporary, const std::string& bytes)
{
    FileStream stream;
    FileHandleWin32& handle = stream.GetHandle();
    if (handle.Open(temporary, FILE_ACCESS_WRITE, FILE_CREATE_ALWAYS) != 0)
    {
        OB_LOG(L"%s cannot be created\n", temporary);
        return false;
    }
    const auto size = static_cast<unsigned>(bytes.size());
    if (stream.Write(bytes.data(), size) != size)
    {
        OB_LOG(L"%s could not be written whole (the disk may be full)\n", temporary);
        return false;
    }
    if (handle.Flush() != 0 || handle.Close() != 0)
    {
        OB_LOG(L"%s could not be flushed to the disk\n", temporary);
        return false;
    }
    return true;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Public operations

OBResultEnum WriteFileAtomically(const std::wstring& path, const std::string& bytes)
{
    const std::wstring temporary = path + L".tmp";
    if (bytes.size() > std::numeric_limits<unsigned>::max())
    {
        OB_LOG(L"%s would pass 4 GiB and is not written\n", path);
        return OB_FAIL;
    }
    FileManager* disk = FileManager::Instance();
    if (!WriteTemporary(temporary, bytes))
    {
        disk->DeleteFile(temporary);
        return OB_FAIL;
    }
    if (disk->MoveFile(temporary, path) != 0)
    {
        OB_LOG(L"%s cannot replace %s; the old file is kept\n", temporary, path);
        disk->DeleteFile(temporary);
        return OB_FAIL;
    }
    return OB_OK;
}

} // namespace file
