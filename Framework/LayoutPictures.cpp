#include "Framework/LayoutPictures.h"

#include "Core/Base/ImageInfo.h"
#include "Core/Base/LogSite.h"
#include "Core/File/FileManager.h"
#include "Core/File/ImageContainer.h"
#include "Core/Render/Image.h"
#include "Core/Render/Render.h"
#include "Framework/GuiDefaults.h"

#include <algorithm>
#include <utility>

namespace gui
{

namespace
{

/// True when name begins with one of prefixes.
bool IsChosen(const std::wstring& name, std::initializer_list<const wchar_t*> prefixes)
{
    return std::any_of(prefixes.begin(), prefixes.end(),
                       [&name](const wchar_t* prefix) { return name.starts_with(prefix); });
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction and destruction

LayoutPictures::LayoutPictures() = default;

LayoutPictures::~LayoutPictures() = default;

// ---------------------------------------------------------------------------------------------
// Public operations

OBResultEnum LayoutPictures::Hold(const std::wstring& path, std::initializer_list<const wchar_t*> prefixes)
{
    std::vector<std::unique_ptr<render::Image>> held;
    // The pictures held before go only once the new ones are held: those in both stay loaded.
    const auto keep = [this, &held]
    {
        std::swap(mPictures, held);
        held.clear();
    };
    render::Render* render = GuiDefaults::GetRender();
    if (render == nullptr)
    {
        OB_LOG(L"There is no render to load the pictures of the layout '%s' with\n", path);
        keep();
        return OB_FAIL;
    }
    const std::unique_ptr<file::ImageContainer> layout = file::FileManager::Instance()->OpenImageContainer(path);
    if (layout == nullptr)
    {
        OB_LOG(L"The layout '%s' cannot be opened; its pictures load when they are shown\n", path);
        keep();
        return OB_FAIL;
    }
    OBResultEnum result = OB_OK;
    for (int i = 0; i < layout->GetLayerCount(); ++i)
    {
        const base::ImageInfo* element = layout->GetLayer(i);
        // Markers, empty layers and elements without a picture of their own (a text's place) are not
        // pictures.
        if (element == nullptr || !element->isImage || element->HoldsNoPixels() || !IsChosen(element->name, prefixes))
            continue;
        if (!element->isRaw && !layout->ImageExists(element->name))
            continue;
        std::unique_ptr<render::Image> picture;
        if (render->CreateImage(element->name, layout.get(), picture, nullptr) != OB_OK || picture == nullptr)
        {
            OB_LOG(L"The picture '%s' of the layout '%s' cannot be loaded ahead; it loads when it is shown\n",
                   element->name, path);
            result = OB_FAIL;
            continue;
        }
        held.push_back(std::move(picture));
    }
    keep();
    return result;
}

void LayoutPictures::Release()
{
    mPictures.clear();
}

} // namespace gui
