#include "Platform/Win32/Find.h"

#include "Platform/Win32/Error.h"
#include "Platform/Win32/HandleTable.h"
#include "Platform/Win32/NativePath.h"
#include "Platform/Win32/Utf8.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <string_view>
#include <vector>

namespace win32
{

namespace
{

struct FoundEntry
{
    std::wstring name;
    DWORD attributes;
};

/// A search in progress: the entries it found, taken one by one.
struct FindObject
{
    std::vector<FoundEntry> entries;
    std::size_t next = 0;
};

detail::HandleTable<FindObject>& Searches()
{
    static auto* table = new detail::HandleTable<FindObject>();
    return *table;
}

bool HasWildcard(std::string_view text)
{
    return text.find_first_of("*?") != std::string_view::npos;
}

/// Matches name against pattern: "*" any run of characters, "?" any one character.
bool MatchesPattern(const std::wstring& pattern, const std::wstring& name)
{
    std::size_t p = 0;
    std::size_t n = 0;
    std::size_t starP = std::wstring::npos;
    std::size_t starN = 0;
    while (n < name.size())
    {
        if (p < pattern.size() && (pattern[p] == L'?' || pattern[p] == name[n]))
        {
            ++p;
            ++n;
        }
        else if (p < pattern.size() && pattern[p] == L'*')
        {
            starP = p++;
            starN = n;
        }
        else if (starP != std::wstring::npos)
        {
            p = starP + 1;
            n = ++starN;
        }
        else
        {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == L'*')
        ++p;
    return p == pattern.size();
}

/// The attributes of the entry at path; symbolic links are followed, a broken one is a file.
DWORD AttributesOf(const std::string& path)
{
    struct stat info = {};
    if (stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode))
        return FILE_ATTRIBUTE_DIRECTORY;
    return FILE_ATTRIBUTE_NORMAL;
}

/// The entry that a path without wildcards names; false with the last error set when it is absent.
bool FindExact(const std::string& path, std::vector<FoundEntry>& entries)
{
    struct stat info = {};
    if (lstat(path.c_str(), &info) != 0)
    {
        detail::SetLastErrorFromErrno(errno, path);
        return false;
    }
    const auto slash = path.find_last_of('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    entries.push_back({detail::DecodeUtf8(name), AttributesOf(path)});
    return true;
}

/// The entries of folder whose names match pattern; false with the last error set when the
/// folder cannot be read or nothing matches.
bool FindMatching(const std::string& folder, const std::wstring& pattern, std::vector<FoundEntry>& entries)
{
    DIR* directory = opendir(folder.empty() ? "." : folder.c_str());
    if (directory == nullptr)
    {
        const int error = errno;
        SetLastError(error == ENOENT || error == ENOTDIR ? ERROR_PATH_NOT_FOUND
                                                         : detail::ErrorFromErrno(error, folder));
        return false;
    }
    while (const dirent* entry = readdir(directory))
    {
        const std::wstring name = detail::DecodeUtf8(entry->d_name);
        if (MatchesPattern(pattern, name))
            entries.push_back({name, AttributesOf(folder + entry->d_name)});
    }
    closedir(directory);
    if (entries.empty())
    {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return false;
    }
    return true;
}

/// Copies entry into findData; a name too long for cFileName is cut.
void Fill(const FoundEntry& entry, WIN32_FIND_DATAW* findData)
{
    findData->dwFileAttributes = entry.attributes;
    const std::size_t length = std::min<std::size_t>(entry.name.size(), MAX_PATH - 1);
    std::copy_n(entry.name.begin(), length, findData->cFileName);
    findData->cFileName[length] = L'\0';
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Public operations

HANDLE FindFirstFileW(LPCWSTR fileName, WIN32_FIND_DATAW* findData)
{
    if (findData == nullptr)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return INVALID_HANDLE_VALUE;
    }
    const std::string path = detail::ToNativePath(fileName);
    if (path.empty() || path.back() == '/')
    {
        SetLastError(path.empty() ? ERROR_PATH_NOT_FOUND : ERROR_FILE_NOT_FOUND);
        return INVALID_HANDLE_VALUE;
    }
    const auto slash = path.find_last_of('/');
    const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    const std::string last = slash == std::string::npos ? path : path.substr(slash + 1);

    auto search = std::make_shared<FindObject>();
    const bool found = HasWildcard(last) ? FindMatching(folder, detail::DecodeUtf8(last), search->entries)
                                         : FindExact(path, search->entries);
    if (!found)
        return INVALID_HANDLE_VALUE;
    Fill(search->entries[0], findData);
    search->next = 1;
    return Searches().Add(std::move(search));
}

BOOL FindNextFileW(HANDLE findFile, WIN32_FIND_DATAW* findData)
{
    const std::shared_ptr<FindObject> search = Searches().Find(findFile);
    if (!search || findData == nullptr)
    {
        SetLastError(search ? ERROR_INVALID_PARAMETER : ERROR_INVALID_HANDLE);
        return FALSE;
    }
    if (search->next >= search->entries.size())
    {
        SetLastError(ERROR_NO_MORE_FILES);
        return FALSE;
    }
    Fill(search->entries[search->next++], findData);
    return TRUE;
}

BOOL FindClose(HANDLE findFile)
{
    if (!Searches().Remove(findFile))
    {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    return TRUE;
}

} // namespace win32
