#include "Core/File/Win32/UserDataFileContainerWin32.h"

#include "Core/File/FileManager.h"
#include "Core/File/FileStream.h"

namespace file
{

// ---------------------------------------------------------------------------------------------
// Public operations

base::StreamHolder UserDataFileContainerWin32::OpenStream(const std::wstring& name)
{
    auto stream = std::make_unique<FileStream>();
    if (stream->GetHandle().Open(mRoot + name, FILE_ACCESS_READ, FILE_OPEN_EXISTING) != 0)
        return nullptr;
    return stream;
}

void UserDataFileContainerWin32::DoFindFiles(const std::wstring& prefix, const std::wstring& folder,
                                             const std::wstring& subFolder, bool recursive,
                                             std::vector<std::wstring>& out, bool relative)
{
    FileManager::Instance()->FileManagerWin32::DoFindFiles(prefix, mRoot + folder, subFolder, recursive, out, relative);
}

void UserDataFileContainerWin32::DoFindDirectories(const std::wstring& prefix, const std::wstring& folder,
                                                   const std::wstring& subFolder, std::vector<std::wstring>& out,
                                                   bool relative)
{
    FileManager::Instance()->FileManagerWin32::DoFindDirectories(prefix, mRoot + folder, subFolder, out, relative);
}

bool UserDataFileContainerWin32::DoFileExists(const std::wstring& name, const wchar_t* const* extensions, int count,
                                              int* outIndex)
{
    return FileManager::Instance()->FileManagerWin32::DoFileExists(mRoot + name, extensions, count, outIndex);
}

bool UserDataFileContainerWin32::DoIsDirectory(const std::wstring& path)
{
    return FileManager::Instance()->FileManagerWin32::DoIsDirectory(mRoot + path);
}

} // namespace file
