#include "Core/Render/ImageLoader.h"

#include "Core/Base/LogSite.h"
#include "Core/Render/ImageDataDDS.h"
#include "Core/Render/ImageDataDevil.h"
#include "Core/Render/ImageDataRaw.h"

namespace render
{

namespace
{

std::unique_ptr<ImageData> CreateDecoder(const std::wstring& extension, const base::ImageInfo* info)
{
    if (info != nullptr && info->isRaw)
        return std::make_unique<ImageDataRaw>(*info);
    const std::wstring key = extension.substr(0, 4);
    if (key == L".dds")
        return std::make_unique<ImageDataDDS>();
    for (const wchar_t* devil : {L".bmp", L".gif", L".jpg", L".png", L".tga"})
    {
        if (key == devil)
            return std::make_unique<ImageDataDevil>();
    }
    return nullptr;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Public operations

std::unique_ptr<ImageData> ImageLoader::CreateImageData(base::Stream* stream, const std::wstring& extension,
                                                        const base::ImageInfo* info)
{
    // Raw layer pixels are known by the layer's flag: a layer's name often has no extension.
    const bool raw = info != nullptr && info->isRaw;
    // Nothing decodes while the worker does.
    mAhead.Wait();
    if (mAhead.IsHeld() && !raw && stream != nullptr)
    {
        if (std::unique_ptr<ImageData> taken = mAhead.Take(*stream, extension))
            return taken;
    }
    if (extension.empty() && !raw)
    {
        OB_LOG(L"Image loader: a picture without an extension has no decoder\n");
        return nullptr;
    }
    std::unique_ptr<ImageData> data = CreateDecoder(extension, info);
    if (!data)
    {
        OB_LOG(L"Image loader: no decoder reads %s pictures\n", extension);
        return nullptr;
    }
    // A decoder that cannot read its picture would leave a texture of a size it never read.
    if (data->Load(stream, extension) != OB_OK)
        return nullptr;
    return data;
}

void ImageLoader::DecodeAhead(std::string bytes, const std::wstring& extension)
{
    std::unique_ptr<ImageData> decoder = CreateDecoder(extension, nullptr);
    if (dynamic_cast<ImageDataDevil*>(decoder.get()) == nullptr)
        return;
    mAhead.Start(std::move(bytes), extension, std::move(decoder));
}

} // namespace render
