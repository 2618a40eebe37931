#include "Game/Match3/SlotMachine/ColourJar.h"

#include "Core/Base/ImageInfo.h"
#include "Core/Base/WFormat.h"
#include "Core/Layer/ImageLayer.h"
#include "Core/Layer/ProgressLayer.h"
#include "Core/Layer/TextLayer.h"
#include "Core/Render/Align.h"
#include "Framework/LayoutLayers.h"
#include "Game/Match3/Common/DropLayer.h"

namespace
{

constexpr unsigned kCountFrom = 5; ///< the count shows from this many missing chips down

/// The colour's name in its layout elements.
const wchar_t* ColourName(int colour)
{
    static const wchar_t* const names[] = {L"red", L"blue", L"green", L"yellow"};
    return colour >= 1 && colour <= 4 ? names[colour - 1] : L"red";
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction and destruction

ColourJar::~ColourJar()
{
    DropLayer(mCountText);
    DropLayer(mGem);
    DropLayer(mFill);
    DropLayer(mBack);
}

bool ColourJar::Build(layer::Layer* parent, file::ImageContainer* layout)
{
    const std::wstring name = ColourName(mColour);
    const std::wstring prefix = L"slot/colors/" + name + L"/" + name;
    mBack = gui::CreateImageLayer(layout, prefix + L"_back", parent).layer;
    gui::LayoutLayer<layer::ProgressLayer> fill = gui::CreateProgressLayer(layout, prefix + L"_full", parent);
    mFill = fill.layer;
    gui::LayoutLayer<layer::ImageLayer> gem = gui::CreateImageLayer(layout, prefix + L"_gem", parent);
    mGem = gem.layer;
    mCountText = gui::CreateTextLayer(layout, prefix + L"_gem_txt", L"", parent).layer;
    if (mBack == nullptr || mFill == nullptr || mGem == nullptr || fill.info == nullptr || gem.info == nullptr)
        return false;
    mFill->SetPosition(
        math::Vector3(static_cast<float>(fill.info->rect.x / 2), static_cast<float>(fill.info->rect.y / 2), 0.0f));
    const base::Rect& g = gem.info->rect;
    mCountText->SetAlign(render::ALIGN_HCENTER, render::ALIGN_VCENTER);
    mCountText->SetPosition(math::Vector3(static_cast<float>(g.x + g.w / 2), static_cast<float>(g.y + g.h / 2), 0.0f));
    mCountText->SetVisible(false);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Filling

void ColourJar::SetCapacity(unsigned capacity)
{
    if (mFill != nullptr)
        mFill->SetMax(capacity);
}

void ColourJar::Add(unsigned n)
{
    if (mFill == nullptr || IsFull())
        return;
    mFill->SetValue(mFill->GetValue() + n);
    const unsigned missing = mFill->GetMax() - mFill->GetValue();
    if (missing > kCountFrom)
        return;
    if (missing == 0)
    {
        mGem->SetVisible(false);
        mCountText->SetVisible(false);
        return;
    }
    mCountText->SetText(base::WFormat(L"%d").Arg(static_cast<int>(missing)).GetResult());
    mCountText->SetVisible(true);
}

void ColourJar::ShowFill(bool show)
{
    if (mFill == nullptr)
        return;
    mFill->SetVisible(show);
    mGem->SetVisible(show);
    mCountText->SetVisible(false);
}

bool ColourJar::IsFull() const
{
    return mFill != nullptr && mFill->IsFull();
}

unsigned ColourJar::GetValue() const
{
    return mFill != nullptr ? mFill->GetValue() : 0;
}
