#pragma once

#include "Core/File/Container.h"
#include "Core/File/ImageLayerTable.h"

#include <memory>
#include <string>
#include <vector>

namespace file
{

class FileContainer;
class ImageFileInfo;

/// A layout: a layered picture whose elements (layers) are found by their path names
/// ("folder/sub/layer") and described by a base::ImageInfo each. Opened through
/// FileContainer::OpenImageContainer from a Photoshop file (PsdFile) or a folder holding
/// "layers.xml" (PsdFolder), on disk or in a pack alike.
///
/// Layer names are compared without regard to case in every lookup of a container, and each
/// name is held once: a later layer of a name already held is left out.
class ImageContainer : public Container
{
public:
    /// A layout at path in parent (the container that holds it, possibly a pack archive; not owned).
    ImageContainer(const std::wstring& path, FileContainer* parent);

    /// Forwards to OpenImageFile.
    std::unique_ptr<FileInfo> OpenFile(const std::wstring& path, const wchar_t* const* extensions, int count,
                                       int* outIndex) override;

    /// The parent's root path + the layout's path + "/".
    std::wstring GetRootPath() const override;

    /// The layer name with its description, for reading the layer's picture; null when name is
    /// not a layer. With an extension list, *outIndex (when given) receives the entry used.
    virtual std::unique_ptr<ImageFileInfo> OpenImageFile(const std::wstring& name, const wchar_t* const* extensions,
                                                         int count, int* outIndex) = 0;

    /// The description of layer name (owned by the container), or null.
    const base::ImageInfo* GetImageInfo(const std::wstring& name) const { return mLayers.Find(name); }

    /// The index-th layer in reading order, or null past the last one.
    const base::ImageInfo* GetLayer(int index) const { return mLayers.At(index); }

    /// The number of layers.
    int GetLayerCount() const { return mLayers.GetCount(); }

    /// Appends the layer names inside folder to out (all levels down when recursive), relative
    /// to the folder or whole. Returns 0.
    virtual int FindFiles(const std::wstring& folder, bool recursive, std::vector<std::wstring>& out,
                          bool relative) = 0;

    /// Appends the folders directly inside folder to out. Returns 0.
    virtual int FindDirectories(const std::wstring& folder, std::vector<std::wstring>& out, bool relative) = 0;

    /// True when name is a layer that the container lists as a file.
    virtual bool FileExists(const std::wstring& name) = 0;

    /// True when the picture of name exists as an image file.
    virtual bool ImageExists(const std::wstring& name) = 0;

    /// True when path is a folder of layers.
    virtual bool IsDirectory(const std::wstring& path) = 0;

    /// The layout's path in its parent.
    const std::wstring& GetPath() const { return mPath; }

    /// The container that holds the layout.
    FileContainer* GetParent() const { return mParent; }

    /// A token that expires when the container is deleted: whoever keeps a pointer to the
    /// container tells by it whether the pointer still holds.
    std::weak_ptr<const void> GetLifetime() const { return mLifetime; }

    /// Sets the layout scale; the application sets its content scale while it exists.
    static void SetLayoutScale(float scale);

protected:
    /// The scale layer rectangles are multiplied by as layouts are read (1 unless set).
    static float GetLayoutScale();

    ImageLayerTable mLayers;

private:
    std::wstring mPath;
    FileContainer* mParent;
    std::shared_ptr<const int> mLifetime = std::make_shared<const int>(0);
};

} // namespace file
