#include "Core/Sound/ResourceSound.h"
#include "Core/File/FileManager.h"
#include "Core/Resource/ResourceManager.h"
#include "Core/Sound/Sound.h"
#include "Core/Sound/SoundSystem.h"
#include "Platform/Bass/TestHooks.h"
#include "Tests/Core/Sound/SoundFixture.h"
#include "Tests/Support/PackBytes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{

using ResourceSoundTest = test::SoundFixture;

/// The use count of the sound resource called name; 0 when there is none.
int UseCount(const std::wstring& name)
{
    const auto& map = resource::ResourceManager::Instance()->GetResourceMap<resource::ResourceSound>();
    const auto found = map.find(name);
    return found != map.end() ? *found->second.second : 0;
}

TEST_F(ResourceSoundTest, SoundsOfOneNameShareOneSampleFoundByItsExtension)
{
    WriteOgg("data/sound/click.ogg", 2000);
    std::unique_ptr<Sound> first = SoundSystem::Instance()->CreateSound("data/sound/click");
    std::unique_ptr<Sound> second = SoundSystem::Instance()->CreateSound("data/sound/click");
    EXPECT_EQ(UseCount(L"data/sound/click"), 2);
    first->Play();
    second->Play();
    EXPECT_EQ(PlayingChannelVolumes().size(), 2u);
    first.reset();
    EXPECT_EQ(UseCount(L"data/sound/click"), 1);
    EXPECT_EQ(PlayingChannelVolumes().size(), 1u);
    second.reset();
    EXPECT_EQ(UseCount(L"data/sound/click"), 0);
}

TEST_F(ResourceSoundTest, FilesAreFoundWithOrWithoutTheirExtension)
{
    WriteWav("data/sound/a.wav", 500);
    WriteOgg("data/sound/b.ogg", 500);
    WriteWav("data/sound/c.wav", 500);
    for (const char* name : {"data/sound/a.wav", "data/sound/b", "data/sound/c"})
    {
        SCOPED_TRACE(name);
        std::unique_ptr<Sound> sound = SoundSystem::Instance()->CreateSound(name);
        sound->Play();
        EXPECT_EQ(PlayingChannelVolumes().size(), 1u);
    }
}

TEST_F(ResourceSoundTest, AnEffectPlaysFromAPack)
{
    mFolder.WriteFile("data.dat", test::PackBytes({{u"sound/pop.ogg", test::OggTone(1000)}}));
    file::FileManager::Instance()->Mount(L"data/", L"data.dat");
    std::unique_ptr<Sound> sound = SoundSystem::Instance()->CreateSound("data/sound/pop");
    sound->SetVolume(0.5f, 0.0f);
    sound->Play();
    EXPECT_EQ(PlayingChannelVolumes(), std::vector<float>({0.5f}));
}

TEST_F(ResourceSoundTest, ASoundSlidesItsVolume)
{
    WriteWav("data/sound/hum.wav", 2000);
    std::unique_ptr<Sound> sound = SoundSystem::Instance()->CreateSound("data/sound/hum.wav");
    sound->Play();
    sound->SetVolume(0.5f, 0.5f);
    bass::AdvanceClock(250);
    EXPECT_EQ(PlayingChannelVolumes(), std::vector<float>({0.75f}));
    bass::AdvanceClock(250);
    EXPECT_EQ(PlayingChannelVolumes(), std::vector<float>({0.5f}));
}

TEST_F(ResourceSoundTest, AFailedLoadIsLoggedAndTheSoundIsSilent)
{
    mFolder.WriteFile("data/sound/empty.wav", "");
    std::unique_ptr<Sound> missing = SoundSystem::Instance()->CreateSound("data/sound/none");
    std::unique_ptr<Sound> empty = SoundSystem::Instance()->CreateSound("data/sound/empty");
    missing->Play();
    empty->Play();
    missing->SetVolume(0.5f, 1.0f);
    EXPECT_TRUE(PlayingChannelVolumes().empty());
    EXPECT_TRUE(LogMentions(L"data/sound/none"));
    EXPECT_TRUE(LogMentions(L"data/sound/empty.wav"));
}

} // namespace
