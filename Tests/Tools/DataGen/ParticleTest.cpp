#include "Core/Render/ParticleEmitter.h"
#include "Core/Render/ParticleSystem.h"
#include "Tests/Tools/DataGen/DataFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

/// Every effect the game spawns: the fixed names and the blasts of every bomb size up to 45 cells.
std::vector<std::string> EffectNames()
{
    std::vector<std::string> names = {"clouds",     "vol_a",     "fly",        "btn_over_0",  "btn_over_1",
                                      "btn_over_2", "star",      "btn_ef_0",   "scroll",      "bonus_lg",
                                      "bonus_sp",   "meteor",    "la_target2", "la_target_3", "sq_01",
                                      "sshh",       "scroll_t1", "slot",       "slot_flash",  "flash_00"};
    for (const char* colour : {"red", "blue", "green", "yellow"})
    {
        for (const char* kind : {"_t", "_t_fast", "_crust_a", "_crust_b"})
            names.push_back(std::string(colour) + kind);
    }
    for (int reach = 1; reach <= 9; ++reach)
        names.push_back("blow_0" + std::to_string(reach));
    return names;
}

class ParticleTest : public test::DataRenderFixture
{
protected:
    void SetUp() override
    {
        DataRenderFixture::SetUp();
        render::ParticleSystem::Instance()->SetFolder("data/fx/");
        render::ParticleSystem::Instance()->Load("fx2.ptc", GetRender());
    }
};

TEST_F(ParticleTest, EveryEffectExistsAndItsAtlasLoads)
{
    render::ParticleSystem* system = render::ParticleSystem::Instance();
    for (const std::string& name : EffectNames())
        EXPECT_NE(system->GetTemplate(name), nullptr) << name;
    ASSERT_GE(system->GetAtlasCount(), 1u);
    for (std::size_t i = 0; i < system->GetAtlasCount(); ++i)
        EXPECT_NE(system->GetAtlasImage(static_cast<int>(i)), nullptr) << "atlas " << i;
    ExpectCleanLog();
}

TEST_F(ParticleTest, EveryEffectPlayedOnceStopsByItself)
{
    // The game removes an effect played once only when it has finished: none may run forever.
    for (const std::string& name : EffectNames())
    {
        std::unique_ptr<render::ParticleEmitter> effect = render::ParticleSystem::Instance()->CreateEmitter(name);
        ASSERT_NE(effect, nullptr) << name;
        effect->SetState(render::ParticleEmitter::STATE_PLAYING);
        double seconds = 0.0;
        while (effect->GetState() != render::ParticleEmitter::STATE_STOPPED && seconds < 150.0)
        {
            effect->Update(0.25);
            seconds += 0.25;
        }
        EXPECT_EQ(effect->GetState(), render::ParticleEmitter::STATE_STOPPED)
            << name << " still plays after " << seconds << " s";
    }
}

} // namespace
