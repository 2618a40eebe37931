#include "Framework/GameControlHelper.h"

#include "Core/Base/LogSite.h"
#include "Core/File/ImageContainer.h"
#include "Core/Layer/Layer.h"
#include "Core/Layer/TextLayer.h"
#include "Core/Render/Align.h"
#include "Core/Render/TextLayout.h"

namespace gui
{

// ---- construction and destruction ------------------------------------------------------------

GameControlHelper::GameControlHelper() = default;

GameControlHelper::~GameControlHelper()
{
    mLayers.clear(); // each layer leaves its parent as it goes
    if (mOwnsFolder)
        delete mFolder;
}

OBResultEnum GameControlHelper::Init(file::ImageContainer* folder, widget::Widget* owner,
                                     layer::HitTestListener* listener, layer::Layer* parent, bool ownsFolder)
{
    if (mOwnsFolder && mFolder != folder)
        delete mFolder;
    mFolder = folder;
    mOwnsFolder = ownsFolder;
    mOwner = owner;
    mListener = listener;
    mParent = parent;
    return OB_OK;
}

// ---- adding layers ---------------------------------------------------------------------------

OBResultEnum GameControlHelper::InsertLayer(layer::Layer* layer, int mode, layer::Layer* parent)
{
    return Place(layer, mode, parent, true);
}

OBResultEnum GameControlHelper::AddLayer(layer::Layer* layer, int mode, layer::Layer* parent)
{
    return Place(layer, mode, parent, false);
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

// ---- private helpers -------------------------------------------------------------------------

OBResultEnum GameControlHelper::Place(layer::Layer* layer, int mode, layer::Layer* parent, bool atBottom)
{
    layer::Layer* target = parent != nullptr ? parent : mParent;
    if (layer == nullptr || target == nullptr)
    {
        OB_LOG(L"A control cannot add a layer without a layer and a parent to add it to\n");
        return OB_FAIL;
    }
    if (mode == MODE_TRAP)
    {
        OB_LOG(L"A control has no trap listener for its owner yet; the layer is not added\n");
        return OB_FAIL;
    }
    if (mode == MODE_NOT_HIT)
        layer->SetHitTestable(false);
    mLayers.emplace_back(layer);
    if (atBottom)
        target->InsertChild(layer, 0);
    else
        target->AddChild(layer);
    return OB_OK;
}

} // namespace gui
