#include "Tests/Game/Support/TestPlayer.h"

#include "Core/File/Profiles.h"
#include "Core/File/UserDataFileContainer.h"
#include "Game/Match3/Config/GameConfig.h"
#include "Game/Match3/Config/GameProfile.h"
#include "Platform/Bass/TestHooks.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

namespace test
{

void PublishTestPlayer(const TempFolder& folder, GameConfig& config, GameProfile& profile)
{
    tinyxml2::XMLDocument game;
    ASSERT_EQ(game.LoadFile((folder.Path() / "data/game.xml").c_str()), tinyxml2::XML_SUCCESS);
    ASSERT_EQ(config.Load(game), OB_OK);
    folder.WriteFile("user/profiles.xml", R"(<Profiles currentProfile="Tester"><Profile name="Tester"/></Profiles>)");
    ASSERT_EQ(file::UserDataFileContainer::Instance()->SetRootPath(folder.WidePath("user/")), OB_OK);
    file::Profiles::Instance()->Load();
    ASSERT_EQ(profile.Load(), OB_OK);
    GameConfig::SetCurrent(&config);
    GameProfile::SetCurrent(&profile);
}

void WithdrawTestPlayer()
{
    GameConfig::SetCurrent(nullptr);
    GameProfile::SetCurrent(nullptr);
    bass::ShutDown();
}

} // namespace test
