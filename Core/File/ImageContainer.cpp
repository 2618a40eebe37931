#include "Core/File/ImageContainer.h"

#include "Core/File/FileContainer.h"
#include "Core/File/ImageFileInfo.h"

namespace file
{

namespace
{

float gLayoutScale = 1.0f;

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction and destruction

ImageContainer::ImageContainer(const std::wstring& path, FileContainer* parent) : mPath(path), mParent(parent)
{
}

// ---------------------------------------------------------------------------------------------
// Public operations

std::unique_ptr<FileInfo> ImageContainer::OpenFile(const std::wstring& path, const wchar_t* const* extensions,
                                                   int count, int* outIndex)
{
    return OpenImageFile(path, extensions, count, outIndex);
}

std::wstring ImageContainer::GetRootPath() const
{
    return mParent->GetRootPath() + mPath + L"/";
}

void ImageContainer::SetLayoutScale(float scale)
{
    gLayoutScale = scale;
}

// ---------------------------------------------------------------------------------------------
// Private helpers

float ImageContainer::GetLayoutScale()
{
    return gLayoutScale;
}

} // namespace file
