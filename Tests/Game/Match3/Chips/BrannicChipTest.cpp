#include "Game/Match3/Chips/BrannicChip.h"
#include "Core/Layer/ImageLayer.h"
#include "Core/Layer/ParticlesLayer.h"
#include "Core/Math/StepTowards.h"
#include "Core/Render/ParticleEmitter.h"
#include "Game/Match3/Board/BrannicBoard.h"
#include "Game/Match3/Common/Easing.h"
#include "Tests/Game/Support/BoardFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

namespace
{

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kDt = 1.0f / 64.0f;

// The curves, written from their definitions.
float OutSine(float t)
{
    t = std::clamp(t, 0.0f, 1.0f);
    return std::sin(t * kPi / 2.0f);
}
float InOutSine(float t)
{
    t = std::clamp(t, 0.0f, 1.0f);
    return 0.5f - 0.5f * std::cos(t * kPi);
}
float InSine(float t)
{
    t = std::clamp(t, 0.0f, 1.0f);
    return 1.0f - std::cos(t * kPi / 2.0f);
}

/// What a chip shows at one moment: the scale and alpha of its layer, its picture's offset
/// from where it rests.
struct Look
{
    float scale = 1.0f;
    float alpha = 1.0f;
    math::Vector3 shift;
};

/// A chip animation: how it starts, and what the chip must show frame after frame (the model
/// steps its own timers with the engine's StepTowards and applies the curves' definitions).
struct CurveCase
{
    const char* what;
    std::function<void(BrannicBoard&, BrannicChip&, const match3::CellCoord&)> start;
    std::function<Look()> model;
    int frames;
};

/// Chips of the game's board (pitch 64, pictures 56 × 56 centred on the chip).
using BrannicChipTest = test::BoardFixture;

TEST_F(BrannicChipTest, AnimationsFollowTheirCurvesFrameByFrame)
{
    float p = 0.0f;
    float q = 0.0f;
    bool second = false;
    // clang-format off
    const CurveCase cases[] = {
        {"pop-in: 0.8 up to 1.2 in 0.14 s, settling to 1 in 0.06 s, opaque after 0.06 s",
         [](BrannicBoard&, BrannicChip& chip, const match3::CellCoord&) { chip.PopIn(0.0f); },
         [&]
         {
             math::StepTowards(p, kDt / 0.2f, 1.0f);
             const float scale = p < 0.7f ? 0.8f + 0.4f * InOutSine(p / 0.7f) : 1.2f - 0.2f * InSine((p - 0.7f) / 0.3f);
             return Look{scale, p < 0.3f ? p / 0.3f : 1.0f, {}};
         },
         16},
        {"shrink-out: down to 0.8, up to 1.5 and faded over 0.4 s",
         [](BrannicBoard&, BrannicChip& chip, const match3::CellCoord&) { chip.MarkForRemoval(); },
         [&]
         {
             math::StepTowards(p, kDt / 0.4f, 1.0f);
             const float scale = p < 0.2f ? 1.0f - 0.2f * InOutSine(p / 0.2f) : 0.8f + 0.7f * InSine((p - 0.2f) / 0.7f);
             return Look{scale, p > 0.7f ? 1.0f - (p - 0.7f) / 0.3f : 1.0f, {}};
         },
         28},
        {"swap into a bonus: the shrink-out, then backwards with the new picture",
         [](BrannicBoard& board, BrannicChip&, const match3::CellCoord& cell) { board.PlaceBonus(cell, 2, true); },
         [&]
         {
             if (!second && math::StepTowards(p, kDt / 0.4f, 1.0f))
                 second = true;
             else if (second)
                 math::StepTowards(p, kDt / 0.4f, 0.0f);
             const float scale = p < 0.2f ? 1.0f - 0.2f * InOutSine(p / 0.2f) : 0.8f + 0.7f * InSine((p - 0.2f) / 0.7f);
             return Look{scale, p > 0.7f ? 1.0f - (p - 0.7f) / 0.3f : 1.0f, {}};
         },
         56},
        {"hide: down to 0.8 and faded over 0.4 s",
         [](BrannicBoard&, BrannicChip& chip, const match3::CellCoord&) { chip.Hide(); },
         [&]
         {
             math::StepTowards(p, kDt / 0.4f, 1.0f);
             return Look{1.0f - 0.2f * InSine(p), p > 0.7f ? 1.0f - (p - 0.7f) / 0.3f : 1.0f, {}};
         },
         28},
        {"show: up from 0.8, opaque after 0.08 s",
         [](BrannicBoard& board, BrannicChip& chip, const match3::CellCoord&) { chip.Recolour(board.GetChipImage(2), board.GetChipOffset(2), 2); },
         [&]
         {
             math::StepTowards(p, kDt / 0.4f, 1.0f);
             return Look{0.8f + 0.2f * OutSine(p), p < 0.2f ? p / 0.2f : 1.0f, {}};
         },
         28},
        {"landing bounce: 0.1 pitch down over 0.17 s and back over 0.17 s",
         [](BrannicBoard&, BrannicChip& chip, const match3::CellCoord&) { chip.StartBounce(); },
         [&]
         {
             float value = 0.0f;
             if (!second)
             {
                 second = math::StepTowards(p, kDt / 0.17f, 1.0f);
                 value = OutSine(p);
             }
             else
             {
                 math::StepTowards(p, kDt / 0.17f, 0.0f);
                 value = InOutSine(p);
             }
             return Look{1.0f, 1.0f, {0.0f, value * 6.4f, 0.0f}};
         },
         26},
        {"push: out over 0.2 s, held 0.2 s, back over 0.5 s",
         [](BrannicBoard&, BrannicChip& chip, const match3::CellCoord&) { chip.Push({10.0f, -5.0f, 0.0f}); },
         [&]
         {
             float value = 0.0f;
             if (!second)
             {
                 math::StepTowards(p, kDt / 0.2f, 1.0f);
                 if (p == 1.0f)
                 {
                     math::StepTowards(q, kDt, 0.2f);
                     second = q == 0.2f;
                 }
                 value = OutSine(p);
             }
             else
             {
                 math::StepTowards(p, 2.0f * kDt, 0.0f);
                 value = InOutSine(p);
             }
             return Look{1.0f, 1.0f, math::Vector3(10.0f, -5.0f, 0.0f) * value};
         },
         64},
    };
    // clang-format on
    test::BoardRig& rig = MakeRig();
    int col = 0;
    for (const CurveCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        const match3::CellCoord cell{col++, 3}; // a chip of its own for each animation
        BrannicChip& chip = *rig.Board().GetChipAt(cell);
        p = 0.0f;
        q = 0.0f;
        second = false;
        c.start(rig.Board(), chip, cell);
        for (int frame = 1; frame <= c.frames; ++frame)
        {
            SCOPED_TRACE(frame);
            ASSERT_EQ(chip.Update(kDt), OB_OK);
            const Look look = c.model();
            EXPECT_NEAR(chip.GetLayer().GetScale().x, look.scale, 1e-4f);
            EXPECT_NEAR(chip.GetLayer().GetScale().y, look.scale, 1e-4f);
            EXPECT_NEAR(chip.GetLayer().GetAlpha(), look.alpha, 1e-4f);
            const math::Vector3 shift = chip.GetImageLayer()->GetPosition() - math::Vector3(-28.0f, -28.0f, 0.0f);
            EXPECT_NEAR(shift.x, look.shift.x, 1e-3f);
            EXPECT_NEAR(shift.y, look.shift.y, 1e-3f);
        }
        // Each animation has ended within its frames (the chip being collected stays collected).
        EXPECT_FALSE(chip.IsPoppingIn() || chip.IsHiding() || chip.IsShowing() || chip.IsTurningIntoBonus());
        EXPECT_FALSE(chip.IsPushedOut());
    }
}

TEST_F(BrannicChipTest, AChipTurnedIntoABonusTakesItsPictureKindAndSparkleAndSurvivesASecondCollection)
{
    test::BoardRig::Options options;
    options.effects = true;
    test::BoardRig& rig = MakeRig(options);
    BrannicBoard& board = rig.Board();
    BrannicChip& chip = *board.GetChipAt({2, 5});
    board.PlaceBonus({2, 5}, 3, false);
    EXPECT_TRUE(chip.IsBecomingBonus());
    EXPECT_TRUE(chip.IsTurningIntoBonus());
    chip.Update(0.1f);
    EXPECT_EQ(chip.GetShrinkProgress(), 0.0f); // waits for the collection
    chip.MarkForRemoval();
    EXPECT_TRUE(chip.IsSwapConfirmed());
    for (int frame = 0; frame < 20 && !chip.IsBonus(); ++frame)
    {
        chip.Update(0.05f);
        chip.MarkForRemoval(); // hit again in the same move: changes nothing
    }
    ASSERT_TRUE(chip.IsBonus());
    EXPECT_EQ(chip.GetBonusKind(), 3);
    EXPECT_EQ(chip.GetColour(), 0);
    EXPECT_TRUE(chip.IsWildcard());
    EXPECT_FALSE(chip.IsRemoving());
    EXPECT_EQ(chip.GetImageLayer()->GetImage(), board.GetBonusImage(3));
    EXPECT_EQ(chip.GetImageLayer()->GetAlpha(), 1.0f);
    EXPECT_EQ(chip.GetLayer().GetChildren().size(), 1u);
    ASSERT_NE(chip.GetSparkle(), nullptr);
    render::ParticleEmitter* sparkle = chip.GetSparkle()->GetEmitter();
    EXPECT_EQ(sparkle->GetState(), render::ParticleEmitter::STATE_PLAYING);
    for (int frame = 0; frame < 20 && chip.IsTurningIntoBonus(); ++frame)
        chip.Update(0.05f);
    EXPECT_FALSE(chip.IsTurningIntoBonus());
    EXPECT_FALSE(chip.IsShrunkOut());
    EXPECT_EQ(chip.GetLayer().GetScale().x, 1.0f);
    // The sparkle follows the chip until it is stopped; then it finishes by itself.
    chip.GetLayer().SetPosition({10.0f, 20.0f, 0.0f});
    chip.Update(0.01f);
    EXPECT_EQ(sparkle->GetPosition().x, 10.0f);
    EXPECT_EQ(sparkle->GetPosition().y, 20.0f);
    board.StopChipTrails();
    EXPECT_EQ(chip.GetSparkle(), nullptr);
    EXPECT_EQ(sparkle->GetState(), render::ParticleEmitter::STATE_INTERRUPTED);
}

TEST_F(BrannicChipTest, ASelectedChipJittersByAPixelAtMostAndStillsOver0_3sWhenDeselected)
{
    BrannicChip& chip = *MakeRig().Board().GetChipAt({0, 0});
    chip.ToggleSelected();
    EXPECT_TRUE(chip.IsSelected());
    float largest = 0.0f;
    for (int frame = 0; frame < 60; ++frame)
    {
        chip.Update(kDt);
        largest = std::max({largest, std::fabs(chip.GetWobble().GetX()), std::fabs(chip.GetWobble().GetY())});
    }
    EXPECT_LE(largest, 1.0f);
    EXPECT_GT(largest, 0.5f);
    EXPECT_EQ(chip.GetWobble().GetEnvelope(), 1.0f);
    chip.ClearSelected();
    for (int frame = 0; frame < 19; ++frame)
        chip.Update(kDt);
    EXPECT_GT(chip.GetWobble().GetEnvelope(), 0.0f);
    chip.Update(kDt);
    EXPECT_EQ(chip.GetWobble().GetEnvelope(), 0.0f);
    EXPECT_EQ(chip.GetImageLayer()->GetPosition(), math::Vector3(-28.0f, -28.0f, 0.0f));
}

TEST_F(BrannicChipTest, AnAttractedChipSwaysTowardsItsBonusCellsOrOnACircleWhenTheyCancelOut)
{
    BrannicBoard& board = MakeRig().Board();
    BrannicChip& chip = *board.GetChipAt({3, 3});
    const math::Vector3 home = board.GetCellCentre({3, 3});
    chip.AddAttractor(home, &board.GetCell({5, 3}));
    EXPECT_EQ(chip.GetSway().GetDirection(), math::Vector3(1.0f, 0.0f, 0.0f));
    EXPECT_FLOAT_EQ(chip.GetSway().GetPhase(), 128.0f / 200.0f);
    EXPECT_TRUE(chip.GetSway().IsActive());
    for (int frame = 0; frame < 64; ++frame)
    {
        chip.Update(kDt);
        EXPECT_LE(std::fabs(chip.GetSway().GetOffset().x), 2.0f);
        EXPECT_EQ(chip.GetSway().GetOffset().y, 0.0f);
    }
    // Selected, the chip does not sway; deselected, it does again.
    chip.ToggleSelected();
    EXPECT_FALSE(chip.GetSway().IsActive());
    chip.ToggleSelected();
    EXPECT_TRUE(chip.GetSway().IsActive());

    chip.AddAttractor(home, &board.GetCell({1, 3}));
    EXPECT_EQ(chip.GetSway().GetDirection(), math::Vector3());
    float largest = 0.0f;
    for (int frame = 0; frame < 64; ++frame)
    {
        chip.Update(kDt);
        largest = std::max(largest, chip.GetSway().GetOffset().Length());
    }
    EXPECT_NEAR(largest, 2.0f, 0.3f);
    EXPECT_GT(std::fabs(chip.GetSway().GetOffset().y), 0.0f);

    chip.RemoveAttractor(&board.GetCell({1, 3}));
    chip.RemoveAttractor(&board.GetCell({5, 3}));
    EXPECT_TRUE(chip.GetAttractors().empty());
    EXPECT_FALSE(chip.GetSway().IsActive());
}

TEST_F(BrannicChipTest, TrailsPlayNowOrLaterForColourChipsOnly)
{
    test::BoardRig::Options options;
    options.effects = true;
    test::BoardRig& rig = MakeRig(options);
    rig.Paint({"R1"});
    ParticlesController& overlay = rig.Field().overlay;
    const std::size_t before = overlay.GetRecords().size();
    BrannicChip& red = *rig.Board().GetChipAt({0, 0});
    red.PlayTrail(0.0f, false);
    EXPECT_EQ(overlay.GetRecords().size(), before + 1);
    red.PlayTrail(0.1f, true);
    red.Update(0.05f);
    EXPECT_EQ(overlay.GetRecords().size(), before + 1);
    red.Update(0.05f);
    EXPECT_EQ(overlay.GetRecords().size(), before + 2);
    rig.Board().GetChipAt({1, 0})->PlayTrail(0.0f, true);
    EXPECT_EQ(overlay.GetRecords().size(), before + 2);
}

} // namespace
