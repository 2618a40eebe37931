#include "Tests/Game/Match3/Panels/PanelFixture.h"

#include "Core/Base/CrtRand.h"
#include "Core/File/FileManager.h"
#include "Core/Math/Random.h"
#include "Core/Render/BMFont.h"
#include "Core/Render/ParticleSystem.h"
#include "Core/Resource/ResourceManager.h"
#include "Framework/GuiDefaults.h"
#include "Tests/Game/Support/PanelLayout.h"
#include "Tests/Support/ParticleFixtures.h"

#include <tinyxml2.h>

namespace test
{

void PanelFixture::SetUp()
{
    ConfigFixture::SetUp();
    LevelSheets sheets;
    sheets.upgrades[12] = R"(name="slot_machine_val" base="10" up1="9" up2="8" up3="7" up4="6" up5="5")";
    WriteLevels(sheets);
    tinyxml2::XMLDocument game;
    game.Parse(GameDocumentText());
    ASSERT_EQ(mConfig.Load(game), OB_OK);
    WritePanelData(mFolder);
    ASSERT_EQ(mRecording.Start(1024, 768), OB_OK);
    LoadAssets(&mRecording);
    *math::RandomSeed() = 0;
    base::CrtSeedRand(1);
}

void PanelFixture::TearDown()
{
    ReleaseAssets();
    gui::GuiDefaults::SetRender(nullptr);
    ConfigFixture::TearDown();
}

void PanelFixture::UseRender(render::Render* render)
{
    ReleaseAssets();
    LoadAssets(render);
}

std::unique_ptr<file::ImageContainer> PanelFixture::Open(const wchar_t* path)
{
    return file::FileManager::Instance()->OpenImageContainer(path);
}

void PanelFixture::LoadAssets(render::Render* render)
{
    gui::GuiDefaults::SetRender(render);
    if (!mWithoutEffects)
    {
        render::ParticleSystem::Instance()->SetFolder("data/fx/");
        render::ParticleSystem::Instance()->Load("fx2", render);
    }
    for (const wchar_t* name : {L"data/font/24", L"data/font/32"})
    {
        mFonts.push_back(resource::ResourceManager::Instance()->Get<render::BMFont>(name));
        auto* font = mFonts.back().GetAs<render::BMFont>();
        font->SetRender(render);
        ASSERT_EQ(font->Load(), OB_OK);
    }
}

void PanelFixture::ReleaseAssets()
{
    mFonts.clear();
    ReleaseParticleAtlases();
}

} // namespace test
