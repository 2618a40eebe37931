#include "Core/File/ImageFileInfo.h"

#include "Core/File/ImageContainer.h"
#include "Core/File/Path.h"

namespace file
{

// ---------------------------------------------------------------------------------------------
// Construction and destruction

ImageFileInfo::ImageFileInfo(const std::wstring& layerName, const std::wstring& resolvedName, ImageContainer* layout,
                             bool inArchive, const base::ImageInfo& info)
    : FileInfo(GetFileStem(layerName), resolvedName, layout, inArchive), base::ImageInfo(info)
{
}

} // namespace file
