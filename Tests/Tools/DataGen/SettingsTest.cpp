#include "Tests/Tools/DataGen/DataFixture.h"
#include "Tools/DataGen/SettingsModule.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <filesystem>
#include <set>
#include <sstream>

namespace
{

class SettingsTest : public test::DataFixture
{
protected:
    void SetUp() override
    {
        DataFixture::SetUp();
        const std::string text = ReadDisk("data/game.xml");
        ASSERT_EQ(mDocument.Parse(text.c_str(), text.size()), tinyxml2::XML_SUCCESS);
        mGame = mDocument.FirstChildElement();
        ASSERT_NE(mGame, nullptr);
    }

    tinyxml2::XMLDocument mDocument;
    const tinyxml2::XMLElement* mGame = nullptr;
};

TEST_F(SettingsTest, TheRootIsGameWithAThresholdThatOpensChapters)
{
    EXPECT_STREQ(mGame->Name(), "Game");
    const tinyxml2::XMLElement* brannic = mGame->FirstChildElement("Brannic");
    ASSERT_NE(brannic, nullptr);
    int stars = 0;
    ASSERT_EQ(brannic->QueryIntAttribute("stars_count_to_unlock_cluster", &stars), tinyxml2::XML_SUCCESS);
    EXPECT_TRUE(stars > 20 && stars <= 60) << stars;
}

TEST_F(SettingsTest, BothPlaylistsNameTracksThatExist)
{
    const tinyxml2::XMLElement* music = mGame->FirstChildElement("Music");
    ASSERT_NE(music, nullptr);
    for (const char* screen : {"Menu", "Game"})
    {
        const tinyxml2::XMLElement* list = music->FirstChildElement(screen);
        ASSERT_NE(list, nullptr) << screen;
        const char* tracks = list->Attribute("tracks");
        ASSERT_NE(tracks, nullptr) << screen;
        std::stringstream items(tracks);
        std::string track;
        int count = 0;
        while (std::getline(items, track, ','))
        {
            ++count;
            EXPECT_TRUE(std::filesystem::is_regular_file(Root() / ("data/music/" + track))) << track;
        }
        EXPECT_GE(count, 1) << screen;
    }
}

TEST_F(SettingsTest, DialogEffectsAreWellFormedWhenPresent)
{
    const tinyxml2::XMLElement* effects = mGame->FirstChildElement("DialogEffects");
    if (effects == nullptr)
        GTEST_SKIP() << "no dialog effects: every dialog appears and goes at once";
    std::set<std::string> names;
    for (const tinyxml2::XMLElement* anim = effects->FirstChildElement("Data")->FirstChildElement(); anim != nullptr;
         anim = anim->NextSiblingElement())
    {
        EXPECT_STREQ(anim->Name(), "Anim");
        ASSERT_NE(anim->Attribute("name"), nullptr);
        EXPECT_TRUE(names.insert(anim->Attribute("name")).second);
        for (const char* scene : {"show_anim_data", "hide_anim_data"})
        {
            ASSERT_NE(anim->Attribute(scene), nullptr);
            EXPECT_TRUE(std::filesystem::is_regular_file(Root() / anim->Attribute(scene))) << anim->Attribute(scene);
        }
    }
    const std::vector<std::string>& known = datagen::SettingsModule::DialogNames();
    std::set<std::string> dialogs;
    for (const tinyxml2::XMLElement* dialog = effects->FirstChildElement("Dialogs")->FirstChildElement();
         dialog != nullptr; dialog = dialog->NextSiblingElement())
    {
        EXPECT_NE(std::find(known.begin(), known.end(), dialog->Name()), known.end()) << dialog->Name();
        EXPECT_TRUE(dialogs.insert(dialog->Name()).second) << dialog->Name();
        ASSERT_NE(dialog->Attribute("effects"), nullptr);
        EXPECT_EQ(names.count(dialog->Attribute("effects")), 1u);
    }
}

} // namespace
