#include "Game/Match3/Bonuses/BonusExecution.h"

#include "Core/Base/Format.h"
#include "Core/Layer/ParticlesLayer.h"
#include "Core/Layer/SceneLWLayer.h"
#include "Core/Math/Random.h"
#include "Core/Math/StepTowards.h"
#include "Core/Render/ParticleEmitter.h"
#include "Core/Sound/SoundEffects.h"
#include "Game/Match3/Bonuses/BonusExecutionListener.h"
#include "Game/Match3/Chips/BoardServices.h"
#include "Game/Match3/Chips/GameFieldListener.h"
#include "Game/Match3/Effects/MoviesController.h"
#include "Game/Match3/Effects/ParticlesController.h"
#include "Game/Match3/Grid/Board.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

using match3::CellCoord;

namespace
{

/// The longest lightning scene is "7_la": six cells.
constexpr int kLongestScene = 6;
/// Seconds a lightning link lasts after its first frame.
constexpr float kLightningTime = 1.0f;
/// Seconds between two lightning sounds at least.
constexpr float kLightningSoundInterval = 0.5f;
/// Part of the random 0.6..1 s a chained lightning's scene plays for.
constexpr float kChainSceneShare = 0.3f;

/// The distance in cells between a and b.
float Distance(const CellCoord& a, const CellCoord& b)
{
    const float dc = static_cast<float>(a.col - b.col);
    const float dr = static_cast<float>(a.row - b.row);
    return std::sqrt(dc * dc + dr * dr);
}

/// cells sorted into entries by their distance from origin, ascending.
std::vector<BonusExecution::DistanceEntry> ByDistance(const CellCoord& origin, const std::vector<CellCoord>& cells)
{
    std::map<float, std::vector<CellCoord>> sorted;
    for (const CellCoord& cell : cells)
        sorted[Distance(origin, cell)].push_back(cell);
    std::vector<BonusExecution::DistanceEntry> entries;
    for (auto& [distance, at] : sorted)
        entries.push_back({distance, std::move(at)});
    return entries;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Public operations

void BonusExecution::Setup(const BonusTargetList& list)
{
    mKind = list.kind;
    mLinks.clear();
    mNextLink = 0;
    mLinkTimer = 0.0f;
    mLinkDuration = 0.0f;
    mDone = false;
    for (const BonusTarget& area : list.areas)
    {
        BonusLink link;
        link.origin = area.origin;
        link.cells = ByDistance(area.origin, area.cells);
        link.pushes = ByDistance(area.origin, area.pushCells);
        link.reach = area.reach;
        link.left = area.left;
        link.right = area.right;
        link.up = area.up;
        link.down = area.down;
        mLinks.push_back(std::move(link));
    }
    if (mKind != BonusTargetList::kChainedBomb || mLinks.size() < 2)
        return;
    SpawnAt("meteor", math::Vector3(), &mMeteor);
    if (mMeteor == nullptr)
        return;
    render::ParticleEmitter* emitter = mMeteor->GetEmitter();
    const math::Vector3 start = CellCentre(mLinks.front().origin);
    emitter->SetRandomMode(1);
    emitter->SetLoopMode(1);
    emitter->SetPosition(start.x, start.y, 1);
}

void BonusExecution::Update(float dt)
{
    if (mDone)
        return;
    mDone = true;
    if (mNextLink < mLinks.size())
    {
        mDone = false;
        math::StepTowards(mLinkTimer, dt, 0.0f);
        if (mLinkTimer == 0.0f)
            StartLink();
        if (mMeteor != nullptr && mNextLink < mLinks.size())
        {
            // A link a zero distance away is reached at once.
            const float share = mLinkDuration > 0.0f ? 1.0f - mLinkTimer / mLinkDuration : 1.0f;
            const math::Vector3 at = mMeteorStart + mMeteorTravel * share;
            mMeteor->GetEmitter()->SetPosition(at.x, at.y, 0);
        }
    }
    const bool bomb = BonusTargetList::IsBombKind(mKind);
    for (BonusLink& link : mLinks)
    {
        if (!link.firing)
            continue;
        mDone = false;
        if (bomb)
            UpdateBombLink(link, dt);
        else
            UpdateLightningLink(link, dt);
    }
}

// ---------------------------------------------------------------------------------------------
// Links

void BonusExecution::StartLink()
{
    BonusLink& link = mLinks[mNextLink];
    if (BonusTargetList::IsBombKind(mKind))
    {
        SpawnAt(base::Format("blow_0%d").Arg(link.reach + 1).GetResult().c_str(), CellCentre(link.origin), nullptr);
        SoundEffects::Instance()->Play(mKind == BonusTargetList::kBomb ? L"game_bonus_bomb"
                                                                       : L"game_bonus_chained_bomb");
    }
    link.firing = true;
    ++mNextLink;
    if (mNextLink >= mLinks.size())
    {
        DropMeteor();
        return;
    }
    const BonusLink& next = mLinks[mNextLink];
    const float d = Distance(link.origin, next.origin);
    mLinkTimer = mLinkDuration = kCellTime * d;
    if (mKind == BonusTargetList::kChainedLightning)
        JoinLightning(link, next, d);
    if (mMeteor != nullptr)
    {
        mMeteorStart = CellCentre(link.origin);
        mMeteorTravel = CellCentre(next.origin) - mMeteorStart;
        mMeteor->GetEmitter()->SetPosition(mMeteorStart.x, mMeteorStart.y, 1);
    }
}

void BonusExecution::JoinLightning(const BonusLink& link, const BonusLink& next, float d)
{
    int cells = static_cast<int>(d + 0.5f);
    if (cells < 2)
        return;
    cells = std::min(cells, kLongestScene);
    mLinkTimer = mLinkDuration = math::RandomFloat(0.6f, 1.0f) * kChainSceneShare;
    const math::Vector3 from = CellCentre(link.origin);
    const math::Vector3 step = (CellCentre(next.origin) - from) * (1.0f / static_cast<float>(cells));
    PlayLightningScene(cells + 1, mLinkDuration, from, std::atan2(step.y, step.x), static_cast<float>(cells) / d);
    SoundEffects::Instance()->Play(L"game_bonus_chained_lightning");
}

void BonusExecution::UpdateBombLink(BonusLink& link, float dt)
{
    link.time += dt / kCellTime;
    if (link.nextCell < link.cells.size() && link.time >= link.cells[link.nextCell].distance)
    {
        for (const CellCoord& cell : link.cells[link.nextCell].cells)
            mExecutor->CollectAt(cell, true);
        ++link.nextCell;
    }
    if (link.nextPush < link.pushes.size())
    {
        if (link.time < link.pushes[link.nextPush].distance)
            return;
        // The blast reaching its first push ring also shakes the chips that came into its cells.
        if (link.nextPush == 0)
        {
            for (const DistanceEntry& entry : link.cells)
            {
                for (const CellCoord& cell : entry.cells)
                    mExecutor->PushChip(link.origin, cell);
            }
        }
        for (const CellCoord& cell : link.pushes[link.nextPush].cells)
            mExecutor->PushChip(link.origin, cell);
        ++link.nextPush;
        if (link.nextPush < link.pushes.size())
            return;
    }
    if (link.nextCell >= link.cells.size())
        link.firing = false;
}

void BonusExecution::UpdateLightningLink(BonusLink& link, float dt)
{
    if (link.time != 0.0f)
    {
        if (math::StepTowards(link.time, dt, 1.0f + kLightningTime))
            link.firing = false;
        return;
    }
    for (const DistanceEntry& entry : link.cells)
    {
        for (const CellCoord& cell : entry.cells)
            mExecutor->CollectAt(cell, false);
    }
    for (const DistanceEntry& entry : link.pushes)
    {
        for (const CellCoord& cell : entry.cells)
            mExecutor->PushChip(link.origin, cell);
    }
    if (mKind == BonusTargetList::kLightning)
    {
        // Arms right, down, left, up.
        const int arms[4] = {link.right, link.down, link.left, link.up};
        const math::Vector3 origin = CellCentre(link.origin);
        for (int arm = 0; arm < 4; ++arm)
        {
            if (arms[arm] <= 0)
                continue;
            const float angle = static_cast<float>(arm) * std::numbers::pi_v<float> / 2.0f;
            PlayLightningScene(std::min(arms[arm], kLongestScene) + 1, math::RandomFloat(0.6f, 1.0f), origin, angle,
                               1.0f);
        }
        SoundEffects::Instance()->PlayThrottled(L"game_bonus_lightning", kLightningSoundInterval);
    }
    else
    {
        SpawnAt("la_target2", CellCentre(link.origin), nullptr);
    }
    link.time = 1.0f;
}

// ---------------------------------------------------------------------------------------------
// Private helpers

void BonusExecution::PlayLightningScene(int number, float duration, const math::Vector3& position, float angle,
                                        float scaleX)
{
    MoviesController* movies = mBoard->GetField() != nullptr ? mBoard->GetField()->GetMovies() : nullptr;
    layer::SceneLWLayer* movie = nullptr;
    if (movies == nullptr || movies->Play(mBoard->GetLightningScene(number), duration, false, &movie) != OB_OK)
        return;
    movie->SetPosition(position);
    movie->SetRotation(angle);
    movie->SetScaleX(scaleX);
}

math::Vector3 BonusExecution::CellCentre(const CellCoord& cell) const
{
    return mBoard->GetGrid().GetCellCentre(cell);
}

void BonusExecution::SpawnAt(const char* name, const math::Vector3& position, layer::ParticlesLayer** out)
{
    if (out != nullptr)
        *out = nullptr;
    ParticlesController* effects = mBoard->GetField() != nullptr ? mBoard->GetField()->GetOverlayEffects() : nullptr;
    if (effects != nullptr)
        effects->SpawnNamed(name, {position.x, position.y}, out);
}

void BonusExecution::DropMeteor()
{
    if (mMeteor == nullptr)
        return;
    render::ParticleEmitter* emitter = mMeteor->GetEmitter();
    emitter->SetLoopMode(0);
    emitter->SetState(render::ParticleEmitter::STATE_INTERRUPTED);
    mMeteor = nullptr;
}
