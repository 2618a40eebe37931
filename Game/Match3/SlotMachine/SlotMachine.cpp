#include "Game/Match3/SlotMachine/SlotMachine.h"

#include "Core/Base/ImageInfo.h"
#include "Core/Base/LogSite.h"
#include "Core/Base/RandomRange.h"
#include "Core/File/FileManager.h"
#include "Core/File/ImageContainer.h"
#include "Core/Layer/ImageLayer.h"
#include "Core/Layer/ParticlesLayer.h"
#include "Core/Render/Image.h"
#include "Core/Render/ParticleEmitter.h"
#include "Core/Sound/SoundEffects.h"
#include "Framework/LayoutLayers.h"
#include "Game/Match3/Common/DropLayer.h"
#include "Game/Match3/Config/GameConfig.h"
#include "Game/Match3/Config/GameProfile.h"
#include "Game/Match3/SlotMachine/ColourJar.h"
#include "Game/Match3/SlotMachine/ShuffleAnimator.h"
#include "Game/Match3/SlotMachine/ShuffleListener.h"
#include "Game/Match3/SlotMachine/SlotBuyUnit.h"
#include "Game/Match3/SlotMachine/SlotEffect.h"
#include "Game/Match3/SlotMachine/SlotResultIcon.h"

#include <algorithm>

