#include "Core/File/Path.h"

#include "Core/Base/StreamHolder.h"
#include "Core/Base/StreamIo.h"
#include "Core/File/FileInfo.h"
#include "Core/File/FileManager.h"

namespace file
{

namespace
{

bool IsSeparator(wchar_t c)
{
    return c == L'/' || c == L'\\';
}

/// Index of the last separator, or npos.
std::wstring::size_type LastSeparator(const std::wstring& path)
{
    return path.find_last_of(L"/\\");
}

} // namespace

std::wstring GetFileName(const std::wstring& path)
{
    const auto separator = LastSeparator(path);
    return separator == std::wstring::npos ? path : path.substr(separator + 1);
}

std::wstring GetFileStem(const std::wstring& path)
{
    const std::wstring name = GetFileName(path);
    const auto dot = name.find_last_of(L'.');
    if (dot == std::wstring::npos || dot == 0)
        return name;
    return name.substr(0, dot);
}

std::wstring GetExtension(const std::wstring& path)
{
    const auto dot = path.find_last_of(L'.');
    if (dot == std::wstring::npos)
        return {};
    const auto separator = LastSeparator(path);
    if (separator != std::wstring::npos && dot < separator)
        return {};
    return path.substr(dot);
}

std::wstring GetDirectory(const std::wstring& path)
{
    const auto separator = LastSeparator(path);
    return separator == std::wstring::npos ? std::wstring() : path.substr(0, separator + 1);
}

std::wstring GetDirectoryNoDrive(const std::wstring& path)
{
    const auto colon = path.find(L':');
    if (colon == std::wstring::npos)
        return GetDirectory(path);
    if (colon + 1 >= path.size() || !IsSeparator(path[colon + 1]))
        return {};
    return GetDirectory(path.substr(colon + 1));
}

std::wstring TrimTrailingSlashes(const std::wstring& path)
{
    const auto last = path.find_last_not_of(L"/\\");
    return last == std::wstring::npos ? std::wstring() : path.substr(0, last + 1);
}

std::wstring ConvertSlashes(const std::wstring& path)
{
    std::wstring result = path;
    for (wchar_t& c : result)
    {
        if (c == L'\\')
            c = L'/';
    }
    return result;
}

std::wstring NormalizePath(const std::wstring& path)
{
    std::wstring result = TrimTrailingSlashes(ConvertSlashes(path));
    if (!result.empty())
        result += L'/';
    return result;
}

bool IsUtf8Bom(const std::string& bytes)
{
    return bytes.size() >= 3 && static_cast<unsigned char>(bytes[0]) == 0xEF &&
           static_cast<unsigned char>(bytes[1]) == 0xBB && static_cast<unsigned char>(bytes[2]) == 0xBF;
}

OBResultEnum CreateDirectoryTree(const std::wstring& path)
{
    FileManager* files = FileManager::Instance();
    if (files->IsDirectory(path))
        return OB_OK;
    const std::wstring parent = TrimTrailingSlashes(GetDirectory(path));
    if (!parent.empty() && CreateDirectoryTree(parent) != OB_OK)
        return OB_FAIL;
    return files->CreateDirectory(path) == 0 ? OB_OK : OB_FAIL;
}

OBResultEnum CreatePath(const std::wstring& path)
{
    return CreateDirectoryTree(TrimTrailingSlashes(NormalizePath(path)));
}

std::string ReadTextFile(const std::wstring& path, bool* hadBom)
{
    if (hadBom != nullptr)
        *hadBom = false;
    const std::unique_ptr<FileInfo> info = FileManager::Instance()->OpenFile(path, nullptr, 0, nullptr);
    if (!info)
        return {};
    const base::StreamHolder stream = info->Open();
    if (!stream)
        return {};
    std::string bytes;
    if (base::StreamReadAll(*stream, bytes) != OB_OK)
        return {};
    const bool bom = IsUtf8Bom(bytes);
    if (hadBom != nullptr)
        *hadBom = bom;
    // The text ends at its first zero byte.
    return std::string(bytes.c_str() + (bom ? 3 : 0));
}

} // namespace file
