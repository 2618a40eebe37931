#include "Game/Match3/SlotMachine/SlotResultIcon.h"

#include "Core/Base/ImageInfo.h"
#include "Core/Base/LogSite.h"
#include "Core/File/ImageContainer.h"
#include "Core/Layer/ImageLayer.h"
#include "Core/Layer/ParticlesLayer.h"
#include "Core/Render/Image.h"
#include "Core/Render/ParticleEmitter.h"
#include "Framework/LayoutLayers.h"
#include "Game/Match3/Common/DropLayer.h"
#include "Game/Match3/SlotMachine/FlyState.h"
#include "Game/Match3/SlotMachine/ScaleState.h"
#include "Game/Match3/SlotMachine/ShuffleAnimator.h"
#include "Game/Match3/SlotMachine/SlotEffect.h"

namespace
{

/// The panel each result kind flies to.
const wchar_t* const kTargets[] = {L"timer/timer_back", L"quests/quests_back", L"time_score/score_back",
                                   L"time_score/score_back"};
constexpr int kLoopForever = 2;

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction and destruction

SlotResultIcon::SlotResultIcon(layer::Layer* frame, file::ImageContainer* layout, int colour, int startX, int startY,
                               ArrivedHandler onArrived)
    : mFrame(frame), mLayout(layout), mColour(colour), mStartX(startX), mStartY(startY),
      mOnArrived(std::move(onArrived))
{
    mHolder = new layer::Layer();
    mHolder->SetPosition(math::Vector3(static_cast<float>(startX), static_cast<float>(startY), 0.0f));
    if (mFrame != nullptr)
        mFrame->AddChild(mHolder);
    mFlash = MakeSlotEffect("slot_flash", kLoopForever);
    SetEffectState(mFlash, render::ParticleEmitter::STATE_INTERRUPTED);
    mHolder->AddChild(mFlash);
}

SlotResultIcon::~SlotResultIcon()
{
    DropLayer(mIcon);
    DropLayer(mFlash);
    DropLayer(mHolder);
}

// ---------------------------------------------------------------------------------------------
// Spin

void SlotResultIcon::Prepare(int kind)
{
    mKind = kind & 3;
    mCurrent = nullptr;
    mScale.reset();
    mFly.reset();
    DropLayer(mIcon);
    gui::LayoutLayer<layer::ImageLayer> icon =
        gui::CreateImageLayer(mLayout, ShuffleAnimator::KindIcon(mKind), mHolder);
    mIcon = icon.layer;
    if (mIcon != nullptr)
    {
        const render::Image* image = mIcon->GetImage();
        const int width = image != nullptr ? static_cast<int>(image->GetWidth()) : 0;
        const int height = image != nullptr ? static_cast<int>(image->GetHeight()) : 0;
        mIcon->SetPosition(math::Vector3(static_cast<float>(-width / 2), static_cast<float>(-height / 2), 0.0f));
        mIcon->SetVisible(false);
    }
    const base::ImageInfo* target = mLayout != nullptr ? mLayout->GetImageInfo(kTargets[mKind]) : nullptr;
    if (target == nullptr)
    {
        OB_LOG(L"The layout has no '%s' for the slot machine's icons to fly to\n", std::wstring(kTargets[mKind]));
        mTargetX = mStartX;
        mTargetY = mStartY;
        return;
    }
    const math::Vector3 frame = mFrame != nullptr ? mFrame->GetPosition() : math::Vector3();
    mTargetX = target->rect.x + target->rect.w / 2 - static_cast<int>(frame.x);
    mTargetY = target->rect.y + target->rect.h / 2 - static_cast<int>(frame.y);
}

void SlotResultIcon::StartScale()
{
    mActive = true;
    mArrived = false;
    SetEffectState(mFlash, render::ParticleEmitter::STATE_INTERRUPTED);
    mScale = std::make_unique<ScaleState>(this);
    mFly.reset();
    mCurrent = mScale.get();
    MoveHolder(static_cast<float>(mStartX), static_cast<float>(mStartY));
    SetHolderScale(1.0f);
    if (mIcon != nullptr)
        mIcon->SetVisible(true);
}

void SlotResultIcon::Update(float dt)
{
    if (render::ParticleEmitter* flash = EmitterOf(mFlash))
        flash->Update(dt);
    if (mActive && mCurrent != nullptr)
        mCurrent->Update(dt);
}

void SlotResultIcon::Finish()
{
    mActive = false;
    SetEffectState(mFlash, render::ParticleEmitter::STATE_INTERRUPTED);
    if (mIcon != nullptr)
        mIcon->SetVisible(false);
}

// ---------------------------------------------------------------------------------------------
// Steps of the states

void SlotResultIcon::SetHolderScale(float scale)
{
    mHolder->SetScale(math::Vector3(scale, scale, 1.0f));
}

void SlotResultIcon::MoveHolder(float x, float y)
{
    mHolder->SetPosition(math::Vector3(x, y, 0.0f));
}

void SlotResultIcon::StartFlight()
{
    mFly = std::make_unique<FlyState>(this, mStartX, mStartY, mTargetX, mTargetY);
    mCurrent = mFly.get();
}

void SlotResultIcon::Arrive()
{
    // The machine stops every icon when the first arrives; this one's flash plays after that.
    if (mOnArrived)
        mOnArrived();
    mActive = false;
    mArrived = true;
    SetEffectState(mFlash, render::ParticleEmitter::STATE_PLAYING);
}
