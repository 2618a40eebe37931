#include "Game/Match3/SlotMachine/SlotBuyUnit.h"

#include "Core/Base/ImageInfo.h"
#include "Core/Base/LogSite.h"
#include "Core/Layer/ImageLayer.h"
#include "Core/Layer/ParticlesLayer.h"
#include "Core/Layer/RectHitLayer.h"
#include "Core/Render/Image.h"
#include "Core/Render/ParticleEmitter.h"
#include "Core/Widget/FrameManager.h"
#include "Framework/GameApplication.h"
#include "Framework/LayoutLayers.h"
#include "Game/Match3/Common/DropLayer.h"
#include "Game/Match3/Config/GameConfig.h"
#include "Game/Match3/Config/GameProfile.h"
#include "Game/Match3/SlotMachine/BuyBonusDialog.h"
#include "Game/Match3/SlotMachine/Buyer.h"
#include "Game/Match3/SlotMachine/SlotEffect.h"

namespace
{
constexpr int kLooping = 1;
constexpr float kSparkleRise = 10.0f; ///< the sparkle sits this far above the sign's middle
} // namespace

// ---------------------------------------------------------------------------------------------
// Construction and destruction

SlotBuyUnit::SlotBuyUnit(layer::Layer* parent, file::ImageContainer* layout, int levelIndex,
                         std::function<void()> onBought)
    : mParent(parent), mLevelIndex(levelIndex), mOnBought(std::move(onBought))
{
    if (const GameConfig* config = GameConfig::Current())
        mPrice = static_cast<unsigned>(config->GetSlotPrice(levelIndex));
    mBuyer = std::make_unique<Buyer>(*this);
    mPurpleBack = gui::CreateImageLayer(layout, L"slot/colors/purple/purple_back", parent).layer;
    mHitArea = new layer::RectHitLayer();
    mHitArea->SetHitTestListener(mBuyer.get());
    gui::LayoutLayer<layer::ImageLayer> signBack =
        gui::CreateImageLayer(layout, L"slot/buy_slot/slot_buy_back", mHitArea);
    mSignBack = signBack.layer;
    mSign = gui::CreateImageLayer(layout, L"slot/buy_slot/slot_buy", mHitArea).layer;
    if (signBack.info != nullptr)
    {
        const base::Rect& r = signBack.info->rect;
        mHitArea->SetRect(static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.w),
                          static_cast<float>(r.h));
    }
    if (parent != nullptr)
        parent->AddChild(mHitArea);
    mSparkle = MakeSlotEffect("flash_00", kLooping);
    if (mSignBack != nullptr)
    {
        const render::Image* image = mSignBack->GetImage();
        const float w = image != nullptr ? static_cast<float>(image->GetWidth()) : 0.0f;
        const float h = image != nullptr ? static_cast<float>(image->GetHeight()) : 0.0f;
        if (render::ParticleEmitter* sparkle = EmitterOf(mSparkle))
            sparkle->SetPosition(w / 2.0f, h / 2.0f - kSparkleRise, 1);
        mSignBack->AddChild(mSparkle);
    }
    const GameProfile* profile = GameProfile::Current();
    mBought = profile != nullptr && profile->IsSlotMachineBought(levelIndex);
    ShowBought();
    mOffer = std::make_unique<BuyBonusDialog>(*this, mPrice);
    mOffer->Init(); // what cannot be made is logged and left out
}

SlotBuyUnit::~SlotBuyUnit()
{
    DropLayer(mSparkle);
    DropLayer(mSign);
    DropLayer(mSignBack);
    DropLayer(mHitArea);
    DropLayer(mPurpleBack);
}

// ---------------------------------------------------------------------------------------------
// Operations

OBResultEnum SlotBuyUnit::ShowOffer()
{
    framework::GameApplication* application = framework::GameApplication::GetInstance();
    widget::FrameManager* frames = application != nullptr ? application->GetFrameManager() : nullptr;
    if (frames == nullptr)
    {
        OB_LOG(L"The fifth slot's offer cannot be shown: there is no frame manager\n");
        return OB_FAIL;
    }
    if (frames->HoldsFrame(mOffer.get()))
        return OB_OK;
    mOffer->ChooseTip();
    return frames->ShowFrame(mOffer.get(), true, true, true);
}

void SlotBuyUnit::SetEnabled(bool enabled)
{
    mBuyer->SetEnabled(enabled);
}

void SlotBuyUnit::Update(float dt)
{
    if (mBought)
        return;
    if (render::ParticleEmitter* sparkle = EmitterOf(mSparkle))
        sparkle->Update(dt);
}

bool SlotBuyUnit::Buy()
{
    if (mBought)
        return true;
    // A reel added mid-spin would never stop with the others, and the level could not end.
    if (!mBuyer->IsEnabled())
    {
        OB_LOG(L"The fifth slot cannot be bought while the slot machine spins\n");
        return false;
    }
    GameProfile* profile = GameProfile::Current();
    if (profile == nullptr || profile->GetCrystals() < static_cast<int>(mPrice))
    {
        OB_LOG(L"The fifth slot costs %d crystals; the player cannot pay them\n", static_cast<int>(mPrice));
        return false;
    }
    profile->SetCrystals(profile->GetCrystals() - static_cast<int>(mPrice));
    if (widget::FrameManager* frames = mOffer->GetFrameManager())
        frames->RemoveFrame(mOffer.get(), false, false);
    mBought = true;
    ShowBought();
    profile->MarkSlotMachineBought(mLevelIndex);
    if (mOnBought)
        mOnBought();
    return true;
}

// ---------------------------------------------------------------------------------------------
// Private helpers

void SlotBuyUnit::ShowBought()
{
    if (mPurpleBack != nullptr)
    {
        mPurpleBack->SetVisible(mBought);
        mPurpleBack->SetHitTestable(mBought);
    }
    mHitArea->SetVisible(!mBought);
    mHitArea->SetHitTestable(!mBought);
    for (layer::ImageLayer* sign : {mSignBack, mSign})
    {
        if (sign != nullptr)
        {
            sign->SetVisible(!mBought);
            sign->SetHitTestable(false);
        }
    }
    SetEffectState(mSparkle,
                   mBought ? render::ParticleEmitter::STATE_INTERRUPTED : render::ParticleEmitter::STATE_PLAYING);
}
