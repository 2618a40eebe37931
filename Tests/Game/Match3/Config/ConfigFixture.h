#pragma once

#include "Game/Match3/Config/GameConfig.h"
#include "Game/Match3/Config/GameProfile.h"
#include "Tests/Support/DiskFixture.h"

#include <string>
#include <vector>

namespace test
{

/// The three sheets of "data/levels.xml" as rows of attributes ("num=\"1\" moves=\"20\" ..."),
/// by default a valid set: three levels, every upgrade row, every slot-machine row.
struct LevelSheets
{
    std::vector<std::string> levels = {
        R"(num="1" moves="20" time="0" chips="3" AA="30")",
        R"(num="2" moves="0" time="90" chips="4" A2="12" S1="2000")",
        R"(num="3" moves="25" time="0" chips="4" F2="2" C1="1")",
    };
    std::vector<std::string> upgrades = {
        R"(name="time_cost" base="0" up1="15" up2="40" up3="80" up4="150" up5="250")",
        R"(name="time_val" base="0" up1="5" up2="10" up3="15.5" up4="20" up5="30")",
        R"(name="time_moves" base="0" up1="1" up2="2" up3="3" up4="4" up5="5")",
        R"(name="lightning_cost" base="0" up1="16" up2="41" up3="81" up4="151" up5="251")",
        R"(name="lightning_val" base="4" up1="5" up2="6" up3="8" up4="10" up5="12")",
        R"(name="chained_lightning_cost" base="0" up1="17" up2="42" up3="82" up4="152" up5="252")",
        R"(name="chained_lightning_val" base="4;3" up1="4;4" up2="5;4;3" up3="2;;7" up4="" up5="7;6;5;5")",
        R"(name="bomb_cost" base="0" up1="18" up2="43" up3="83" up4="153" up5="253")",
        R"(name="bomb_val" base="4" up1="6" up2="8" up3="10" up4="12" up5="16")",
        R"(name="chained_bomb_cost" base="0" up1="19" up2="44" up3="84" up4="154" up5="254")",
        R"(name="chained_bomb_val" base="4;3" up1="4;4" up2="5;4;3" up3="6;5;4" up4="8;6;5;4" up5="10;8;6;5")",
        R"(name="slot_machine_cost" base="0" up1="20" up2="45" up3="85" up4="155" up5="255")",
        R"(name="slot_machine_val" base="20" up1="18" up2="16" up3="14" up4="12" up5="10")",
        R"(name="luck_cost" base="0" up1="21" up2="46" up3="86" up4="156" up5="256")",
        R"(name="luck_val" base="0" up1="1" up2="2" up3="3" up4="4" up5="5.25")",
    };
    std::vector<std::string> slots = {
        R"(name="crystall" eq1="1" eq2="3" eq3="6" eq4="10" eq5="20")",
        R"(name="score" eq1="250" eq2="600" eq3="1200" eq4="2500" eq5="5000")",
        R"(name="moves" eq1="1" eq2="2" eq3="3" eq4="4" eq5="5")",
        R"(name="time" eq1="5" eq2="10" eq3="15" eq4="20" eq5="30")",
        R"(name="luck" eq1="1" eq2="2" eq3="3" eq4="4" eq5="5")",
        R"(name="luck_score" eq1="260" eq2="610" eq3="1210" eq4="2510" eq5="5010")",
    };

    /// The document's text.
    std::string Text() const;
};

/// A test of the game's configuration and the player's progress: fresh services in a temporary
/// folder (DiskFixture), the user data rooted in its "user/", the players' list loaded, and a
/// configuration and a progress of the test's own published for its length.
class ConfigFixture : public DiskFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    /// A new run of the program: the services go (the players' list saving itself) and come
    /// back, the list loaded again.
    void Restart();

    /// Writes "data/levels.xml" from sheets.
    void WriteLevels(const LevelSheets& sheets) const;

    /// The text of "profiles.xml"; empty when there is none.
    std::string ProfilesText() const;

    /// "data/game.xml" as the application parses it, with the chapter threshold stars.
    static const char* GameDocumentText() { return R"(<Game><Brannic stars_count_to_unlock_cluster="40"/></Game>)"; }

    GameConfig mConfig;   ///< published as the game's configuration, not loaded
    GameProfile mProfile; ///< published as the player's progress, empty

private:
    /// Roots the user data in the test's folder and loads the players' list.
    void StartProfiles() const;
};

} // namespace test
