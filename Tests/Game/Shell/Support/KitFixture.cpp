#include "Tests/Game/Shell/Support/KitFixture.h"

#include "Core/File/FileManager.h"
#include "Core/Render/ParticleSystem.h"
#include "Framework/GuiDefaults.h"
#include "Game/Shell/Kit/ButtonRates.h"
#include "Game/Shell/Kit/KitSound.h"
#include "Tests/Game/Support/FlatLayout.h"
#include "Tests/Game/Support/InterfaceLayout.h"
#include "Tests/Support/MouseScript.h"
#include "Tests/Support/ParticleFixtures.h"

#include <cmath>

namespace test
{

namespace
{

/// The kit's test layout. The slider's frame is a hollow rim around its bar; the narrow slider's
/// bar is one pixel wider than its knob, which leaves the knob no room.
const std::vector<FlatElement>& KitElements()
{
    static const std::vector<FlatElement> elements = {
        {"button/in", 10, 10, 101, 40, 0xFF3060C0},
        {"button/ac", 10, 10, 101, 40, 0xFF60A0F0},
        {"button/sh", 10, 10, 101, 44, 0xFF203040},
        {"slider/sound_back", 90, 190, 220, 40, 0xFF303030},
        {"slider/sound_bar", 100, 200, 200, 20, 0xFF40C040},
        {"slider/sound_frame", 96, 196, 208, 28, 0xFF806020, true},
        {"slider/sound_begunok", 100, 195, 20, 30, 0xFFF0F0F0},
        {"narrow/n_bar", 100, 300, 21, 20, 0xFF40C040},
        {"narrow/n_frame", 96, 296, 29, 28, 0xFF806020, true},
        {"narrow/n_begunok", 100, 295, 20, 30, 0xFFF0F0F0},
        {"switch/nonsel", 400, 10, 100, 50, 0xFF3060C0},
        {"switch/ac", 400, 10, 100, 50, 0xFF60A0F0},
        {"switch/in", 400, 10, 100, 50, 0xFF40C040},
        {"switch/sh", 400, 10, 100, 54, 0xFF203040},
        {"edit/box", 500, 400, 200, 50, 0xFFE0E0E0},
        {"edit/text", 520, 410, 161, 31, kFlatPlace},
        {"text/odd", 10, 20, 101, 31, kFlatPlace},
    };
    return elements;
}

} // namespace

void KitFixture::SetUp()
{
    DiskFixture::SetUp();
    WriteFlatLayout(mFolder, "data/gui/kit/", KitElements());
    WriteSparkEffects(mFolder, {"scroll"}, 7);
    ASSERT_EQ(mRender.Start(1024, 768), OB_OK);
    gui::GuiDefaults::SetRender(&mRender);
    if (!mWithoutEffects)
    {
        render::ParticleSystem::Instance()->SetFolder("data/fx/");
        render::ParticleSystem::Instance()->Load("fx2", &mRender);
    }
    mLayout = file::FileManager::Instance()->OpenImageContainer(L"data/gui/kit");
    ASSERT_NE(mLayout, nullptr);
    ButtonGlowRate = 7.0f;
    ButtonPressRate = 10.0f;
    SetKitSoundObserver([this](const std::wstring& name) { mSounds.push_back(name); });
    mFrame.SetHitRect(0.0f, 0.0f, 1024.0f, 768.0f);
    ASSERT_EQ(mManager.ShowFrame(&mFrame, false, true, false), OB_OK);
}

void KitFixture::TearDown()
{
    SetKitSoundObserver(nullptr);
    ButtonGlowRate = 3.0f;
    ButtonPressRate = 5.0f;
    mManager.RemoveAllFrames(false, false);
    mLayout.reset();
    ReleaseParticleAtlases();
    gui::GuiDefaults::SetRender(nullptr);
    DiskFixture::TearDown();
}

void KitFixture::Attach(widget::Widget* widget)
{
    ASSERT_EQ(mFrame.AttachChild(widget), OB_OK);
}

void KitFixture::Mouse(const std::string& line)
{
    ASSERT_EQ(SendMouse(mManager, line), OB_OK) << line;
}

void KitFixture::Step(float dt, int frames)
{
    for (int i = 0; i < frames; ++i)
        ASSERT_EQ(mManager.Tick(dt), 0);
}

void KitFixture::Wait(float seconds)
{
    Step(0.01f, static_cast<int>(std::lround(seconds * 100.0f)));
}

std::vector<std::wstring> KitFixture::TakeSounds()
{
    std::vector<std::wstring> sounds;
    sounds.swap(mSounds);
    return sounds;
}

} // namespace test
