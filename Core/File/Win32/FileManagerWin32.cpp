#include "Core/File/Win32/FileManagerWin32.h"

#include "Core/File/FileStream.h"
#include "Platform/Win32/Error.h"
#include "Platform/Win32/File.h"
#include "Platform/Win32/FileSystem.h"
#include "Platform/Win32/Find.h"

namespace file
{

namespace
{

bool IsDirectoryEntry(const win32::WIN32_FIND_DATAW& found)
{
    return (found.dwFileAttributes & win32::FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool IsDotEntry(const std::wstring& name)
{
    return name == L"." || name == L"..";
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Public operations

base::StreamHolder FileManagerWin32::OpenStream(const std::wstring& name)
{
    auto stream = std::make_unique<FileStream>();
    if (stream->GetHandle().Open(name, FILE_ACCESS_READ, FILE_OPEN_EXISTING) != 0)
        return nullptr;
    return stream;
}

void FileManagerWin32::DoFindFiles(const std::wstring& prefix, const std::wstring& folder,
                                   const std::wstring& subFolder, bool recursive, std::vector<std::wstring>& out,
                                   bool relative)
{
    ForEachEntry(folder + subFolder,
                 [&](const std::wstring& name, bool isDirectory)
                 {
                     if (!isDirectory)
                         out.push_back(relative ? subFolder + name : prefix + subFolder + name);
                     else if (recursive)
                         DoFindFiles(prefix, folder, subFolder + name + L"/", true, out, relative);
                 });
}

void FileManagerWin32::DoFindDirectories(const std::wstring& prefix, const std::wstring& folder,
                                         const std::wstring& subFolder, std::vector<std::wstring>& out, bool relative)
{
    ForEachEntry(folder + subFolder,
                 [&](const std::wstring& name, bool isDirectory)
                 {
                     if (isDirectory)
                         out.push_back(relative ? subFolder + name : prefix + subFolder + name);
                 });
}

bool FileManagerWin32::DoFileExists(const std::wstring& name, const wchar_t* const* extensions, int count,
                                    int* outIndex)
{
    return ProbeExtensions(name, extensions, count, outIndex,
                           [](const std::wstring& candidate)
                           {
                               bool isDirectory = false;
                               return FindEntry(candidate, isDirectory) && !isDirectory;
                           });
}

bool FileManagerWin32::DoIsDirectory(const std::wstring& path)
{
    bool isDirectory = false;
    return FindEntry(path, isDirectory) && isDirectory;
}

int FileManagerWin32::SetCurrentDirectory(const std::wstring& path)
{
    return win32::SetCurrentDirectoryW(path.c_str()) ? 0 : 1;
}

int FileManagerWin32::DeleteFile(const std::wstring& path)
{
    return win32::DeleteFileW(path.c_str()) ? 0 : 1;
}

int FileManagerWin32::CreateDirectory(const std::wstring& path)
{
    return win32::CreateDirectoryW(path.c_str(), nullptr) ? 0 : 1;
}

int FileManagerWin32::MoveFile(const std::wstring& from, const std::wstring& to)
{
    constexpr win32::DWORD kFlags = win32::MOVEFILE_REPLACE_EXISTING | win32::MOVEFILE_WRITE_THROUGH;
    return win32::MoveFileExW(from.c_str(), to.c_str(), kFlags) ? 0 : 1;
}

int FileManagerWin32::MoveFileNoReplace(const std::wstring& from, const std::wstring& to)
{
    if (win32::MoveFileExW(from.c_str(), to.c_str(), win32::MOVEFILE_WRITE_THROUGH))
        return 0;
    return win32::GetLastError() == win32::ERROR_ALREADY_EXISTS ? kMoveTargetExists : 1;
}

// ---------------------------------------------------------------------------------------------
// Private helpers

template <typename Visit>
void FileManagerWin32::ForEachEntry(const std::wstring& folder, Visit visit)
{
    win32::WIN32_FIND_DATAW found = {};
    const win32::HANDLE search = win32::FindFirstFileW((folder + L"*").c_str(), &found);
    if (search == win32::INVALID_HANDLE_VALUE)
        return;
    do
    {
        const std::wstring name = found.cFileName;
        if (!IsDotEntry(name))
            visit(name, IsDirectoryEntry(found));
    } while (win32::FindNextFileW(search, &found));
    win32::FindClose(search);
}

bool FileManagerWin32::FindEntry(const std::wstring& name, bool& isDirectory)
{
    win32::WIN32_FIND_DATAW found = {};
    const win32::HANDLE search = win32::FindFirstFileW(name.c_str(), &found);
    if (search == win32::INVALID_HANDLE_VALUE)
        return false;
    isDirectory = IsDirectoryEntry(found);
    win32::FindClose(search);
    return true;
}

} // namespace file
