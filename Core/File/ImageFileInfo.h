#pragma once

#include "Core/Base/ImageInfo.h"
#include "Core/File/FileInfo.h"

namespace file
{

class ImageContainer;

/// A layer that a layout found: a file info whose stream is the layer's picture, read through
/// the layout (ImageContainer::OpenStream on the resolved name), with the layer's description.
class ImageFileInfo : public FileInfo, public base::ImageInfo
{
public:
    /// The layer of layout with its description; the file name is the last part of the layer's
    /// name without an extension.
    ImageFileInfo(const std::wstring& layerName, const std::wstring& resolvedName, ImageContainer* layout,
                  bool inArchive, const base::ImageInfo& info);
};

} // namespace file
