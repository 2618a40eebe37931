#include "Tests/Support/SceneAssets.h"

#include "Core/Render/BMFont.h"
#include "Core/Render/Image.h"
#include "Core/Render/ParticleEmitter.h"
#include "Core/Render/ParticleSystem.h"
#include "Core/Render/Render.h"
#include "Core/Resource/ResourceManager.h"
#include "Platform/Magic/Magic.h"
#include "Platform/Magic/Writer.h"
#include "Tests/Support/ImageFixtures.h"
#include "Tests/Support/ParticleDescriptions.h"
#include "Tests/Support/ParticleFixtures.h"
#include "Tests/Support/PngFile.h"
#include "Tests/Support/TempFolder.h"

namespace test
{

namespace
{

/// The library holding "sparks" (see kSparkSize), drawing from atlas 0.
magic::LibraryDesc SparksLibrary()
{
    magic::ParticleTypeDesc spark = particles::Quarter(kSparkSize, 0.0f, 0.0f, false);
    spark.speed = kSparkSpeed;
    const magic::ParticleTypeDesc glow = particles::Quarter(kGlowSize, 0.5f, 0.0f, true);
    magic::LibraryDesc library;
    library.atlases = {"atlas.png"};
    library.entries = {particles::Effect("sparks", particles::MakeEmitter({spark, glow}))};
    return library;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction and destruction

SceneAssets::SceneAssets() = default;

SceneAssets::~SceneAssets()
{
    Release();
}

// ---------------------------------------------------------------------------------------------
// Public operations

OBResultEnum SceneAssets::Load(const TempFolder& folder, render::Render* render)
{
    WriteImageFixture(folder, "pics/picture.png", "picture.png");
    const ShapedFont font = MakeShapedFont("shapes.png", SceneGlyphs(), {{'A', 'B', -1.0f}});
    folder.WriteFile("fonts/shapes.fnt", font.descriptor);
    folder.WriteFile("fonts/shapes.png", EncodePng(font.pageWidth, font.pageHeight, font.page));
    const std::vector<std::uint8_t> effects = magic::WriteParticleFile(SparksLibrary());
    folder.WriteFile("fx/scene.ptc", std::string(effects.begin(), effects.end()));
    WriteImageFixture(folder, "fx/atlas.png", "picture.png");

    if (render->CreateImage(L"pics/picture", nullptr, mPicture, nullptr) != OB_OK)
        return OB_FAIL;
    mFont = resource::ResourceManager::Instance()->Get<render::BMFont>(L"fonts/shapes");
    render::BMFont* loaded = GetFont();
    if (loaded == nullptr)
        return OB_FAIL;
    loaded->SetRender(render);
    if (loaded->Load() != OB_OK)
        return OB_FAIL;
    render::ParticleSystem* system = render::ParticleSystem::Instance();
    system->SetFolder("fx/");
    system->Load("scene", render);
    return system->GetAtlasImage(0) != nullptr && system->GetTemplate("sparks") != nullptr ? OB_OK : OB_FAIL;
}

void SceneAssets::Release()
{
    mPicture.reset();
    mFont.Reset();
    ReleaseParticleAtlases();
}

render::BMFont* SceneAssets::GetFont() const
{
    return mFont.GetAs<render::BMFont>();
}

std::unique_ptr<render::ParticleEmitter> SceneAssets::CreateSparks(float x, float y, double seconds)
{
    std::unique_ptr<render::ParticleEmitter> emitter = render::ParticleSystem::Instance()->CreateEmitter("sparks");
    if (!emitter)
        return emitter;
    emitter->SetRandomMode(magic::MAGIC_RANDOM_REPEAT);
    emitter->SetPosition(x, y, magic::MAGIC_POSITION_MOVE_PARTICLES);
    emitter->SetState(render::ParticleEmitter::STATE_PLAYING);
    emitter->Update(seconds);
    return emitter;
}

const std::vector<GlyphShape>& SceneAssets::SceneGlyphs()
{
    static const std::vector<GlyphShape> glyphs = {
        {'A', {".X.", "X.X", "XXX", "X.X", "X.X"}, 0.0f, 2.0f, 4.0f},
        {'B', {"XX.", "X.X", "XX.", "X.X", "XX."}, 0.0f, 2.0f, 4.0f},
        {' ', {}, 0.0f, 0.0f, 3.0f},
    };
    return glyphs;
}

} // namespace test
