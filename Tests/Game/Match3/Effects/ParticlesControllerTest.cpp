#include "Game/Match3/Effects/ParticlesController.h"
#include "Core/Base/MemberDelegate.h"
#include "Core/Layer/ParticlesLayer.h"
#include "Core/Render/ParticleEmitter.h"
#include "Tests/Support/ParticleFixtures.h"

#include <gtest/gtest.h>

namespace
{

using render::ParticleEmitter;

/// Counts the layers a finish delegate is called with.
struct Finishes
{
    void OnFinish(layer::ParticlesLayer* layer) { layers.push_back(layer); }
    std::vector<layer::ParticlesLayer*> layers;
};

/// Effects of "data/fx/fx2.ptc": "short" emits for 0.5 s, its particles living 0.3 s; "long"
/// emits for 100 s.
class ParticlesControllerTest : public test::ParticleFixture
{
protected:
    void SetUp() override
    {
        ParticleFixture::SetUp();
        magic::EmitterDesc shortOne = test::particles::MakeEmitter({test::particles::Type(20.0f, 300.0f)});
        shortOne.duration = 500.0f;
        WriteEffects(
            {{"picture.png"},
             {test::particles::Effect("short", shortOne),
              test::particles::Effect("long", test::particles::MakeEmitter({test::particles::Type(20.0f, 300.0f)}))}});
        LoadEffects();
    }

    /// Frames of dt until effect has gone from controller; -1 when it takes more than 200.
    static int FramesUntilGone(ParticlesController& controller, const layer::ParticlesLayer* effect, float dt)
    {
        for (int frame = 1; frame <= 200; ++frame)
        {
            controller.Update(dt);
            bool present = false;
            for (const auto& record : controller.GetRecords())
                present = present || record.layer == effect;
            if (!present)
                return frame;
        }
        return -1;
    }

    ParticlesController mController;
};

TEST_F(ParticlesControllerTest, AnEffectPlaysAtItsPositionUntilItEndsAndIsThenRemoved)
{
    layer::ParticlesLayer* effect = nullptr;
    ASSERT_EQ(mController.Spawn("short", {30.0f, 40.0f}, &effect), OB_OK);
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->GetParent(), &mController);
    EXPECT_EQ(effect->GetEmitter()->GetState(), ParticleEmitter::STATE_PLAYING);
    EXPECT_EQ(effect->GetEmitter()->GetPosition().x, 30.0f);
    EXPECT_FALSE(mController.GetRecords().front().timed);
    const int frames = FramesUntilGone(mController, effect, 0.1f);
    EXPECT_GE(frames, 5);
    EXPECT_LE(frames, 10);
    EXPECT_TRUE(mController.GetChildren().empty());
}

TEST_F(ParticlesControllerTest, AnUnknownEffectAddsNothingAndIsLoggedOnce)
{
    layer::ParticlesLayer* effect = nullptr;
    EXPECT_EQ(mController.SpawnNamed("nothing", {0.0f, 0.0f}, &effect), OB_FAIL);
    EXPECT_EQ(effect, nullptr);
    EXPECT_TRUE(mController.GetRecords().empty());
    EXPECT_TRUE(LogMentions(L"'nothing' cannot be played"));
    ClearLog();
    EXPECT_EQ(mController.SpawnTimed("nothing", {0.0f, 0.0f}, 0.0f, 1.0f, true, {}, nullptr), OB_FAIL);
    EXPECT_FALSE(LogMentions(L"nothing"));
    EXPECT_TRUE(mController.GetChildren().empty());
}

TEST_F(ParticlesControllerTest, ATimedEffectIsRemovedAtItsEndOrInterruptedAndLeftToDieOut)
{
    Finishes finishes;
    const ParticlesController::FinishDelegate finish(
        new base::MemberDelegate1<Finishes, layer::ParticlesLayer*, void>(&finishes, &Finishes::OnFinish));
    layer::ParticlesLayer* removed = nullptr;
    layer::ParticlesLayer* interrupted = nullptr;
    ASSERT_EQ(mController.SpawnTimed("long", {0.0f, 0.0f}, 0.0f, 0.5f, true, finish, &removed), OB_OK);
    ASSERT_EQ(mController.SpawnTimed("long", {0.0f, 0.0f}, 0.2f, 0.5f, false, finish, &interrupted), OB_OK);
    EXPECT_GT(LivingParticles(*interrupted->GetEmitter()), 0); // advanced at once
    EXPECT_EQ(LivingParticles(*removed->GetEmitter()), 0);
    EXPECT_EQ(FramesUntilGone(mController, removed, 0.1f), 5);
    EXPECT_EQ(finishes.layers, (std::vector<layer::ParticlesLayer*>{removed}));
    // The other effect runs out its duration, then stops emitting and is removed once its
    // particles have died.
    mController.Update(0.1f);
    EXPECT_EQ(interrupted->GetEmitter()->GetState(), ParticleEmitter::STATE_INTERRUPTED);
    EXPECT_FALSE(mController.GetRecords().front().timed);
    const int frames = FramesUntilGone(mController, interrupted, 0.1f);
    EXPECT_GE(frames, 2);
    EXPECT_LE(frames, 5);
    EXPECT_EQ(finishes.layers.size(), 2u);
}

} // namespace
