#include "Core/File/FileManager.h"

namespace file
{

// ---------------------------------------------------------------------------------------------
// Construction and destruction

FileManager::FileManager() = default;

// ---------------------------------------------------------------------------------------------
// Public operations

void FileManager::Mount(const std::wstring& prefix, const std::wstring& packFileName)
{
    mMounts.insert_or_assign(prefix, packFileName);
}

} // namespace file
