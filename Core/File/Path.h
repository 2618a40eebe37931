#pragma once

#include "Core/Base/Result.h"

#include <string>

// Free functions on wide-string paths. The engine writes "/" between folders; Windows paths
// with "\" are accepted, and both separators count when a path is split. Only the folder
// creation and the text-file reader at the end touch the disk.
// The last separator is whichever of the last "/" and the last "\" lies further right.

namespace file
{

/// The part after the last separator; the whole path when there is none.
std::wstring GetFileName(const std::wstring& path);

/// The file name without its extension; the whole name when it has no "." or starts with it.
std::wstring GetFileStem(const std::wstring& path);

/// From the last "." of the file name to the end, dot included; empty when the name has none.
std::wstring GetExtension(const std::wstring& path);

/// The part up to and including the last separator; empty when there is none.
std::wstring GetDirectory(const std::wstring& path);

/// As GetDirectory, but starting just after the first ":" (a drive); empty for a
/// drive-relative path such as C:x/y.
std::wstring GetDirectoryNoDrive(const std::wstring& path);

/// The path without its trailing run of separators; empty when it is nothing but separators.
std::wstring TrimTrailingSlashes(const std::wstring& path);

/// A copy with every "\" replaced by "/".
std::wstring ConvertSlashes(const std::wstring& path);

/// "\" becomes "/", trailing separators go and exactly one "/" is appended;
/// an empty or all-separator path gives an empty result.
std::wstring NormalizePath(const std::wstring& path);

/// True when the first three bytes are the UTF-8 byte-order mark EF BB BF.
bool IsUtf8Bom(const std::string& bytes);

/// Creates the folder path with every missing parent, parents first, through the file manager.
/// OB_OK at once when it exists already; OB_FAIL when a folder cannot be created.
OBResultEnum CreateDirectoryTree(const std::wstring& path);

/// CreateDirectoryTree on the path normalised and without its trailing "/".
OBResultEnum CreatePath(const std::wstring& path);

/// The whole file at path, opened through the file manager, as stored (normally UTF-8),
/// without a leading UTF-8 byte-order mark and cut at its first zero byte. *hadBom (when given)
/// tells whether the mark was there. Empty when the file cannot be opened or read.
std::string ReadTextFile(const std::wstring& path, bool* hadBom = nullptr);

} // namespace file
