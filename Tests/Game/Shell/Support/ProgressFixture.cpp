#include "Tests/Game/Shell/Support/ProgressFixture.h"

#include "Framework/GameApplication.h"
#include "Framework/GameWindow.h"
#include "Tests/Game/Support/GeneratedData.h"
#include "Tests/Game/Support/TestPlayer.h"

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
    PublishTestPlayer(mFolder, mConfig, mProfile);
    if (HasFatalFailure())
        return;
    // Every save asks for the window's mode once.
    mProfile.SetWindowModeQuery(
        [this]
        {
            ++mSaves;
            return mApp->GetWindow()->IsWindowed();
        });
    ClearLog();
}

void ProgressFixture::TearDown()
{
    ShellFixture::TearDown();
    WithdrawTestPlayer();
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
