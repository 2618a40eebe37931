#include "Framework/GameControlHelper.h"

#include "Core/Base/ImageInfo.h"
#include "Core/Base/LogSite.h"
#include "Core/File/FileManager.h"
#include "Core/File/ImageContainer.h"
#include "Core/Layer/ImageLayer.h"
#include "Core/Layer/Layer.h"
#include "Core/Layer/TextLayer.h"
#include "Core/Render/Align.h"
#include "Core/Render/Image.h"
#include "Core/Render/Render.h"
#include "Core/Render/TextLayout.h"
#include "Core/Widget/TrapHitTestListener.h"
#include "Core/Widget/Widget.h"
#include "Framework/GuiDefaults.h"

namespace gui
{

// ---------------------------------------------------------------------------------------------
// Construction and destruction

GameControlHelper::GameControlHelper() = default;

GameControlHelper::~GameControlHelper()
{
    mLayers.clear(); // each layer leaves its parent as it goes
    mTrap.reset();
}

OBResultEnum GameControlHelper::Init(file::ImageContainer* folder, widget::Widget* owner,
                                     layer::HitTestListener* listener, layer::Layer* parent, bool ownsFolder)
{
    mFolder.Reset(folder, ownsFolder);
    mOwner = owner;
    mListener = listener;
    mParent = parent != nullptr ? parent : (owner != nullptr ? owner->GetLayer() : nullptr);
    return OB_OK;
}

OBResultEnum GameControlHelper::Open(const std::wstring& path, widget::Widget* owner, layer::HitTestListener* listener,
                                     layer::Layer* parent)
{
    std::unique_ptr<file::ImageContainer> folder = file::FileManager::Instance()->OpenImageContainer(path);
    if (folder == nullptr)
    {
        OB_LOG(L"The layout '%s' cannot be opened; no control is made from it\n", path);
        return OB_FAIL;
    }
    return Init(folder.release(), owner, listener, parent, true);
}

widget::TrapHitTestListener* GameControlHelper::GetTrapListener()
{
    if (mTrap == nullptr)
        mTrap = std::make_unique<widget::TrapHitTestListener>(mOwner);
    return mTrap.get();
}

// ---------------------------------------------------------------------------------------------
// Making and adding layers

OBResultEnum GameControlHelper::CreateImageLayer(const std::wstring& name, base::Rect& rect, layer::ImageLayer*& out)
{
    out = nullptr;
    render::Render* render = GuiDefaults::GetRender();
    std::unique_ptr<render::Image> image;
    base::ImageInfo info;
    if (render == nullptr || render->CreateImage(name, mFolder.Get(), image, &info) != OB_OK)
    {
        OB_LOG(L"The picture '%s' of a control cannot be made\n", name);
        return OB_FAIL;
    }
    out = new layer::ImageLayer();
    out->SetImage(image.release(), true);
    out->SetXInt(info.rect.x);
    out->SetYInt(info.rect.y);
    out->SetHitTestListener(mListener);
    rect = info.rect;
    return OB_OK;
}

OBResultEnum GameControlHelper::InsertLayer(layer::Layer* layer, int mode, layer::Layer* parent)
{
    return Place(layer, mode, parent, true);
}

OBResultEnum GameControlHelper::AddLayer(layer::Layer* layer, int mode, layer::Layer* parent)
{
    return Place(layer, mode, parent, false);
}

OBResultEnum GameControlHelper::InsertImageLayer(const std::wstring& name, int mode, layer::Layer* parent,
                                                 layer::ImageLayer** out)
{
    return PlaceImage(name, mode, parent, true, out);
}

OBResultEnum GameControlHelper::AddImageLayer(const std::wstring& name, int mode, layer::Layer* parent,
                                              layer::ImageLayer** out)
{
    return PlaceImage(name, mode, parent, false, out);
}

OBResultEnum GameControlHelper::AddTextLayer(const resource::ResourcePtr& font, const std::wstring& text, int mode,
                                             layer::Layer* parent, layer::TextLayer** out)
{
    auto made = std::make_unique<layer::TextLayer>(font, text);
    made->SetAlign(render::ALIGN_HCENTER, render::ALIGN_VCENTER);
    render::TextLayout layout = made->GetLayout();
    layout.lineAlign = 2; // centred lines
    made->SetLayout(layout);
    const OBResultEnum result = AddLayer(made.get(), mode, parent);
    if (result != OB_OK)
        return result;
    layer::TextLayer* added = made.release(); // owned by mLayers now
    added->SnapToPixels();
    if (out != nullptr)
        *out = added;
    return OB_OK;
}

// ---------------------------------------------------------------------------------------------
// Private helpers

OBResultEnum GameControlHelper::Place(layer::Layer* layer, int mode, layer::Layer* parent, bool atBottom)
{
    layer::Layer* target = parent != nullptr ? parent : mParent;
    if (layer == nullptr || target == nullptr)
    {
        OB_LOG(L"A control cannot add a layer without a layer and a parent to add it to\n");
        return OB_FAIL;
    }
    if (mode == MODE_NOT_HIT)
        layer->SetHitTestable(false);
    else if (mode == MODE_TRAP)
        layer->SetHitTestListener(GetTrapListener());
    mLayers.emplace_back(layer);
    if (atBottom)
        target->InsertChild(layer, 0);
    else
        target->AddChild(layer);
    return OB_OK;
}

OBResultEnum GameControlHelper::PlaceImage(const std::wstring& name, int mode, layer::Layer* parent, bool atBottom,
                                           layer::ImageLayer** out)
{
    base::Rect rect;
    layer::ImageLayer* made = nullptr;
    if (OBResultEnum result = CreateImageLayer(name, rect, made); result != OB_OK)
        return result;
    std::unique_ptr<layer::ImageLayer> image(made);
    if (mParent != nullptr)
        image->SetPosition(image->GetPosition() - mParent->GetPosition());
    if (OBResultEnum result = Place(image.get(), mode, parent, atBottom); result != OB_OK)
        return result;
    made = image.release(); // owned by mLayers now
    if (out != nullptr)
        *out = made;
    return OB_OK;
}

} // namespace gui
