#include "Tests/Support/ParticleFixtures.h"

#include "Core/Render/ParticleEmitter.h"
#include "Core/Render/ParticleSystem.h"
#include "Platform/Magic/Magic.h"
#include "Platform/Magic/Writer.h"
#include "Tests/Support/ImageFixtures.h"

namespace test
{

// ---------------------------------------------------------------------------------------------
// Free functions

void ReleaseParticleAtlases()
{
    if (render::ParticleSystem* system = render::ParticleSystem::Existing())
        system->ReleaseAtlases();
}

// ---------------------------------------------------------------------------------------------
// Public operations

void ParticleFixture::SetUp()
{
    LayoutFixture::SetUp();
    ASSERT_EQ(mRender.Start(800, 600), OB_OK);
}

void ParticleFixture::TearDown()
{
    ReleaseParticleAtlases();
    LayoutFixture::TearDown();
}

void ParticleFixture::RestartEngine()
{
    ReleaseParticleAtlases();
    LayoutFixture::RestartEngine();
}

void ParticleFixture::WriteEffects(const magic::LibraryDesc& library, const std::set<std::string>& absent) const
{
    const std::vector<std::uint8_t> bytes = magic::WriteParticleFile(library);
    ASSERT_FALSE(bytes.empty());
    mFolder.WriteFile("data/fx/fx2.ptc", std::string(bytes.begin(), bytes.end()));
    for (const std::string& atlas : library.atlases)
    {
        if (absent.count(atlas) == 0)
            WriteImageFixture(mFolder, "data/fx/" + atlas, "picture.png");
    }
}

void ParticleFixture::LoadEffects(int interpolation, render::Render* render)
{
    render::ParticleSystem* system = render::ParticleSystem::Instance();
    system->SetFolder("data/fx/");
    system->SetInterpolationSetting(interpolation);
    system->Load("fx2", render != nullptr ? render : &mRender);
}

std::unique_ptr<render::ParticleEmitter> ParticleFixture::Create(const std::string& name)
{
    std::unique_ptr<render::ParticleEmitter> emitter = render::ParticleSystem::Instance()->CreateEmitter(name);
    EXPECT_NE(emitter, nullptr) << name;
    return emitter;
}

int ParticleFixture::LivingParticles(const render::ParticleEmitter& emitter)
{
    int total = 0;
    magic::MagicRenderedList list;
    magic::Magic_CreateFirstRenderedParticlesList(emitter.GetHandle(), &list);
    for (; list.count > 0; magic::Magic_CreateNextRenderedParticlesList(&list))
        total += list.count;
    return total;
}

} // namespace test
