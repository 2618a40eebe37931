#include "Core/Render/ParticleSystem.h"

#include "Core/Render/Image.h"
#include "Core/Render/ParticleEmitter.h"
#include "Core/Resource/Resource.h"
#include "Platform/Magic/Magic.h"
#include "Platform/Magic/Writer.h"
#include "Tests/Support/ParticleFixtures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace
{

using render::ParticleEmitter;
using render::ParticleSystem;
using test::particles::Effect;
using test::particles::Folder;
using test::particles::MakeEmitter;
using test::particles::Type;

/// An effect of one particle type whose library step is step ms.
magic::EmitterDesc Stepped(float step)
{
    magic::EmitterDesc emitter = MakeEmitter({Type(10.0f, 1000.0f)});
    emitter.step = step;
    return emitter;
}

/// Two atlases (names are UTF-8) and a tree of effects: "spark" at the root (step 10) and again
/// deeper in "ui" (step 20), "star" in "ui", "after" at the root behind the folder.
magic::LibraryDesc Tree()
{
    magic::LibraryDesc library;
    library.atlases = {"atlas.png", "gl\u00FCh.png"};
    library.entries = {
        Effect("spark", Stepped(10.0f)),
        Folder("ui", {Effect("star", Stepped(30.0f)), Folder("deep", {Effect("spark", Stepped(20.0f))})}),
        Effect("after", Stepped(40.0f))};
    return library;
}

class ParticleSystemTest : public test::ParticleFixture
{
protected:
    static ParticleSystem* System() { return ParticleSystem::Instance(); }

    /// The library step of the template called name; 0 without one.
    static double TemplateStep(const std::string& name)
    {
        const ParticleEmitter* found = System()->GetTemplate(name);
        return found != nullptr ? magic::Magic_GetUpdateTime(found->GetHandle()) : 0.0;
    }
};

TEST_F(ParticleSystemTest, LoadsEveryEffectAndAtlasFromTheFolderOrItsPack)
{
    struct Case
    {
        const char* name;
        bool packed;
        const char* file; // the name given to Load
    };
    const Case cases[] = {{"folder, extension probed", false, "fx2"}, {"pack, whole name", true, "fx2.ptc"}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        WriteEffects(Tree());
        if (c.packed)
        {
            PackData();
            std::filesystem::remove_all(mFolder.Path() / "data");
        }
        UseData(c.packed);
        System()->SetFolder("data/fx/");
        System()->Load(c.file, &mRender);

        // Entries in the library's order, folders entered where met: the deeper "spark" comes later.
        EXPECT_EQ(System()->GetTemplateCount(), 3u);
        EXPECT_EQ(TemplateStep("spark"), 20.0);
        EXPECT_EQ(TemplateStep("star"), 30.0);
        EXPECT_EQ(TemplateStep("after"), 40.0) << "the walk goes on after a folder";
        ASSERT_EQ(System()->GetAtlasCount(), 2u);
        for (int i = 0; i < 2; ++i)
        {
            const render::Image* atlas = System()->GetAtlasImage(i);
            ASSERT_NE(atlas, nullptr);
            EXPECT_NE(atlas->GetTexture(), nullptr);
            EXPECT_EQ(atlas->GetWidth(), 8u);
        }
        EXPECT_EQ(System()->GetAtlasImage(0)->GetResource()->GetName(), L"data/fx/atlas.png");
        EXPECT_EQ(System()->GetAtlasImage(2), nullptr);
        EXPECT_EQ(System()->GetAtlasImage(-1), nullptr);

        System()->ReleaseAtlases();
        EXPECT_EQ(System()->GetAtlasCount(), 0u);
        EXPECT_TRUE(mRender.GetTextures().empty()) << "the atlas textures go with their pictures";
    }
}

TEST_F(ParticleSystemTest, AFileThatCannotBeLoadedLoadsNothingAndSaysWhy)
{
    struct Case
    {
        const char* name;
        const char* bytes; // the file's contents; null for no file
        const wchar_t* logged;
    };
    const Case cases[] = {
        {"missing", nullptr, L"The particle file 'data/fx/fx2' is missing"},
        {"not a particle file", "OBPL but not really", L"The particle library does not accept 'data/fx/fx2'"},
        {"empty", "", L"does not accept"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        RestartEngine();
        ClearLog();
        if (c.bytes != nullptr)
            mFolder.WriteFile("data/fx/fx2.ptc", c.bytes);
        LoadEffects();
        EXPECT_TRUE(LogMentions(c.logged));
        EXPECT_EQ(System()->GetTemplateCount(), 0u);
        EXPECT_EQ(System()->GetAtlasCount(), 0u);
        EXPECT_EQ(System()->CreateEmitter("spark"), nullptr);
        EXPECT_TRUE(LogMentions(L"There is no particle effect 'spark'"));
    }
}

TEST_F(ParticleSystemTest, AnAtlasImageThatCannotBeMadeLeavesAnEmptyPlace)
{
    magic::LibraryDesc library = Tree();
    library.atlases = {"missing.png", "atlas.png"};
    WriteEffects(library, {"missing.png"});
    LoadEffects();
    ASSERT_EQ(System()->GetAtlasCount(), 2u);
    EXPECT_EQ(System()->GetAtlasImage(0), nullptr);
    EXPECT_NE(System()->GetAtlasImage(1), nullptr) << "the texture index keeps its image";
    EXPECT_TRUE(LogMentions(L"The particle atlas image 'data/fx/missing.png' cannot be made"));
    EXPECT_EQ(System()->GetTemplateCount(), 3u);
}

TEST_F(ParticleSystemTest, TemplatesTakeTheInterpolationAndLoopSettings)
{
    // A short effect: one pass of 100 ms; it ends after a second unless it loops.
    magic::EmitterDesc smooth = MakeEmitter({Type(100.0f, 10.0f)});
    smooth.duration = 100.0f;
    magic::EmitterDesc stepped = smooth;
    stepped.interpolation = false;
    magic::LibraryDesc library;
    library.atlases = {"atlas.png"};
    library.entries = {Effect("smooth", smooth), Effect("stepped", stepped)};
    WriteEffects(library);

    struct Case
    {
        int interpolation;
        int loop;
        bool smoothInterpolates;
        bool steppedInterpolates;
        bool playsOn; // after a second
    };
    const Case cases[] = {
        {0, 0, true, false, false}, {1, 1, true, true, true}, {2, 2, false, false, true}, {1, 9, true, true, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "interpolation " << c.interpolation << ", loop " << c.loop);
        RestartEngine();
        System()->SetLoopSetting(c.loop);
        LoadEffects(c.interpolation);
        EXPECT_EQ(magic::Magic_IsInterpolationMode(System()->GetTemplate("smooth")->GetHandle()), c.smoothInterpolates);
        EXPECT_EQ(magic::Magic_IsInterpolationMode(System()->GetTemplate("stepped")->GetHandle()),
                  c.steppedInterpolates);

        // A copy carries the template's modes.
        const auto copy = Create("smooth");
        copy->SetState(ParticleEmitter::STATE_PLAYING);
        for (int frame = 0; frame < 10; ++frame)
            copy->Update(0.1);
        EXPECT_EQ(copy->GetState(), c.playsOn ? ParticleEmitter::STATE_PLAYING : ParticleEmitter::STATE_STOPPED);
    }
}

TEST_F(ParticleSystemTest, CopiesAreIndependentOfTheTemplateAndOfEachOther)
{
    WriteEffects(Tree());
    LoadEffects();
    const ParticleEmitter* original = System()->GetTemplate("star");
    auto first = Create("star");
    auto second = Create("star");
    EXPECT_NE(first->GetHandle(), original->GetHandle());
    EXPECT_NE(first->GetHandle(), second->GetHandle());
    EXPECT_EQ(first->GetState(), ParticleEmitter::STATE_STOPPED);

    first->SetPosition(10.0f, 20.0f, magic::MAGIC_POSITION_MOVE_PARTICLES);
    first->SetState(ParticleEmitter::STATE_PLAYING);
    first->Update(0.25);
    EXPECT_EQ(LivingParticles(*first), 2);
    EXPECT_EQ(second->GetState(), ParticleEmitter::STATE_STOPPED);
    EXPECT_EQ(second->GetPosition().x, 0.0f);
    EXPECT_FALSE(magic::Magic_InInterval(second->GetHandle()));
    EXPECT_FALSE(magic::Magic_InInterval(original->GetHandle())) << "a template never plays";

    // A copy lets go of its library emitter alone.
    const int handle = first->GetHandle();
    first.reset();
    EXPECT_FALSE(magic::Magic_UnloadEmitter(handle) == magic::MAGIC_OK) << "released with its copy";
    second->SetState(ParticleEmitter::STATE_PLAYING);
    second->Update(0.25);
    EXPECT_EQ(LivingParticles(*second), 2);
    EXPECT_NE(Create("star"), nullptr) << "the template stays";
}

TEST_F(ParticleSystemTest, FoldersAndFilesTheLibraryCannotGiveRegisterNothing)
{
    const std::vector<std::uint8_t> bytes = magic::WriteParticleFile(Tree());
    const int file = magic::Magic_OpenFileInMemory(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    ASSERT_GT(file, 0);
    System()->LoadFolder(file, "nowhere");
    EXPECT_TRUE(LogMentions(L"no folder 'nowhere'"));
    System()->LoadEmitters(0, &mRender);
    EXPECT_TRUE(LogMentions(L"A particle file the library did not open (0)"));
    EXPECT_EQ(System()->GetTemplateCount(), 0u);
    EXPECT_EQ(System()->GetAtlasCount(), 0u);

    // The same file walked from its root registers everything.
    System()->LoadFolder(file, "");
    EXPECT_EQ(System()->GetTemplateCount(), 3u);
}

} // namespace
