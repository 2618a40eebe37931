#pragma once

#include "Core/File/ImageContainer.h"

#include <string>
#include <vector>

namespace tinyxml2
{
class XMLElement;
}

namespace file
{

/// A layout exported as a folder: "layers.xml" lists the layers with their rectangles, and each
/// layer's picture is an image file of the folder named after the layer (or a region of an
/// atlas image). Read through the parent container, so it works inside a pack too.
///
/// "layers.xml": root "Layers" with one "Layer" per layer, in order; attributes "name" (the
/// path name, folders joined with "/"), "x", "y", "width", "height", "opacity", "ind" (integers)
/// and, for a region of an atlas, "atlas" (the atlas image's file, relative to the folder) with
/// "tu1", "tv1", "tu2", "tv2" (its corners in the atlas, u from the left, v from the bottom).
class PsdFolder : public ImageContainer
{
public:
    /// Reads path + "/layers.xml" through parent. A missing, unreadable or malformed file leaves
    /// the layout empty, with the reason in the log.
    PsdFolder(const std::wstring& path, FileContainer* parent);

    /// The parent's stream of the folder's file name (a resolved name of OpenImageFile); an
    /// empty stream for a layer without pixels (a side of 0) that has no file.
    base::StreamHolder OpenStream(const std::wstring& name) override;

    /// The picture of layer name: for a layer that is no atlas region, with an extension list,
    /// the image file name + an extension of the list must exist in the folder (its position
    /// goes to *outIndex) and is the resolved name; otherwise the resolved name is the layer's
    /// name. Null when name is not a layer or its image file is missing. A layer without pixels
    /// needs no file: without one it is read as the raw pixels of an empty layer (raw flag set,
    /// the list's bare-name entry to *outIndex), as a Photoshop layout's empty layer is.
    std::unique_ptr<ImageFileInfo> OpenImageFile(const std::wstring& name, const wchar_t* const* extensions, int count,
                                                 int* outIndex) override;

    /// Appends, in "layers.xml" order, the layer names inside folder (normalised: "\" to "/",
    /// one trailing "/"); only those directly inside unless recursive. Relative to the folder,
    /// or whole. Returns 0.
    int FindFiles(const std::wstring& folder, bool recursive, std::vector<std::wstring>& out, bool relative) override;

    /// Appends the folders of layers directly inside folder, each once, sorted; relative to the
    /// folder or with the normalised folder in front. Returns 0.
    int FindDirectories(const std::wstring& folder, std::vector<std::wstring>& out, bool relative) override;

    /// True when name is a layer.
    bool FileExists(const std::wstring& name) override;

    /// True when the folder holds an image file of the layer name (or of name when it is no
    /// layer) with one of the texture extensions "", ".dds", ".jpg", ".gif", ".png", ".tga".
    bool ImageExists(const std::wstring& name) override;

    /// True when some layer lies inside the folder path.
    bool IsDirectory(const std::wstring& path) override;

private:
    /// Reads "layers.xml" and holds its layers.
    void ReadLayers();

    /// Holds the layer of one "Layer" element.
    void AddLayer(const tinyxml2::XMLElement& element, float scale);

    /// True when name is a layer without pixels (a side of 0) and no atlas region.
    bool IsPixelFreeLayer(const std::wstring& name) const;

    /// The picture of a layer without pixels that has no file: the layer itself, read raw.
    std::unique_ptr<ImageFileInfo> OpenPixelFreeLayer(const base::ImageInfo& layer, const wchar_t* const* extensions,
                                                      int count, int* outIndex);

    /// The path in the parent of a file of the folder.
    std::wstring FilePath(const std::wstring& name) const;

    /// The layer's name as held when name is a layer, else name.
    std::wstring HeldName(const std::wstring& name) const;
};

} // namespace file
