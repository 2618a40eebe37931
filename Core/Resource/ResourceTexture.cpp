#include "Core/Resource/ResourceTexture.h"

#include "Core/Base/LogSite.h"
#include "Core/File/FileInfo.h"
#include "Core/File/FileManager.h"
#include "Core/File/ImageContainer.h"
#include "Core/File/ImageFileInfo.h"
#include "Core/File/Path.h"
#include "Core/Render/Texture.h"
#include "Core/Resource/ResourceManager.h"

namespace resource
{

namespace
{

const wchar_t* const kExtensions[] = {L"", L".dds", L".jpg", L".gif", L".png", L".tga"};
constexpr int kExtensionCount = static_cast<int>(sizeof(kExtensions) / sizeof(kExtensions[0]));

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction and destruction

ResourceTexture::ResourceTexture() = default;

ResourceTexture::~ResourceTexture() = default;

// ---------------------------------------------------------------------------------------------
// Public operations

OBResultEnum ResourceTexture::Release()
{
    return ResourceManager::Instance()->Release(this);
}

OBResultEnum ResourceTexture::SetRender(render::Render* render)
{
    mRender = render;
    return OB_OK;
}

OBResultEnum ResourceTexture::SetLayoutNode(file::ImageContainer* node, const std::wstring& imageName)
{
    mLayoutNode = node;
    mImageName = imageName;
    return OB_OK;
}

const wchar_t* const* ResourceTexture::GetExtensions()
{
    return kExtensions;
}

int ResourceTexture::GetExtensionCount()
{
    return kExtensionCount;
}

// ---------------------------------------------------------------------------------------------
// Protected operations

OBResultEnum ResourceTexture::OnLoad()
{
    if (mLayoutNode != nullptr)
        return LoadFromLayoutNode();
    return LoadFromFile();
}

OBResultEnum ResourceTexture::OnUnLoad()
{
    mTexture.reset();
    return OB_OK;
}

// ---------------------------------------------------------------------------------------------
// Private helpers

OBResultEnum ResourceTexture::LoadFromLayoutNode()
{
    int index = 0;
    const std::unique_ptr<file::ImageFileInfo> record =
        mLayoutNode->OpenImageFile(mImageName, kExtensions, kExtensionCount, &index);
    if (!record)
    {
        OB_LOG_BLOCK(L"Texture '%s': the layout has no picture '%s'.\n", GetName(), mImageName);
        return OB_FAIL;
    }
    base::ImageInfo& description = *this;
    description = *record;
    if (isAtlas)
        return LoadAtlas(atlasPath);
    return LoadPicture(*record, index, &description);
}

OBResultEnum ResourceTexture::LoadAtlas(const std::wstring& path)
{
    mAtlas = ResourceManager::Instance()->Get<ResourceTexture>(path);
    if (!mAtlas)
        return OB_FAIL;
    auto* atlas = mAtlas.GetAs<ResourceTexture>();
    atlas->SetRender(mRender);
    if (atlas->IsLoaded())
        return OB_OK;
    const OBResultEnum result = atlas->Load();
    if (result != OB_OK)
        OB_LOG_BLOCK(L"Texture '%s': its atlas '%s' did not load.\n", GetName(), path);
    // An atlas region has no device texture of its own: its picture maps into the atlas.
    return result;
}

OBResultEnum ResourceTexture::LoadFromFile()
{
    int index = 0;
    const std::unique_ptr<file::FileInfo> found =
        file::FileManager::Instance()->OpenFile(GetName(), kExtensions, kExtensionCount, &index);
    if (!found)
    {
        OB_LOG_BLOCK(L"Texture '%s': no image file found.\n", GetName());
        return OB_FAIL;
    }
    return LoadPicture(*found, index, nullptr);
}

OBResultEnum ResourceTexture::LoadPicture(const file::FileInfo& file, int extensionIndex,
                                          const base::ImageInfo* layoutInfo)
{
    const base::StreamHolder stream = file.Open();
    if (!stream)
    {
        OB_LOG_BLOCK(L"Texture '%s': '%s' cannot be opened.\n", GetName(), file.GetResolvedName());
        return OB_FAIL;
    }
    const bool probed = extensionIndex > 0 && extensionIndex < kExtensionCount;
    const std::wstring extension = probed ? std::wstring(kExtensions[extensionIndex]) : file::GetExtension(GetName());
    return CreateDeviceTexture(*stream, extension, layoutInfo);
}

OBResultEnum ResourceTexture::CreateDeviceTexture(base::Stream&, const std::wstring& extension, const base::ImageInfo*)
{
    // The step from the open picture to the device texture: the image loader decodes the
    // stream by its extension (with the layout's description for a layer), the size is taken
    // from the decoded picture when it came from a file, the render makes the device texture
    // and the decoded pixels fill it. It is joined here when the image loader and the
    // textures' pixel upload exist; until then a picture cannot be decoded.
    OB_LOG_BLOCK(L"Texture '%s': images of type '%s' cannot be decoded yet.\n", GetName(), extension);
    return OB_FAIL;
}

} // namespace resource
