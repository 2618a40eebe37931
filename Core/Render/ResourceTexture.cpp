#include "Core/Render/ResourceTexture.h"

#include "Core/Base/LogSite.h"
#include "Core/Base/StreamIo.h"
#include "Core/File/FileInfo.h"
#include "Core/File/FileManager.h"
#include "Core/File/ImageContainer.h"
#include "Core/File/ImageFileInfo.h"
#include "Core/File/Path.h"
#include "Core/Render/ImageData.h"
#include "Core/Render/ImageLoader.h"
#include "Core/Render/Render.h"
#include "Core/Render/Texture.h"
#include "Core/Resource/ResourceManager.h"

#include <string>
#include <utility>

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
    mLayoutLifetime = node != nullptr ? node->GetLifetime() : std::weak_ptr<const void>();
    mLayoutPath = node != nullptr ? node->GetRootPath() : std::wstring();
    if (!mLayoutPath.empty())
        mLayoutPath.pop_back(); // the root path ends with "/"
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

void ResourceTexture::DecodeAhead(const std::wstring& name)
{
    int index = 0;
    const std::unique_ptr<file::FileInfo> found =
        file::FileManager::Instance()->OpenFile(name, kExtensions, kExtensionCount, &index);
    const base::StreamHolder stream = found ? found->Open() : base::StreamHolder();
    std::string bytes;
    if (!stream || stream->GetSize() == 0 || base::StreamReadAll(*stream, bytes) != OB_OK)
        return;
    render::ImageLoader::Instance()->DecodeAhead(std::move(bytes), PictureExtension(name, index));
}

// ---------------------------------------------------------------------------------------------
// Protected operations

OBResultEnum ResourceTexture::OnLoad()
{
    mLoading = true;
    const OBResultEnum result = mLayoutNode != nullptr ? LoadFromLayout() : LoadFromFile();
    mLoading = false;
    return result;
}

OBResultEnum ResourceTexture::OnUnLoad()
{
    mTexture.reset();
    return OB_OK;
}

// ---------------------------------------------------------------------------------------------
// Private helpers

OBResultEnum ResourceTexture::LoadFromLayout()
{
    if (!mLayoutLifetime.expired())
        return LoadFromLayoutNode(*mLayoutNode);
    // The layout this texture was made from is closed (a reload, after a device reset): it is
    // opened again, for this load only.
    const std::unique_ptr<file::ImageContainer> layout = file::FileManager::Instance()->OpenImageContainer(mLayoutPath);
    if (!layout)
    {
        OB_LOG_BLOCK(L"Texture '%s': its layout '%s' cannot be opened again.\n", GetName(), mLayoutPath);
        return OB_FAIL;
    }
    return LoadFromLayoutNode(*layout);
}

OBResultEnum ResourceTexture::LoadFromLayoutNode(file::ImageContainer& node)
{
    int index = 0;
    const std::unique_ptr<file::ImageFileInfo> record =
        node.OpenImageFile(mImageName, kExtensions, kExtensionCount, &index);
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
    // A layout may name a picture its own atlas, or two pictures each other's: loading such an
    // atlas would never end.
    if (atlas->mLoading)
    {
        OB_LOG_BLOCK(L"Texture '%s': its atlas '%s' leads back to it.\n", GetName(), path);
        mAtlas.Reset();
        return OB_FAIL;
    }
    atlas->SetRender(mRender);
    // An atlas region has no device texture of its own: its picture maps into the atlas.
    if (atlas->IsLoaded())
        return OB_OK;
    const OBResultEnum result = atlas->Load();
    if (result != OB_OK)
    {
        OB_LOG_BLOCK(L"Texture '%s': its atlas '%s' did not load.\n", GetName(), path);
        mAtlas.Reset();
    }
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
    return CreateDeviceTexture(*stream, PictureExtension(GetName(), extensionIndex), layoutInfo);
}

std::wstring ResourceTexture::PictureExtension(const std::wstring& name, int extensionIndex)
{
    const bool probed = extensionIndex > 0 && extensionIndex < kExtensionCount;
    return probed ? std::wstring(kExtensions[extensionIndex]) : file::GetExtension(name);
}

OBResultEnum ResourceTexture::CreateDeviceTexture(base::Stream& stream, const std::wstring& extension,
                                                  const base::ImageInfo* layoutInfo)
{
    if (mRender == nullptr)
    {
        OB_LOG_BLOCK(L"Texture '%s': no render to make its device texture.\n", GetName());
        return OB_FAIL;
    }
    // The decoder reads from the stream: it goes before the stream, on every path.
    const std::unique_ptr<render::ImageData> data =
        render::ImageLoader::Instance()->CreateImageData(&stream, extension, layoutInfo);
    if (!data)
    {
        OB_LOG_BLOCK(L"Texture '%s': the picture cannot be decoded.\n", GetName());
        return OB_FAIL;
    }
    if (layoutInfo == nullptr)
    {
        rect.w = data->GetWidth();
        rect.h = data->GetHeight();
    }
    std::unique_ptr<render::Texture> texture;
    const OBResultEnum created = mRender->CreateTexture(texture);
    if (created != OB_OK || !texture)
    {
        OB_LOG_BLOCK(L"Texture '%s': the render made no device texture.\n", GetName());
        return created != OB_OK ? created : OB_FAIL;
    }
    const OBResultEnum filled = texture->InitFromImageData(data.get());
    if (filled != OB_OK)
    {
        // A texture that could not be filled is not kept: a failed load holds nothing.
        OB_LOG_BLOCK(L"Texture '%s': the device texture cannot take the picture.\n", GetName());
        return filled;
    }
    mTexture = std::move(texture);
    return OB_OK;
}

} // namespace resource
