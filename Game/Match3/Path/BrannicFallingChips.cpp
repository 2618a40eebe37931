#include "Game/Match3/Path/BrannicFallingChips.h"

#include "Core/Math/StepTowards.h"
#include "Core/Sound/SoundEffects.h"
#include "Game/Match3/Chips/BrannicChip.h"
#include "Game/Match3/Grid/Board.h"

namespace
{

constexpr float kTopSpeed = 1000.0f;
constexpr float kAcceleration = 1000.0f;
constexpr float kGap = 0.97f;
constexpr float kFadeSpan = 0.485f;

} // namespace

void BrannicFallingChips::Update(float dt)
{
    mLanded = true;
    if (mBoard == nullptr)
        return;
    const math::Vector3& pitch = mBoard->GetPitch();
    const math::Vector3& origin = mBoard->GetOrigin();
    const float top = origin.y - kFadeSpan * pitch.y;
    for (std::size_t i = chips.size(); i-- > 0;)
    {
        auto* chip = static_cast<BrannicChip*>(chips[i]);
        if (!chip->mFalling)
            continue;
        const auto* below = i + 1 < chips.size() ? static_cast<const BrannicChip*>(chips[i + 1]) : nullptr;
        const float start = chip->GetPosition().y;
        float y = start;
        bool blocked = false;
        if (below != nullptr && y > below->GetPosition().y - kGap * pitch.y)
        {
            y = below->GetPosition().y - kGap * pitch.y;
            blocked = true;
        }
        math::StepTowards(chip->mFallDelay, dt, 0.0f);
        if (chip->mFallDelay == 0.0f && !chip->IsPushedOut() && chip->mFallHold == 0.0f)
        {
            if (blocked)
            {
                chip->mFallSpeed = 0.0f;
            }
            else
            {
                math::StepTowards(chip->mFallSpeed, kAcceleration * dt, kTopSpeed);
                if (math::StepTowards(y, chip->mFallSpeed * dt, chip->mFallTarget.y))
                {
                    chip->mFalling = false;
                    chip->StartBounce();
                    PlayLandingSound(chip->GetColour());
                }
            }
        }
        if (y != start)
            chip->GetLayer().SetY(y);
        const float alpha = y <= top ? 0.0f : (y >= origin.y ? 1.0f : (y - top) / (origin.y - top));
        chip->GetLayer().SetAlpha(alpha);
        if (chip->mFalling)
            mLanded = false;
    }
}

void BrannicFallingChips::PlayLandingSound(int colour)
{
    static const wchar_t* const kSounds[] = {L"game_chip_fall_bonus", L"game_chip_fall_red", L"game_chip_fall_blue",
                                             L"game_chip_fall_green", L"game_chip_fall_yellow"};
    if (colour < 0 || colour > 4)
        return;
    SoundEffects::Instance()->PlayThrottled(kSounds[colour], 0.1f);
}
