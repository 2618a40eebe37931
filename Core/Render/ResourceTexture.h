#pragma once

#include "Core/Base/ImageInfo.h"
#include "Core/Resource/Resource.h"
#include "Core/Resource/ResourcePtr.h"

#include <memory>
#include <string>

namespace base
{
class Stream;
}

namespace file
{
class FileInfo;
class ImageContainer;
} // namespace file

namespace render
{
class Render;
class Texture;
} // namespace render

namespace resource
{

/// A texture shared by name: the picture of an image file or of a layout's layer, on the
/// device. Its image description (the base::ImageInfo it is) tells where the picture lies in its
/// layout and, for a region of a shared atlas, which atlas texture holds it; such a texture
/// loads its atlas and has no device texture of its own.
///
/// The picture is looked for under the name as it is and with each extension of the table
/// (GetExtensions) in turn: with a layout node, as a layer of that layout; otherwise as a file
/// of the file manager. The image loader decodes it by the extension that matched (or the
/// name's own), a layer's raw pixels by the layer's flag; a picture from a file takes its size
/// from the decoded picture.
class ResourceTexture : public Resource, public base::ImageInfo
{
public:
    /// A texture without render, layout node or device texture.
    ResourceTexture();
    /// Deletes the device texture.
    ~ResourceTexture() override;

    /// Hands the texture back to the resource manager.
    OBResultEnum Release() override;

    /// The render the device texture is made by (not owned). Returns OB_OK.
    OBResultEnum SetRender(render::Render* render);
    /// Loads the picture from the layer imageName of layout node (not owned; null for a file)
    /// rather than from a file. The node may go after loading: a later load opens the layout
    /// again through the file manager. Returns OB_OK.
    OBResultEnum SetLayoutNode(file::ImageContainer* node, const std::wstring& imageName);

    /// The image file extensions tried, in order: "" (the name as it is), ".dds", ".jpg",
    /// ".gif", ".png", ".tga".
    static const wchar_t* const* GetExtensions();
    /// The number of entries of GetExtensions: 6.
    static int GetExtensionCount();
    /// Starts decoding the picture file a texture of this name loads from, on a worker thread
    /// (render::ImageLoader::DecodeAhead), for that load to take. Nothing happens when there is
    /// no such file or it cannot be read: the load reports it.
    static void DecodeAhead(const std::wstring& name);

    /// The texture's image description.
    const base::ImageInfo& GetImageInfo() const { return *this; }
    /// The atlas texture holding the picture; empty unless the picture is an atlas region.
    const ResourcePtr& GetAtlas() const { return mAtlas; }
    /// The device texture; null while not loaded and for an atlas region.
    render::Texture* GetTexture() const { return mTexture.get(); }
    /// The render that makes the device texture.
    render::Render* GetRender() const { return mRender; }

protected:
    /// Finds the picture (layer or file), then loads its atlas or makes its device texture.
    OBResultEnum OnLoad() override;
    /// Deletes the device texture. Returns OB_OK.
    OBResultEnum OnUnLoad() override;

private:
    OBResultEnum LoadFromLayout();
    OBResultEnum LoadFromLayoutNode(file::ImageContainer& node);
    OBResultEnum LoadAtlas(const std::wstring& atlasPath);
    OBResultEnum LoadFromFile();
    OBResultEnum LoadPicture(const file::FileInfo& file, int extensionIndex, const base::ImageInfo* layoutInfo);
    /// The extension that chooses the decoder of the file found for name by probing
    /// GetExtensions (the index of the one that matched).
    static std::wstring PictureExtension(const std::wstring& name, int extensionIndex);
    OBResultEnum CreateDeviceTexture(base::Stream& stream, const std::wstring& extension,
                                     const base::ImageInfo* layoutInfo);

    ResourcePtr mAtlas;
    render::Render* mRender = nullptr;
    std::unique_ptr<render::Texture> mTexture;
    file::ImageContainer* mLayoutNode = nullptr;
    std::weak_ptr<const void> mLayoutLifetime; ///< expires with mLayoutNode
    std::wstring mLayoutPath;                  ///< the layout's path in the file manager; empty for a file
    std::wstring mImageName;
    bool mLoading = false;
};

} // namespace resource
