#include "Framework/LayoutLayers.h"

#include "Core/Base/LogSite.h"
#include "Core/File/FileManager.h"
#include "Core/File/ImageContainer.h"
#include "Core/Lang/Lang.h"
#include "Core/Layer/ImageLayer.h"
#include "Core/Layer/ProgressLayer.h"
#include "Core/Layer/TextLayer.h"
#include "Core/Render/Image.h"
#include "Core/Render/Render.h"
#include "Framework/GuiDefaults.h"

#include <memory>
#include <utility>

namespace gui
{

namespace
{

/// Puts layer at the left and top of info (when given) and on top of parent's children (when
/// given).
void Place(layer::Layer& layer, const base::ImageInfo* info, layer::Layer* parent)
{
    if (info != nullptr)
    {
        layer.SetXInt(info->rect.x);
        layer.SetYInt(info->rect.y);
    }
    if (parent != nullptr)
        parent->AddChild(&layer);
}

/// A copy of the description of element name of folder; null without one.
std::unique_ptr<base::ImageInfo> CopyElement(const file::ImageContainer* folder, const std::wstring& name)
{
    const base::ImageInfo* element = folder != nullptr ? folder->GetImageInfo(name) : nullptr;
    return element != nullptr ? std::make_unique<base::ImageInfo>(*element) : nullptr;
}

/// Gives layer the picture of element name of folder (owned), placed at the element.
template <typename Kind>
LayoutLayer<Kind> WithPicture(std::unique_ptr<Kind> layer, file::ImageContainer* folder, const std::wstring& name,
                              layer::Layer* parent)
{
    LayoutLayer<Kind> made;
    made.info = std::make_unique<base::ImageInfo>();
    std::unique_ptr<render::Image> image;
    render::Render* render = GuiDefaults::GetRender();
    if (render == nullptr)
        OB_LOG(L"There is no render to make the picture '%s' with; its layer has none\n", name);
    else if (render->CreateImage(name, folder, image, made.info.get()) != OB_OK)
        OB_LOG(L"The picture '%s' cannot be made; its layer has none\n", name);
    if (image == nullptr)
        made.info = CopyElement(folder, name); // placed where the layout has it, if anywhere
    layer->SetImage(image.release(), true);
    Place(*layer, made.info.get(), parent);
    made.layer = layer.release();
    return made;
}

/// The layout at path, opened through the file manager; null (logged) when there is none.
std::unique_ptr<file::ImageContainer> OpenLayout(const std::wstring& path)
{
    std::unique_ptr<file::ImageContainer> folder = file::FileManager::Instance()->OpenImageContainer(path);
    if (folder == nullptr)
        OB_LOG(L"The layout '%s' cannot be opened; no layer is made from it\n", path);
    return folder;
}

} // namespace

LayoutLayer<layer::ImageLayer> CreateImageLayer(file::ImageContainer* folder, const std::wstring& name,
                                                layer::Layer* parent)
{
    return WithPicture(std::make_unique<layer::ImageLayer>(), folder, name, parent);
}

LayoutLayer<layer::ProgressLayer> CreateProgressLayer(file::ImageContainer* folder, const std::wstring& name,
                                                      layer::Layer* parent)
{
    return WithPicture(std::make_unique<layer::ProgressLayer>(0u, 0u), folder, name, parent);
}

LayoutLayer<layer::TextLayer> CreateTextLayer(file::ImageContainer* folder, const std::wstring& name,
                                              const std::wstring& text, layer::Layer* parent)
{
    LayoutLayer<layer::TextLayer> made;
    made.info = CopyElement(folder, name);
    made.layer = new layer::TextLayer(GuiDefaults::GetFont(), text);
    Place(*made.layer, made.info.get(), parent);
    return made;
}

LayoutLayer<layer::ImageLayer> LoadImageLayer(const std::wstring& path, const std::wstring& name, layer::Layer* parent)
{
    const std::unique_ptr<file::ImageContainer> folder = OpenLayout(path);
    return folder != nullptr ? CreateImageLayer(folder.get(), name, parent) : LayoutLayer<layer::ImageLayer>();
}

LayoutLayer<layer::ProgressLayer> LoadProgressLayer(const std::wstring& path, const std::wstring& name,
                                                    layer::Layer* parent)
{
    const std::unique_ptr<file::ImageContainer> folder = OpenLayout(path);
    return folder != nullptr ? CreateProgressLayer(folder.get(), name, parent) : LayoutLayer<layer::ProgressLayer>();
}

LayoutLayer<layer::TextLayer> LoadTextLayer(const std::wstring& path, const std::wstring& name,
                                            const std::wstring& text, layer::Layer* parent)
{
    const std::unique_ptr<file::ImageContainer> folder = OpenLayout(path);
    return folder != nullptr ? CreateTextLayer(folder.get(), name, text, parent) : LayoutLayer<layer::TextLayer>();
}

std::wstring GetGuiText(const std::wstring& key)
{
    return lang::GetText(L"GUI", key);
}

} // namespace gui
