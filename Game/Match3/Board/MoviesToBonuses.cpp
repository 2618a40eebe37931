#include "Game/Match3/Board/MoviesToBonuses.h"

#include "Core/Base/LogSite.h"
#include "Core/Layer/ParticlesLayer.h"
#include "Core/Math/StepTowards.h"
#include "Core/Render/ParticleEmitter.h"
#include "Game/Match3/Board/BrannicBoard.h"
#include "Game/Match3/Chips/BrannicChip.h"
#include "Game/Match3/Chips/GameFieldListener.h"
#include "Game/Match3/Common/NextRandom.h"
#include "Game/Match3/Effects/ParticlesController.h"

#include <cmath>

namespace
{

/// Seconds between two launches.
constexpr float kLaunchInterval = 0.3f;
/// Pixels a second along the straight distance.
constexpr float kSpeed = 500.0f;
/// How far above the counter the curve's first control point lies.
constexpr float kRise = 100.0f;

/// The point at t of the cubic Bezier curve p.
math::Vector2 Bezier(const math::Vector2* p, float t)
{
    const float u = 1.0f - t;
    const float a = u * u * u;
    const float b = 3.0f * t * u * u;
    const float c = 3.0f * t * t * u;
    const float d = t * t * t;
    return {a * p[0].x + b * p[1].x + c * p[2].x + d * p[3].x, a * p[0].y + b * p[1].y + c * p[2].y + d * p[3].y};
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Start

OBResultEnum MoviesToBonuses::Start(GameFieldListener* field, unsigned count)
{
    mField = field;
    mFlights.clear();
    mLaunched = 0;
    mLaunchTimer = 0.0f;
    mAllLanded = false;
    mDone = true;
    if (count == 0)
        return OB_OK;
    BrannicBoard* board = field != nullptr ? field->GetBoard() : nullptr;
    if (board == nullptr)
    {
        OB_LOG(L"Leftover moves cannot become bonuses without a board\n");
        return OB_FAIL;
    }
    std::vector<match3::CellCoord> candidates;
    for (int col = 0; col < static_cast<int>(board->GetCols()); ++col)
    {
        for (int row = 0; row < static_cast<int>(board->GetRows()); ++row)
        {
            const BrannicChip* chip = board->GetChipAt({col, row});
            if (chip != nullptr && !chip->IsBonus())
                candidates.push_back({col, row});
        }
    }
    if (count > candidates.size())
    {
        OB_LOG(L"%d leftover moves but %d colour chips: %d moves become no bonus\n", static_cast<int>(count),
               static_cast<int>(candidates.size()), static_cast<int>(count - candidates.size()));
        count = static_cast<unsigned>(candidates.size());
    }
    for (unsigned k = 0; k < count; ++k)
    {
        const std::size_t index = NextRandom() % candidates.size();
        Flight flight;
        flight.target = candidates[index];
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(index));
        const math::Vector3 centre = board->GetCellCentre(flight.target);
        flight.points[2] = {centre.x, centre.y};
        flight.points[3] = flight.points[2];
        mFlights.push_back(flight);
    }
    mDone = mFlights.empty();
    return OB_OK;
}

// ---------------------------------------------------------------------------------------------
// Update

void MoviesToBonuses::Update(float dt)
{
    if (mDone)
        return;
    if (mAllLanded)
    {
        if (IsSwapRunning())
            return;
        mDone = true;
        if (BrannicBoard* board = mField->GetBoard())
            board->ClearBonusTransforms();
        return;
    }
    if (mLaunched < mFlights.size())
    {
        math::StepTowards(mLaunchTimer, dt, 0.0f);
        if (mLaunchTimer == 0.0f)
        {
            mLaunchTimer = kLaunchInterval;
            Launch(mFlights[mLaunched++]);
        }
    }
    bool landed = mLaunched == mFlights.size();
    for (unsigned i = 0; i < mLaunched; ++i)
    {
        Fly(mFlights[i], dt);
        landed = landed && mFlights[i].landed;
    }
    mAllLanded = landed;
}

void MoviesToBonuses::Stop()
{
    for (Flight& flight : mFlights)
        LetMeteorDie(flight);
    mFlights.clear();
    mLaunched = 0;
    mDone = true;
}

void MoviesToBonuses::Launch(Flight& flight)
{
    const math::Vector3 counter = mField->GetMoveCounterCentre();
    flight.points[0] = {counter.x, counter.y};
    flight.points[1] = {counter.x, counter.y - kRise};
    const float dx = flight.points[3].x - flight.points[0].x;
    const float dy = flight.points[3].y - flight.points[0].y;
    flight.length = std::sqrt(dx * dx + dy * dy);
    if (ParticlesController* effects = mField->GetOverlayEffects())
    {
        if (effects->SpawnNamed("meteor", flight.points[0], &flight.meteor) == OB_OK)
            flight.meteor->GetEmitter()->SetLoopMode(1);
        effects->SpawnNamed("blow_01", flight.points[0], nullptr);
    }
    mField->UseMove();
}

void MoviesToBonuses::Fly(Flight& flight, float dt)
{
    if (flight.landed)
        return;
    const float step = flight.length > 0.0f ? kSpeed * dt / flight.length : 1.0f;
    math::StepTowards(flight.t, step, 1.0f);
    const math::Vector2 at = Bezier(flight.points, flight.t);
    if (flight.meteor != nullptr)
        flight.meteor->GetEmitter()->SetPosition(at.x, at.y, 0);
    if (flight.t < 1.0f)
        return;
    mField->PlaceRandomBonus(flight.target);
    flight.landed = true;
    LetMeteorDie(flight);
}

void MoviesToBonuses::LetMeteorDie(Flight& flight)
{
    if (flight.meteor != nullptr)
        flight.meteor->GetEmitter()->SetLoopMode(0);
    flight.meteor = nullptr;
}

bool MoviesToBonuses::IsSwapRunning() const
{
    BrannicBoard* board = mField->GetBoard();
    if (board == nullptr)
        return false;
    for (const auto& chip : board->GetChips())
    {
        if (static_cast<const BrannicChip*>(chip.get())->IsTurningIntoBonus())
            return true;
    }
    return false;
}
