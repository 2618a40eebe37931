#include "Tests/Game/Match3/Config/ConfigFixture.h"

#include "Core/File/Profiles.h"
#include "Core/File/UserDataFileContainer.h"
#include "Platform/Bass/TestHooks.h"

namespace test
{

namespace
{

const std::string kUserFolder = "user/";

/// A "DataSheet" with id and one "Element" per row of attributes.
std::string SheetText(const std::string& id, const std::vector<std::string>& rows)
{
    std::string text = "  <DataSheet id=\"" + id + "\">\n";
    for (const std::string& row : rows)
        text += "    <Element " + row + "/>\n";
    return text + "  </DataSheet>\n";
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Public operations

std::string LevelSheets::Text() const
{
    return "<?xml version=\"1.0\"?>\n<Data>\n" + SheetText("levels", levels) + SheetText("upgrades", upgrades) +
           SheetText("slotmachine", slots) + "</Data>\n";
}

void ConfigFixture::SetUp()
{
    DiskFixture::SetUp();
    StartProfiles();
    GameConfig::SetCurrent(&mConfig);
    GameProfile::SetCurrent(&mProfile);
}

void ConfigFixture::TearDown()
{
    GameConfig::SetCurrent(nullptr);
    GameProfile::SetCurrent(nullptr);
    DiskFixture::TearDown();
    // The sound system that the progress takes its volumes from opened the audio output.
    bass::ShutDown();
}

void ConfigFixture::Restart()
{
    RestartEngine();
    StartProfiles();
}

void ConfigFixture::WriteLevels(const LevelSheets& sheets) const
{
    mFolder.WriteFile("data/levels.xml", sheets.Text());
}

std::string ConfigFixture::ProfilesText() const
{
    return mFolder.ReadFile(kUserFolder + "profiles.xml");
}

// ---------------------------------------------------------------------------------------------
// Private helpers

void ConfigFixture::StartProfiles() const
{
    ASSERT_EQ(file::UserDataFileContainer::Instance()->SetRootPath(mFolder.WidePath(kUserFolder)), OB_OK);
    file::Profiles::Instance()->Load();
}

} // namespace test
