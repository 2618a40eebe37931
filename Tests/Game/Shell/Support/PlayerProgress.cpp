#include "Tests/Game/Shell/Support/PlayerProgress.h"

#include "Core/File/Profiles.h"
#include "Core/File/UserDataFileContainer.h"
#include "Platform/Bass/TestHooks.h"
#include "Tests/Game/Support/GeneratedData.h"
#include "Tests/Support/TempFolder.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

namespace test
{

namespace
{

const std::string kUserFolder = "user/";

/// Keeps the first count records of the "levels" sheet of the document at path.
bool KeepLevels(const std::string& path, int count)
{
    tinyxml2::XMLDocument document;
    if (document.LoadFile(path.c_str()) != tinyxml2::XML_SUCCESS)
        return false;
    for (tinyxml2::XMLElement* sheet = document.RootElement()->FirstChildElement("DataSheet"); sheet != nullptr;
         sheet = sheet->NextSiblingElement("DataSheet"))
    {
        if (std::string(sheet->Attribute("id")) != "levels")
            continue;
        int kept = 0;
        for (tinyxml2::XMLElement* row = sheet->FirstChildElement("Element"); row != nullptr;)
        {
            tinyxml2::XMLElement* next = row->NextSiblingElement("Element");
            if (kept++ >= count)
                sheet->DeleteChild(row);
            row = next;
        }
    }
    return document.SaveFile(path.c_str()) == tinyxml2::XML_SUCCESS;
}

} // namespace

PlayerProgress::~PlayerProgress()
{
    if (GameConfig::Current() == &config)
        GameConfig::SetCurrent(nullptr);
    if (GameProfile::Current() == &profile)
        GameProfile::SetCurrent(nullptr);
    // Saving the progress's volumes opened the audio output.
    bass::ShutDown();
}

bool PlayerProgress::Start(const TempFolder& folder, int levels)
{
    mFolder = &folder;
    if (!CopyGeneratedData(folder, {"data/levels.xml"}))
    {
        ADD_FAILURE() << "no generated data set";
        return false;
    }
    if (levels >= 0 && !KeepLevels((folder.Path() / "data/levels.xml").string(), levels))
    {
        ADD_FAILURE() << "the levels cannot be cut down";
        return false;
    }
    config = GameConfig();
    tinyxml2::XMLDocument game;
    if (game.LoadFile("data/game.xml") != tinyxml2::XML_SUCCESS || config.Load(game) != OB_OK)
    {
        ADD_FAILURE() << "the configuration cannot be loaded";
        return false;
    }
    if (file::UserDataFileContainer::Instance()->SetRootPath(folder.WidePath(kUserFolder)) != OB_OK)
    {
        ADD_FAILURE() << "the user data cannot be rooted";
        return false;
    }
    GameConfig::SetCurrent(&config);
    GameProfile::SetCurrent(&profile);
    return true;
}

bool PlayerProgress::Load(const std::vector<int>& stars, int lastCluster)
{
    std::string record = "<GameProfile crystals=\"0\" last_cluster=\"" + std::to_string(lastCluster) + "\">";
    for (std::size_t num = 0; num < stars.size(); ++num)
        record += "<Level num=\"" + std::to_string(num) + "\" stars=\"" + std::to_string(stars[num]) + "\"/>";
    record += "</GameProfile>";
    mFolder->WriteFile(kUserFolder + "profiles.xml",
                       "<Profiles currentProfile=\"Ann\"><Profile name=\"Ann\">" + record + "</Profile></Profiles>");
    file::Profiles::Instance()->Load();
    profile.Reset();
    if (profile.Load() != OB_OK)
    {
        ADD_FAILURE() << "Ann's progress cannot be loaded";
        return false;
    }
    return true;
}

std::string PlayerProgress::SavedText() const
{
    return mFolder->ReadFile(kUserFolder + "profiles.xml");
}

std::vector<int> Stars(int count, int each, const std::vector<int>& tail)
{
    std::vector<int> stars(static_cast<std::size_t>(count), each);
    stars.insert(stars.end(), tail.begin(), tail.end());
    return stars;
}

} // namespace test
