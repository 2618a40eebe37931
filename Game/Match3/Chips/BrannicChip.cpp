#include "Game/Match3/Chips/BrannicChip.h"

#include "Core/Layer/ImageLayer.h"
#include "Core/Layer/ParticlesLayer.h"
#include "Core/Math/StepTowards.h"
#include "Core/Render/ParticleEmitter.h"
#include "Game/Match3/Chips/BoardServices.h"
#include "Game/Match3/Chips/ChipLooks.h"
#include "Game/Match3/Chips/GameFieldListener.h"
#include "Game/Match3/Common/Easing.h"
#include "Game/Match3/Effects/ParticlesController.h"
#include "Game/Match3/Grid/Board.h"
#include "Game/Match3/Grid/Cell.h"

#include <algorithm>
#include <utility>

namespace
{

/// The trail effects of colours 1..4: slow, then fast.
constexpr const char* kTrails[4][2] = {
    {"red_t", "red_t_fast"}, {"blue_t", "blue_t_fast"}, {"green_t", "green_t_fast"}, {"yellow_t", "yellow_t_fast"}};

constexpr float kPopInTime = 0.2f;
constexpr float kShrinkTime = 0.4f;
constexpr float kHideShowTime = 0.4f;
constexpr float kBounceTime = 0.17f;
constexpr float kPushTime = 0.2f;
constexpr float kPushHold = 0.2f;

/// position as a 2D point.
math::Vector2 Flat(const math::Vector3& position)
{
    return {position.x, position.y};
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction and destruction

BrannicChip::BrannicChip() : Chip(kWildcardKind), mWobble(1.0f, 40.0f, 100.0f, 0.3f), mSway(2.0f, 10.0f, 0.3f)
{
}

BrannicChip::~BrannicChip()
{
    StopSparkle();
}

// ---------------------------------------------------------------------------------------------
// Colour and picture

void BrannicChip::Init(BoardServices* board, render::Image* image, const math::Vector3& offset, int colour)
{
    mBoard = board;
    SetKind(colour + kColourKindOffset);
    mColour = colour;
    mBonus = false;
    InitImage(image, offset);
}

void BrannicChip::InitImage(render::Image* image, const math::Vector3& offset)
{
    mImageLayer = MakePicture(image, offset);
    mImageOffset = offset;
    mLayer.AddChild(mImageLayer.Get());
}

math::Vector3 BrannicChip::GetPosition() const
{
    return mLayer.GetPosition();
}

// ---------------------------------------------------------------------------------------------
// Selection and bonus previews

void BrannicChip::ToggleSelected()
{
    const bool wasSelected = IsSelected();
    mWobble.SetActive(!wasSelected);
    mSway.SetActive(wasSelected && !mAttractors.empty());
}

void BrannicChip::ClearSelected()
{
    mWobble.SetActive(false);
    mSway.SetActive(!mAttractors.empty());
}

void BrannicChip::ShowBonusArea(const match3::CellCoord& cell)
{
    if (mBonus && mBoard != nullptr)
        mBoard->MarkBonusArea(mBonusKind, cell, true, mTargets);
}

void BrannicChip::HideBonusArea()
{
    if (mTargets.IsEmpty())
        return;
    if (mBoard != nullptr)
        mBoard->UnmarkBonusArea(mTargets);
    mTargets.Clear();
}

void BrannicChip::ReleaseBonusArea()
{
    if (mBoard != nullptr)
        mBoard->UnmarkBonusArea(mTargets);
}

const BonusTargetList* BrannicChip::FireBonus(const match3::CellCoord& cell)
{
    if (!mBonus)
        return nullptr;
    if (mTargets.IsEmpty() && mBoard != nullptr)
        mBoard->MarkBonusArea(mBonusKind, cell, false, mTargets);
    mBonus = false;
    return &mTargets;
}

void BrannicChip::AddAttractor(const math::Vector3& home, match3::Cell* bonusCell)
{
    mHome = home;
    mAttractors.push_back(bonusCell);
    UpdateAttraction();
}

void BrannicChip::RemoveAttractor(match3::Cell* bonusCell)
{
    if (!mAttractors.empty() && mAttractors.back() == bonusCell)
    {
        mAttractors.pop_back();
    }
    else
    {
        const auto found = std::find(mAttractors.begin(), mAttractors.end(), bonusCell);
        if (found != mAttractors.end())
            mAttractors.erase(found);
    }
    UpdateAttraction();
}

void BrannicChip::UpdateAttraction()
{
    if (!mAttractors.empty())
    {
        math::Vector3 direction;
        float distance = 0.0f;
        for (const match3::Cell* cell : mAttractors)
        {
            math::Vector3 towards = cell->centre - mHome;
            const float length = towards.Length();
            towards = length != 0.0f ? towards * (1.0f / length) : math::Vector3();
            direction += towards;
            distance += length;
        }
        const float count = static_cast<float>(mAttractors.size());
        direction *= 1.0f / count;
        direction.Normalize();
        mSway.SetDirection(direction);
        mSway.SetPhase(distance / count / 200.0f);
    }
    mSway.SetActive(!IsSelected() && !mAttractors.empty());
}

// ---------------------------------------------------------------------------------------------
// Animations started from outside

void BrannicChip::PopIn(float delay)
{
    mPopInActive = true;
    mPopInDelay = delay;
    mPopInProgress = 0.0f;
}

void BrannicChip::Hide()
{
    mHideActive = true;
    mHideProgress = 0.0f;
}

void BrannicChip::Recolour(render::Image* image, const math::Vector3& offset, int colour)
{
    if (mBonus)
        StopSparkle();
    if (mImageLayer != nullptr)
        mImageLayer->SetImage(image, false);
    mImageOffset = offset;
    mBonus = false;
    SetKind(colour + kColourKindOffset);
    mColour = colour;
    mShowActive = true;
    mShowProgress = 0.0f;
}

void BrannicChip::BeginBonusTransform(render::Image* image, const math::Vector3& offset, int kind)
{
    mTurningIntoBonus = true;
    mSwapConfirmed = false;
    mPendingBonusKind = kind;
    mPendingImageLayer = MakePicture(image, offset);
    mPendingImageLayer->SetAlpha(0.0f);
    mLayer.AddChild(mPendingImageLayer.Get());
}

void BrannicChip::ClearBonusTransform()
{
    mBecomingBonus = false;
    mTurningIntoBonus = false;
    mSwapConfirmed = false;
}

void BrannicChip::MarkForRemoval()
{
    if (!mBecomingBonus)
    {
        mRemoving = true;
        return;
    }
    if (mSwapConfirmed)
        return;
    mSwapConfirmed = true;
    mRemoving = true;
}

void BrannicChip::FallTo(const math::Vector3& target, float delay)
{
    if (!mFalling)
    {
        mFallDelay = delay;
        mFallSpeed = 0.0f;
    }
    else
    {
        mFallDelay = std::min(mFallDelay, delay);
    }
    mFallTarget = target;
    mFalling = true;
}

void BrannicChip::StartBounce()
{
    mBounceActive = true;
    mBounceRising = true;
    mBounceProgress = 0.0f;
}

void BrannicChip::Push(const math::Vector3& offset)
{
    mPushActive = true;
    mPushOutward = true;
    mPushOffset = offset;
    mPushProgress = 0.0f;
    mPushHold = kPushHold;
}

void BrannicChip::PlayTrail(float delay, bool fast)
{
    if (delay == 0.0f)
    {
        SpawnTrail(fast);
        return;
    }
    mTrailPending = true;
    mTrailDelay = delay;
}

void BrannicChip::SpawnTrail(bool fast)
{
    if (mBonus || mColour < 1 || mColour > 4)
        return;
    if (ParticlesController* effects = OverlayEffects())
        effects->SpawnNamed(kTrails[mColour - 1][fast ? 1 : 0], Flat(GetPosition()), nullptr);
}

void BrannicChip::StopSparkle()
{
    if (mSparkle == nullptr)
        return;
    if (render::ParticleEmitter* emitter = mSparkle->GetEmitter())
    {
        emitter->SetLoopMode(0);
        emitter->SetState(render::ParticleEmitter::STATE_INTERRUPTED);
    }
    mSparkle = nullptr;
}

bool BrannicChip::IsShrunkOut() const
{
    return mRemoving && mShrinkProgress == 1.0f && !mTurningIntoBonus && !mSwapConfirmed;
}

// ---------------------------------------------------------------------------------------------
// Update

OBResultEnum BrannicChip::Update(float dt)
{
    mWobble.Update(dt);
    mSway.Update(dt);
    math::StepTowards(mFallHold, dt, 0.0f);
    const float bounce = UpdateBounce(dt);
    const math::Vector3 push = UpdatePush(dt);
    if (mImageLayer != nullptr)
    {
        mImageLayer->SetPosition(mImageOffset + math::Vector3(mWobble.GetX(), mWobble.GetY(), 0.0f) +
                                 mSway.GetOffset() + math::Vector3(0.0f, bounce, 0.0f) + push);
    }
    UpdatePopIn(dt);
    UpdateShrink(dt);
    UpdateHideShow(dt);
    if (mSparkle != nullptr && mSparkle->GetEmitter() != nullptr)
        mSparkle->GetEmitter()->SetPosition(GetPosition().x, GetPosition().y, 0);
    UpdateDelayedTrail(dt);
    return OB_OK;
}

float BrannicChip::UpdateBounce(float dt)
{
    if (!mBounceActive)
        return 0.0f;
    float value = 0.0f;
    if (mBounceRising)
    {
        if (math::StepTowards(mBounceProgress, dt / kBounceTime, 1.0f))
            mBounceRising = false;
        value = EaseOutSine(mBounceProgress);
    }
    else
    {
        if (math::StepTowards(mBounceProgress, dt / kBounceTime, 0.0f))
            mBounceActive = false;
        value = EaseInOutSine(mBounceProgress);
    }
    const float pitch = mBoard != nullptr ? mBoard->GetGrid().GetPitch().y : 0.0f;
    return value * 0.1f * pitch;
}

math::Vector3 BrannicChip::UpdatePush(float dt)
{
    if (!mPushActive)
        return {};
    float value = 0.0f;
    if (mPushOutward)
    {
        math::StepTowards(mPushProgress, dt / kPushTime, 1.0f);
        if (mPushProgress == 1.0f)
        {
            math::StepTowards(mPushHold, dt, 0.0f);
            if (mPushHold == 0.0f)
                mPushOutward = false;
        }
        value = EaseOutSine(mPushProgress);
    }
    else
    {
        if (math::StepTowards(mPushProgress, 2.0f * dt, 0.0f))
            mPushActive = false;
        value = EaseInOutSine(mPushProgress);
    }
    return mPushOffset * value;
}

void BrannicChip::UpdatePopIn(float dt)
{
    if (!mPopInActive)
        return;
    math::StepTowards(mPopInDelay, dt, 0.0f);
    if (mPopInDelay == 0.0f && math::StepTowards(mPopInProgress, dt / kPopInTime, 1.0f))
    {
        mPopInActive = false;
        if (!mBonus)
            SpawnTrail(true);
    }
    SetLook(ChipLooks::At(ChipLooks::kPopIn, mPopInProgress));
}

void BrannicChip::UpdateShrink(float dt)
{
    float target = 0.0f;
    if (mRemoving)
        target = 1.0f;
    else if (!(mTurningIntoBonus && mSwapConfirmed))
        return;
    if (math::StepTowards(mShrinkProgress, dt / kShrinkTime, target) && mTurningIntoBonus)
    {
        if (mRemoving)
            CompleteSwap();
        else
            mTurningIntoBonus = false;
    }
    SetLook(ChipLooks::At(ChipLooks::kShrinkOut, mShrinkProgress));
}

void BrannicChip::CompleteSwap()
{
    if (mPendingImageLayer != nullptr)
    {
        mImageLayer = std::move(mPendingImageLayer);
        mImageOffset = mImageLayer->GetPosition();
        mImageLayer->SetAlpha(1.0f);
    }
    mBonus = true;
    mColour = 0;
    SetKind(kWildcardKind);
    mBonusKind = mPendingBonusKind;
    mRemoving = false;
    if (mSparkle != nullptr)
        return;
    ParticlesController* effects = OverlayEffects();
    if (effects == nullptr || effects->SpawnNamed("bonus_sp", Flat(GetPosition()), &mSparkle) != OB_OK)
        return;
    if (render::ParticleEmitter* emitter = mSparkle->GetEmitter())
    {
        emitter->SetPosition(GetPosition().x, GetPosition().y, 1);
        emitter->SetLoopMode(1);
        emitter->SetState(render::ParticleEmitter::STATE_PLAYING);
    }
}

void BrannicChip::UpdateHideShow(float dt)
{
    if (mHideActive)
    {
        if (math::StepTowards(mHideProgress, dt / kHideShowTime, 1.0f))
            mHideActive = false;
        SetLook(ChipLooks::At(ChipLooks::kHide, mHideProgress));
        return;
    }
    if (!mShowActive)
        return;
    if (math::StepTowards(mShowProgress, dt / kHideShowTime, 1.0f))
    {
        mShowActive = false;
        if (!mBonus)
            SpawnTrail(true);
    }
    SetLook(ChipLooks::At(ChipLooks::kShow, mShowProgress));
}

void BrannicChip::UpdateDelayedTrail(float dt)
{
    if (!mTrailPending)
        return;
    math::StepTowards(mTrailDelay, dt, 0.0f);
    if (mTrailDelay != 0.0f)
        return;
    mTrailPending = false;
    if (!mBonus)
        SpawnTrail(true);
}

// ---------------------------------------------------------------------------------------------
// Private helpers

ParticlesController* BrannicChip::OverlayEffects() const
{
    GameFieldListener* field = mBoard != nullptr ? mBoard->GetField() : nullptr;
    return field != nullptr ? field->GetOverlayEffects() : nullptr;
}

void BrannicChip::SetLook(const ChipLooks::Look& look)
{
    mLayer.SetScale({look.scale, look.scale, 1.0f});
    mLayer.SetAlpha(look.alpha);
}

LayerHolder<layer::ImageLayer> BrannicChip::MakePicture(render::Image* image, const math::Vector3& offset)
{
    LayerHolder<layer::ImageLayer> picture = LayerHolder<layer::ImageLayer>::Make();
    picture->SetImage(image, false);
    picture->SetPosition(offset);
    return picture;
}
