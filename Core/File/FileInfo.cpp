#include "Core/File/FileInfo.h"

#include "Core/File/Container.h"

namespace file
{

// ---------------------------------------------------------------------------------------------
// Construction and destruction

FileInfo::FileInfo(std::wstring fileName, std::wstring resolvedName, Container* container, bool inArchive)
    : mFileName(std::move(fileName)), mResolvedName(std::move(resolvedName)), mContainer(container),
      mInArchive(inArchive)
{
}

// ---------------------------------------------------------------------------------------------
// Public operations

base::StreamHolder FileInfo::Open() const
{
    return mContainer != nullptr ? mContainer->OpenStream(mResolvedName) : nullptr;
}

} // namespace file
