#include "Game/Match3/Panels/TimeLine.h"

#include "Core/Base/ImageInfo.h"
#include "Core/Base/LogSite.h"
#include "Core/Base/WFormat.h"
#include "Core/File/ImageContainer.h"
#include "Core/Layer/ImageLayer.h"
#include "Core/Layer/LayerDrawScope.h"
#include "Core/Layer/ParticlesLayer.h"
#include "Core/Layer/TextLayer.h"
#include "Core/Math/StepTowards.h"
#include "Core/Render/BlendMode.h"
#include "Core/Render/Graphics.h"
#include "Core/Render/Image.h"
#include "Core/Render/ParticleEmitter.h"
#include "Core/Render/Render.h"
#include "Framework/GuiDefaults.h"
#include "Framework/LayoutLayers.h"
#include "Game/Match3/Common/DropLayer.h"
#include "Game/Match3/Common/GameFont.h"
#include "Game/Match3/Effects/ParticlesController.h"
#include "Game/Match3/Panels/TimeLineListener.h"

#include <algorithm>
#include <cmath>

namespace
{

constexpr float kMarkerSpeed = 100.0f;  ///< pixels a second
constexpr float kEmitterSpeed = 200.0f; ///< pixels a second
constexpr float kWarningPulse = 10.0f;  ///< radians a second
constexpr int kLooping = 1;

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction and destruction

TimeLine::TimeLine() : mEffectLayer(this)
{
    SetHitTestable(false);
}

TimeLine::~TimeLine()
{
    StopMarker();
    DropLayer(mFrame);
    DropLayer(mCounter);
    DropLayer(mMarker);
    layer::Layer::RemoveFromParent(&mEffectLayer);
    DropLayer(mBar);
}

// ---------------------------------------------------------------------------------------------
// Set-up

OBResultEnum TimeLine::InitTime(TimeLineListener* listener, file::ImageContainer* layout, float seconds)
{
    mListener = listener;
    mTimeMode = true;
    mRemainingSeconds = mTotalSeconds = std::max(seconds, 0.0f);
    if (const OBResultEnum built = Build(layout); built != OB_OK)
        return built;
    ShowSeconds();
    CentreCounterText();
    return OB_OK;
}

OBResultEnum TimeLine::InitMoves(TimeLineListener* listener, file::ImageContainer* layout, unsigned moves)
{
    mListener = listener;
    mTimeMode = false;
    mRemainingMoves = mTotalMoves = moves;
    if (const OBResultEnum built = Build(layout); built != OB_OK)
        return built;
    ShowMoves();
    CentreCounterText();
    return OB_OK;
}

OBResultEnum TimeLine::Build(file::ImageContainer* layout)
{
    mBar = gui::CreateImageLayer(layout, L"timer/timer_back", this).layer;
    if (mBar == nullptr)
        return OB_FAIL;
    render::Render* render = gui::GuiDefaults::GetRender();
    base::ImageInfo effectInfo;
    if (render == nullptr || render->CreateImage(L"timer/timer_effect", layout, mEffectImage, &effectInfo) != OB_OK)
    {
        OB_LOG(L"The time line's effect picture 'timer/timer_effect' cannot be made\n");
        return OB_FAIL;
    }
    mEffectLayer.SetPosition({static_cast<float>(effectInfo.rect.x), static_cast<float>(effectInfo.rect.y), 0.0f});
    AddChild(&mEffectLayer);
    mMarker = gui::CreateImageLayer(layout, L"timer/timer_count", this).layer;
    if (mMarker == nullptr)
        return OB_FAIL;
    mCounter = MakeCentredText(24);
    mMarker->AddChild(mCounter);
    CentreCounterText();
    mFrame = gui::CreateImageLayer(layout, L"frame/frame__up", this).layer;
    if (mFrame == nullptr)
        return OB_FAIL;
    SetMarkerFraction(1.0f);
    mMarkerY = mMarkerTargetY;
    mMarker->SetY(mMarkerY);
    return OB_OK;
}

// ---------------------------------------------------------------------------------------------
// Per frame

void TimeLine::Update(float dt)
{
    if (mBar == nullptr)
        return;
    if (mTimeMode && !mPaused)
    {
        if (math::StepTowards(mRemainingSeconds, dt, 0.0f))
        {
            InterruptMarker();
            if (!mTimeOutFired)
            {
                mTimeOutFired = true;
                if (mListener != nullptr)
                    mListener->OnTimeOut();
            }
        }
        if (!mWarning && mRemainingSeconds <= kWarningSeconds)
            StartWarning();
        if (mWarning)
        {
            mWarningPhase += kWarningPulse * dt;
            mCounter->SetTintAmount(0.5f + 0.5f * std::sin(mWarningPhase));
        }
        SetMarkerFraction(Fraction());
        ShowSeconds();
    }
    if (mMarkerY != mMarkerTargetY && math::StepTowards(mMarkerY, kMarkerSpeed * dt, mMarkerTargetY) && !mTimeMode)
        CentreCounterText();
    mMarker->SetY(mMarkerY);
    MoveEmitter(dt);
}

void TimeLine::MoveEmitter(float dt)
{
    render::ParticleEmitter* emitter = mMarkerEmitter != nullptr ? mMarkerEmitter->GetEmitter() : nullptr;
    if (emitter == nullptr)
        return;
    const float target = mEmitterDirection == 0.0f ? mMarkerY + MarkerHeight() : mBar->GetPosition().y + BarHeight();
    const math::Vector2 position = emitter->GetPosition();
    float y = position.y;
    if (math::StepTowards(y, kEmitterSpeed * dt, target))
        mEmitterDirection = mEmitterDirection == 0.0f ? 1.0f : 0.0f;
    emitter->SetPosition(position.x, y, 1);
}

// ---------------------------------------------------------------------------------------------
// Moves and time

void TimeLine::UseMove()
{
    if (mTimeMode || mRemainingMoves == 0)
        return;
    --mRemainingMoves;
    if (mRemainingMoves == 0)
        InterruptMarker();
    SetMarkerFraction(Fraction());
    ShowMoves();
}

void TimeLine::AddMoves(unsigned n)
{
    if (mTimeMode)
        return;
    mRemainingMoves += n;
    mTotalMoves = std::max(mTotalMoves, mRemainingMoves);
    SetMarkerFraction(Fraction());
    ShowMoves();
    CentreCounterText();
    StartMarker();
}

void TimeLine::SetRemainingMoves(unsigned moves)
{
    mRemainingMoves = moves;
    SetMarkerFraction(Fraction());
    ShowMoves();
}

void TimeLine::AddTime(float seconds)
{
    if (!mTimeMode)
        return;
    mTimeOutFired = false;
    mRemainingSeconds += std::max(seconds, 0.0f);
    mTotalSeconds = std::max(mTotalSeconds, mRemainingSeconds);
    if (mWarning && mRemainingSeconds > kWarningSeconds)
    {
        mWarning = false;
        if (mCounter != nullptr)
        {
            mCounter->SetTintAmount(0.0f);
            mCounter->SetTinted(false);
        }
    }
    SetMarkerFraction(Fraction());
    ShowSeconds();
    StartMarker();
}

float TimeLine::Fraction() const
{
    if (mTimeMode)
        return mTotalSeconds > 0.0f ? mRemainingSeconds / mTotalSeconds : 0.0f;
    return mTotalMoves > 0 ? static_cast<float>(mRemainingMoves) / static_cast<float>(mTotalMoves) : 0.0f;
}

void TimeLine::SetMarkerFraction(float f)
{
    if (mBar == nullptr || mMarker == nullptr)
        return;
    mMarkerTargetY = mBar->GetPosition().y + (BarHeight() - MarkerHeight()) * (1.0f - f);
}

// ---------------------------------------------------------------------------------------------
// Counter

void TimeLine::ShowSeconds()
{
    if (mCounter != nullptr)
        mCounter->SetText(base::WFormat(L"%d").Arg(static_cast<int>(mRemainingSeconds)).GetResult());
}

void TimeLine::ShowMoves()
{
    if (mCounter != nullptr)
        mCounter->SetText(base::WFormat(L"%d").Arg(static_cast<int>(mRemainingMoves)).GetResult());
}

void TimeLine::CentreCounterText()
{
    if (mCounter == nullptr || mMarker->GetImage() == nullptr)
        return;
    const render::Image* image = mMarker->GetImage();
    mCounter->SetPosition(
        {static_cast<float>(image->GetWidth() / 2), static_cast<float>(image->GetHeight() / 2) - 1.0f, 0.0f});
    mCounter->SnapToPixels();
}

void TimeLine::StartWarning()
{
    mWarning = true;
    mCounter->SetTinted(true);
    mCounter->SetColor({1.0f, 0.0f, 0.0f, 1.0f});
    mCounter->SetTintAmount(0.0f);
}

// ---------------------------------------------------------------------------------------------
// Marker effect

void TimeLine::StartMarker()
{
    if (mMarkerEmitter != nullptr || mListener == nullptr || mBar == nullptr)
        return;
    ParticlesController* overlay = mListener->GetOverlayEffects();
    if (overlay == nullptr)
        return;
    const math::Vector2 at{
        mBar->GetPosition().x + (mBar->GetImage() != nullptr ? mBar->GetImage()->GetWidth() : 0) / 2.0f, mMarkerY};
    if (overlay->Spawn("scroll_t1", at, &mMarkerEmitter) != OB_OK || mMarkerEmitter == nullptr)
    {
        mMarkerEmitter = nullptr;
        return;
    }
    mMarkerEmitter->GetEmitter()->SetLoopMode(kLooping);
}

void TimeLine::StopMarker()
{
    if (mMarkerEmitter == nullptr)
        return;
    mMarkerEmitter->GetEmitter()->SetLoopMode(kLooping);
    InterruptMarker();
}

void TimeLine::InterruptMarker()
{
    if (mMarkerEmitter == nullptr)
        return;
    mMarkerEmitter->GetEmitter()->SetState(render::ParticleEmitter::STATE_INTERRUPTED);
    mMarkerEmitter = nullptr;
}

math::Vector3 TimeLine::GetCounterCentre() const
{
    if (mMarker == nullptr || mMarker->GetImage() == nullptr)
        return {};
    const math::Vector3& at = mMarker->GetPosition();
    return {at.x + mMarker->GetImage()->GetWidth() / 2.0f, at.y + mMarker->GetImage()->GetHeight() / 2.0f, 0.0f};
}

float TimeLine::BarHeight() const
{
    return mBar->GetImage() != nullptr ? static_cast<float>(mBar->GetImage()->GetHeight()) : 0.0f;
}

float TimeLine::MarkerHeight() const
{
    return mMarker->GetImage() != nullptr ? static_cast<float>(mMarker->GetImage()->GetHeight()) : 0.0f;
}

// ---------------------------------------------------------------------------------------------
// Effect layer

OBResultEnum TimeLine::EffectLayer::DrawSelf(render::Graphics* graphics)
{
    render::Image* image = mOwner->mEffectImage.get();
    if (image == nullptr || graphics == nullptr || mOwner->mBar == nullptr)
        return OB_OK;
    const float h = static_cast<float>(image->GetHeight());
    float c = mOwner->mMarkerY - mOwner->mBar->GetPosition().y - mOwner->MarkerHeight() / 2.0f;
    float visible = h - c;
    if (visible > h)
    {
        c = 0.0f;
        visible = h;
    }
    visible = std::clamp(visible, 0.0f, h);
    if (visible <= 0.0f)
        return OB_OK;
    const layer::LayerDrawScope scope(*graphics, *this, IsAdditive() ? render::BLEND_ADDITIVE : render::BLEND_ALPHA);
    graphics->DrawImageRect(image, 0.0f, h - visible, static_cast<float>(image->GetWidth()), visible)
        .Translate(0.0f, c);
    return OB_OK;
}
