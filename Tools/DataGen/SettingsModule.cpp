#include "Tools/DataGen/SettingsModule.h"

#include "Tools/DataGen/Balance.h"
#include "Tools/DataGen/DataSet.h"
#include "Tools/DataGen/MusicModule.h"
#include "Tools/DataGen/XmlText.h"

#include <tinyxml2.h>

namespace datagen
{

namespace
{

constexpr const char* kItem = "data/game.xml";

std::string Join(const std::vector<std::string>& tracks)
{
    std::string list;
    for (const std::string& track : tracks)
        list += (list.empty() ? "" : ",") + track;
    return list;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction

SettingsModule::SettingsModule(std::vector<DialogEffect> effects) : mEffects(std::move(effects))
{
}

// ---------------------------------------------------------------------------------------------
// Public operations

const std::vector<std::string>& SettingsModule::DialogNames()
{
    static const std::vector<std::string> names = {
        "Common",      "Exit",    "IngameDialog",   "LevelStartDialog", "LevelSummaryDialog",
        "LevelSelect", "Options", "ProfilesDialog", "UpgradeDialog",    "TutorialDialog"};
    return names;
}

bool SettingsModule::Make(DataSet& set)
{
    tinyxml2::XMLDocument document;
    document.InsertEndChild(document.NewDeclaration());
    tinyxml2::XMLElement* game = document.NewElement("Game");
    document.InsertEndChild(game);

    if (!mEffects.empty())
    {
        tinyxml2::XMLElement* effects = game->InsertNewChildElement("DialogEffects");
        tinyxml2::XMLElement* data = effects->InsertNewChildElement("Data");
        for (const DialogEffect& effect : mEffects)
        {
            for (const std::string& scene : {effect.show, effect.hide})
            {
                if (!set.Has(scene))
                    return set.Fail(kItem, "the effect scene " + scene + " is not in the data set");
            }
            tinyxml2::XMLElement* anim = data->InsertNewChildElement("Anim");
            anim->SetAttribute("name", effect.name.c_str());
            anim->SetAttribute("show_anim_data", effect.show.c_str());
            anim->SetAttribute("hide_anim_data", effect.hide.c_str());
            anim->SetAttribute("preload", "1");
        }
        tinyxml2::XMLElement* dialogs = effects->InsertNewChildElement("Dialogs");
        for (const std::string& dialog : DialogNames())
            dialogs->InsertNewChildElement(dialog.c_str())->SetAttribute("effects", mEffects.front().name.c_str());
    }

    tinyxml2::XMLElement* music = game->InsertNewChildElement("Music");
    const std::pair<const char*, std::vector<std::string>> lists[] = {{"Menu", MusicModule::MenuTracks()},
                                                                      {"Game", MusicModule::GameTracks()}};
    for (const auto& [screen, tracks] : lists)
    {
        for (const std::string& track : tracks)
        {
            if (!set.Has("data/music/" + track))
                return set.Fail(kItem, "the track " + track + " is not in the data set");
        }
        music->InsertNewChildElement(screen)->SetAttribute("tracks", Join(tracks).c_str());
    }

    game->InsertNewChildElement("Brannic")->SetAttribute("stars_count_to_unlock_cluster", balance::kUnlockStars);
    return set.Write(kItem, XmlText(document));
}

} // namespace datagen
