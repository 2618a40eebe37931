#include "Tests/Game/Shell/Support/ProgressFixture.h"

#include "Core/File/Profiles.h"
#include "Core/File/UserDataFileContainer.h"
#include "Framework/GameApplication.h"
#include "Framework/GameWindow.h"
#include "Platform/Bass/TestHooks.h"
#include "Tests/Game/Support/GeneratedData.h"

#include <tinyxml2.h>

namespace test
{

void ProgressFixture::SetUp()
{
    ShellFixture::SetUp();
    if (IsSkipped() || HasFatalFailure())
        return;
    // The shell's fixture has skipped the test already when the build has no generated data set.
    CopyGeneratedData(mFolder, {"data/levels.xml", "data/gui/options", "data/gui/upgrade"});
    tinyxml2::XMLDocument game;
    ASSERT_EQ(game.LoadFile("data/game.xml"), tinyxml2::XML_SUCCESS);
    ASSERT_EQ(mConfig.Load(game), OB_OK);
    mFolder.WriteFile("user/profiles.xml", R"(<Profiles currentProfile="Tester"><Profile name="Tester"/></Profiles>)");
    ASSERT_EQ(file::UserDataFileContainer::Instance()->SetRootPath(mFolder.WidePath("user/")), OB_OK);
    file::Profiles::Instance()->Load();
    ASSERT_EQ(mProfile.Load(), OB_OK);
    // Every save asks for the window's mode once.
    mProfile.SetWindowModeQuery(
        [this]
        {
            ++mSaves;
            return mApp->GetWindow()->IsWindowed();
        });
    GameConfig::SetCurrent(&mConfig);
    GameProfile::SetCurrent(&mProfile);
    ClearLog();
}

void ProgressFixture::TearDown()
{
    ShellFixture::TearDown();
    GameConfig::SetCurrent(nullptr);
    GameProfile::SetCurrent(nullptr);
    // The volumes the progress saves opened the audio output.
    bass::ShutDown();
}

std::string ProgressFixture::Saved(const char* name) const
{
    tinyxml2::XMLDocument saved;
    if (saved.LoadFile((mFolder.Path() / "user/profiles.xml").c_str()) != tinyxml2::XML_SUCCESS)
        return std::string();
    const tinyxml2::XMLElement* player = saved.RootElement()->FirstChildElement("Profile");
    const tinyxml2::XMLElement* record = player != nullptr ? player->FirstChildElement("GameProfile") : nullptr;
    const char* value = record != nullptr ? record->Attribute(name) : nullptr;
    return value != nullptr ? value : std::string();
}

} // namespace test