namespace
{

constexpr int kJarColours[] = {3, 4, 2, 1}; ///< green, yellow, blue, red
constexpr unsigned kLowestValue = 8;
constexpr unsigned kHighestValue = 31;
constexpr int kSlotUpgrade = 5;
constexpr int kLoopForever = 2;
constexpr float kMiddleFadeTime = 0.5f;

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction and destruction

SlotMachine::SlotMachine(ShuffleListener* listener, layer::Layer* parent, int levelIndex)
    : mListener(listener), mParent(parent), mLevelIndex(levelIndex)
{
    mLayout = file::FileManager::Instance()->OpenImageContainer(L"data/gui/interface");
    if (mLayout == nullptr)
        OB_LOG(L"The slot machine's layout 'data/gui/interface' cannot be opened\n");
    for (int colour : kJarColours)
    {
        mJars.push_back(std::make_unique<ColourJar>(colour));
        if (!mJars.back()->Build(parent, mLayout.get()))
            OB_LOG(L"The slot machine's jar of colour %d misses a picture\n", colour);
    }
    mBuyUnit = std::make_unique<SlotBuyUnit>(parent, mLayout.get(), levelIndex, [this] { OnFifthSlotBought(); });
    mFrame = gui::CreateImageLayer(mLayout.get(), L"slot/frames/frame_5", parent).layer;
    mMiddleFrame = gui::CreateImageLayer(mLayout.get(), L"slot/frames/middle_frame_5", parent).layer;
    for (layer::ImageLayer* frame : {mFrame, mMiddleFrame})
    {
        if (frame != nullptr)
            frame->SetHitTestable(false);
    }
    mSlotEffect = MakeSlotEffect("slot", kLoopForever);
    if (mMiddleFrame != nullptr)
    {
        mMiddleFrame->SetVisible(false);
        mMiddleFrame->AddChild(mSlotEffect);
    }
    for (const std::unique_ptr<ColourJar>& jar : mJars)
        AddReel(jar->GetBack(), jar->GetColour());
    if (mBuyUnit->IsBought())
        AddReel(mBuyUnit->GetPurpleBack(), 0);
    SetCapacity();
}

SlotMachine::~SlotMachine()
{
    mIcons.clear();
    mReels.clear();
    DropLayer(mSlotEffect);
    DropLayer(mMiddleFrame);
    DropLayer(mFrame);
    mBuyUnit.reset();
    mJars.clear();
}

void SlotMachine::AddReel(layer::Layer* parent, int colour)
{
    mReels.push_back(std::make_unique<ShuffleAnimator>(parent, mLayout.get(),
                                                       [this](ShuffleAnimator* reel) { OnReelStopped(reel); }));
    const base::ImageInfo* timeIcon = mLayout != nullptr ? mLayout->GetImageInfo(L"slot/icons/time_ico") : nullptr;
    const render::Image* frame = mFrame != nullptr ? mFrame->GetImage() : nullptr;
    const int frameX = mFrame != nullptr ? static_cast<int>(mFrame->GetPosition().x) : 0;
    const int startX = BackX(colour) - frameX + (timeIcon != nullptr ? timeIcon->rect.w / 2 : 0) + 2;
    const int startY = frame != nullptr ? static_cast<int>(frame->GetHeight()) / 2 : 0;
    mIcons.push_back(
        std::make_unique<SlotResultIcon>(mFrame, mLayout.get(), colour, startX, startY, [this] { OnIconArrived(); }));
}

void SlotMachine::OnFifthSlotBought()
{
    if (mReels.size() > mJars.size())
        return;
    AddReel(mBuyUnit->GetPurpleBack(), 0);
}

// ---------------------------------------------------------------------------------------------
// Filling and spinning

void SlotMachine::AddChips(int colour, unsigned n)
{
    const auto jar = std::find_if(mJars.begin(), mJars.end(),
                                  [colour](const std::unique_ptr<ColourJar>& j) { return j->GetColour() == colour; });
    if (jar == mJars.end())
    {
        OB_LOG(L"The slot machine has no jar of colour %d\n", colour);
        return;
    }
    (*jar)->Add(n);
    if (!AreJarsFull())
        return;
    if (mReady)
        Spin();
    else
        mSpinPending = true;
}

void SlotMachine::Spin()
{
    mBuyUnit->SetEnabled(false);
    mReady = false;
    mSpinPending = false;
    mCounter = 0;
    const base::RandomRange range(kLowestValue, kHighestValue);
    for (int& value : mValues)
        value = range.Next();
    const std::vector<int> kinds = ResultKinds();
    for (std::size_t i = 0; i < mIcons.size(); ++i)
        mIcons[i]->Prepare(kinds[i]);
    for (std::size_t i = 0; i < mReels.size(); ++i)
    {
        mReels[i]->Layout(static_cast<unsigned>(mValues[i]));
        mReels[i]->StartSpin();
    }
    SoundEffects::Instance()->PlayAsIs(L"shuffle_start");
    ShowJars(false);
    if (mMiddleFrame != nullptr)
    {
        mMiddleFrame->SetVisible(true);
        mMiddleFrame->SetAlpha(1.0f);
    }
    mMiddleFading = false;
    SetCapacity();
}

void SlotMachine::OnReelStopped(ShuffleAnimator* /*reel*/)
{
    ++mCounter;
    SoundEffects::Instance()->PlayAsIs(L"shuffle_end");
    if (mCounter < static_cast<int>(mReels.size()))
        return;
    mCounter = 0;
    mMiddleFading = true;
    mMiddleFade = 0.0f;
    SetEffectState(mSlotEffect, render::ParticleEmitter::STATE_PLAYING);
    for (const std::unique_ptr<ShuffleAnimator>& reel : mReels)
        reel->StartFadeOut();
    for (const std::unique_ptr<SlotResultIcon>& icon : mIcons)
        icon->StartScale();
    ShowJars(true);
}

void SlotMachine::OnIconArrived()
{
    if (++mCounter != 1)
        return;
    ShowJars(true);
    if (mMiddleFrame != nullptr)
        mMiddleFrame->SetVisible(false);
    for (const std::unique_ptr<ShuffleAnimator>& reel : mReels)
        reel->EndSpin();
    for (const std::unique_ptr<SlotResultIcon>& icon : mIcons)
        icon->Finish();
    if (mListener != nullptr)
        mListener->OnShuffle(ResultKinds());
    SetEffectState(mSlotEffect, render::ParticleEmitter::STATE_INTERRUPTED);
    mBuyUnit->SetEnabled(true);
    mReady = true;
}

std::vector<int> SlotMachine::ResultKinds() const
{
    std::vector<int> kinds;
    for (std::size_t i = 0; i < mReels.size() && i < mValues.size(); ++i)
        kinds.push_back(mValues[i] & 3);
    return kinds;
}

// ---------------------------------------------------------------------------------------------
// Per frame

void SlotMachine::Update(float dt)
{
    for (const std::unique_ptr<ShuffleAnimator>& reel : mReels)
        reel->Update(dt);
    for (const std::unique_ptr<SlotResultIcon>& icon : mIcons)
        icon->Update(dt);
    if (render::ParticleEmitter* effect = EmitterOf(mSlotEffect))
        effect->Update(dt);
    mBuyUnit->Update(dt);
    if (mMiddleFading && mMiddleFrame != nullptr)
    {
        mMiddleFade = std::min(mMiddleFade + dt, kMiddleFadeTime);
        mMiddleFrame->SetAlpha(1.0f - 2.0f * mMiddleFade);
        mMiddleFading = mMiddleFade < kMiddleFadeTime;
    }
    if (mReady && mSpinPending)
    {
        mSpinPending = false;
        if (AreJarsFull())
            Spin();
    }
}

// ---------------------------------------------------------------------------------------------
// Private helpers

void SlotMachine::SetCapacity()
{
    const GameConfig* config = GameConfig::Current();
    const GameProfile* profile = GameProfile::Current();
    int capacity = 0;
    if (config != nullptr)
        capacity =
            config->GetUpgrades().GetSlotCapacity(profile != nullptr ? profile->GetUpgradeLevel(kSlotUpgrade) : 0);
    if (capacity < 1)
    {
        // An empty jar would be full at once and spin on every chip.
        OB_LOG(L"The slot machine's jar capacity %d is not positive; the jars hold 1 chip\n", capacity);
        capacity = 1;
    }
    mCapacity = static_cast<unsigned>(capacity);
    for (const std::unique_ptr<ColourJar>& jar : mJars)
        jar->SetCapacity(mCapacity);
}

bool SlotMachine::AreJarsFull() const
{
    return std::all_of(mJars.begin(), mJars.end(), [](const std::unique_ptr<ColourJar>& jar) { return jar->IsFull(); });
}

void SlotMachine::ShowJars(bool show)
{
    for (const std::unique_ptr<ColourJar>& jar : mJars)
        jar->ShowFill(show);
}

int SlotMachine::BackX(int colour) const
{
    static const wchar_t* const backs[] = {L"slot/colors/purple/purple_back", L"slot/colors/red/red_back",
                                           L"slot/colors/blue/blue_back", L"slot/colors/green/green_back",
                                           L"slot/colors/yellow/yellow_back"};
    const base::ImageInfo* back =
        mLayout != nullptr && colour >= 0 && colour <= 4 ? mLayout->GetImageInfo(backs[colour]) : nullptr;
    return back != nullptr ? back->rect.x : 0;
}
