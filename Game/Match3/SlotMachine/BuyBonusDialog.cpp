#include "Game/Match3/SlotMachine/BuyBonusDialog.h"

#include "Core/Base/ImageInfo.h"
#include "Core/Base/LogSite.h"
#include "Core/File/FileManager.h"
#include "Core/File/ImageContainer.h"
#include "Core/Layer/ImageLayer.h"
#include "Core/Layer/TextLayer.h"
#include "Core/Render/Align.h"
#include "Core/Widget/FrameManager.h"
#include "Framework/LayoutLayers.h"
#include "Game/Match3/Config/GameProfile.h"
#include "Game/Match3/SlotMachine/SlotBuyUnit.h"
#include "Game/Shell/Kit/BrannicButton.h"

namespace
{

constexpr float kButtonTextScale = 0.75f;
constexpr int kNotHit = gui::GameControlHelper::MODE_NOT_HIT;
constexpr int kCentredLines = 2;

/// text centred both ways on its position, its lines centred and wrapped at maxWidth (0: none).
void Centre(layer::TextLayer& text, float maxWidth)
{
    render::TextLayout layout = text.GetLayout();
    layout.lineAlign = kCentredLines;
    layout.maxWidth = maxWidth;
    text.SetLayout(layout);
    text.SetAlign(render::ALIGN_HCENTER, render::ALIGN_VCENTER);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction and destruction

BuyBonusDialog::BuyBonusDialog(SlotBuyUnit& unit, unsigned price) : mUnit(unit), mPrice(price)
{
}

BuyBonusDialog::~BuyBonusDialog() = default;

OBResultEnum BuyBonusDialog::Init()
{
    mLayout = file::FileManager::Instance()->OpenImageContainer(L"data/gui/interface");
    if (mLayout == nullptr)
    {
        OB_LOG(L"The fifth slot's offer has no layout 'data/gui/interface'\n");
        return OB_FAIL;
    }
    gui::LayoutLayer<layer::ImageLayer> back = gui::CreateImageLayer(mLayout.get(), L"slot/frame_back", GetLayer());
    mBackground.reset(back.layer);
    // Clicks on the plate stay with the dialog; only clicks elsewhere close it.
    if (back.info != nullptr)
        SetHitRect(static_cast<float>(back.info->rect.x), static_cast<float>(back.info->rect.y),
                   static_cast<float>(back.info->rect.w), static_cast<float>(back.info->rect.h));
    if (OBResultEnum result = AddBuyButton(); result != OB_OK)
        return result;
    mOffer.reset(AddWrappedText(L"slot/buy_txt", gui::GetGuiText(L"BuyThisSlot")));
    mTip.reset(AddWrappedText(L"slot/slot_tips_txt", L""));
    ChooseTip();
    return OB_OK;
}

void BuyBonusDialog::ChooseTip()
{
    if (mTip == nullptr)
        return;
    const GameProfile* profile = GameProfile::Current();
    const int crystals = profile != nullptr ? profile->GetCrystals() : 0;
    mTip->SetText(gui::GetGuiText(crystals < static_cast<int>(mPrice) ? L"SlotNoGems" : L"SlotWithGems"));
}

// ---------------------------------------------------------------------------------------------
// Clicks

OBResultEnum BuyBonusDialog::OnClick(widget::Button* button)
{
    if (button == nullptr || button != mButton.get())
        return OB_OK;
    const GameProfile* profile = GameProfile::Current();
    if (profile == nullptr || profile->GetCrystals() < static_cast<int>(mPrice))
        return OB_OK;
    mUnit.Buy();
    return OB_OK;
}

OBResultEnum BuyBonusDialog::OnDeactivate()
{
    widget::FrameManager* manager = GetFrameManager();
    return manager != nullptr ? manager->RemoveFrame(this, false, false) : OB_OK;
}

// ---------------------------------------------------------------------------------------------
// Private helpers

OBResultEnum BuyBonusDialog::AddBuyButton()
{
    mButton = std::make_unique<BrannicButton>();
    const OBResultEnum made = mButton->Init(mLayout.get(), L"slot/buy/in", L"slot/buy/ac", L"slot/buy/sh");
    mButton->SetButtonListener(this);
    if (OBResultEnum result = AttachChild(mButton.get()); result != OB_OK)
        return result;
    if (made != OB_OK)
        return made;
    const base::Rect button = mLayout->GetImageInfo(L"slot/buy/in")->rect;
    gui::LayoutLayer<layer::ImageLayer> gem = gui::CreateImageLayer(mLayout.get(), L"slot/gem", nullptr);
    std::unique_ptr<layer::ImageLayer> crystal(gem.layer);
    if (crystal != nullptr && gem.info != nullptr)
    {
        const base::Rect& g = gem.info->rect;
        crystal->SetXInt(g.x - button.x - button.w / 2);
        crystal->SetYInt(g.h / 2 - button.h / 2);
        if (mButton->AddLayer(crystal.get(), kNotHit, nullptr) == OB_OK)
            crystal.release(); // the button's now
    }
    AddButtonText(L"slot/text_on_but", gui::GetGuiText(L"OnlyText"), button);
    AddButtonText(L"slot/slot_cost", std::to_wstring(mPrice), button);
    return OB_OK;
}

void BuyBonusDialog::AddButtonText(const std::wstring& name, const std::wstring& text, const base::Rect& button)
{
    gui::LayoutLayer<layer::TextLayer> made = gui::CreateTextLayer(mLayout.get(), name, text, nullptr);
    std::unique_ptr<layer::TextLayer> label(made.layer);
    if (label == nullptr || made.info == nullptr)
    {
        OB_LOG(L"The fifth slot's offer has no text place '%s'; its text is left out\n", name);
        return;
    }
    const base::Rect& e = made.info->rect;
    Centre(*label, 0.0f);
    label->SetScale({kButtonTextScale, kButtonTextScale, 1.0f});
    label->SetXInt(e.x + e.w / 2 - button.w / 2 - button.x);
    label->SetYInt(e.y + e.h / 2 - button.h / 2 - button.y);
    if (mButton->AddLayer(label.get(), kNotHit, nullptr) == OB_OK)
        label.release(); // the button's now
}

layer::TextLayer* BuyBonusDialog::AddWrappedText(const std::wstring& name, const std::wstring& text)
{
    gui::LayoutLayer<layer::TextLayer> made = gui::CreateTextLayer(mLayout.get(), name, text, nullptr);
    std::unique_ptr<layer::TextLayer> layer(made.layer);
    if (layer == nullptr || made.info == nullptr)
    {
        OB_LOG(L"The fifth slot's offer has no text place '%s'; its text is left out\n", name);
        return nullptr;
    }
    const base::Rect& e = made.info->rect;
    Centre(*layer, static_cast<float>(e.w));
    layer->SetXInt(e.x + e.w / 2);
    layer->SetYInt(e.y + e.h / 2);
    layer->SetHitTestable(false);
    GetLayer()->AddChild(layer.get());
    return layer.release();
}
