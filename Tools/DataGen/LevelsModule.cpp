#include "Tools/DataGen/LevelsModule.h"

#include "Tools/DataGen/Balance.h"
#include "Tools/DataGen/DataSet.h"
#include "Tools/DataGen/LevelPlan.h"
#include "Tools/DataGen/XmlText.h"

#include <tinyxml2.h>

#include <array>
#include <string>

namespace datagen
{

namespace
{

constexpr const char* kItem = "data/levels.xml";
constexpr std::array<const char*, balance::kUpgradeLevels> kSteps = {"base", "up1", "up2", "up3", "up4", "up5"};

/// The rewards of one to five equal reel icons: crystals, points, moves, seconds, luck (progress
/// of a quest), and points in place of luck when only score quests are left.
struct SlotReward
{
    const char* name;
    std::array<int, 5> values;
};
constexpr std::array<SlotReward, 6> kSlotRewards = {{
    {"crystall", {1, 3, 6, 10, 20}},
    {"score", {250, 600, 1200, 2500, 5000}},
    {"moves", {1, 2, 3, 4, 5}},
    {"time", {5, 10, 15, 20, 30}},
    {"luck", {1, 2, 3, 4, 5}},
    {"luck_score", {250, 600, 1200, 2500, 5000}},
}};

tinyxml2::XMLElement* Sheet(tinyxml2::XMLElement* data, const char* id)
{
    tinyxml2::XMLElement* sheet = data->InsertNewChildElement("DataSheet");
    sheet->SetAttribute("id", id);
    return sheet;
}

/// A row of the upgrades sheet from six values of any printable type.
template <typename T>
void UpgradeRow(tinyxml2::XMLElement* sheet, const char* name, const std::array<T, balance::kUpgradeLevels>& values)
{
    tinyxml2::XMLElement* row = sheet->InsertNewChildElement("Element");
    row->SetAttribute("name", name);
    for (std::size_t i = 0; i < kSteps.size(); ++i)
        row->SetAttribute(kSteps[i], values[i]);
}

/// Why level breaks a design rule; empty when it keeps them all.
std::string Broken(const levels::Level& level)
{
    if (level.quests.empty() || level.quests.size() > 3)
        return "has " + std::to_string(level.quests.size()) + " quests";
    for (const levels::Quest& quest : level.quests)
    {
        const double bound = levels::Bound(quest.kind, levels::Budget(level), level.colours, balance::kSlotJar[0]);
        if (quest.target < 1 || quest.target > bound)
            return std::string("asks for ") + std::to_string(quest.target) + " " + levels::Column(quest.kind) +
                   ", above its bound";
    }
    return {};
}

void WriteLevels(tinyxml2::XMLElement* sheet)
{
    for (const levels::Level& level : levels::Design())
    {
        tinyxml2::XMLElement* row = sheet->InsertNewChildElement("Element");
        row->SetAttribute("num", level.number);
        row->SetAttribute("moves", level.moves);
        row->SetAttribute("time", level.seconds);
        row->SetAttribute("chips", level.colours);
        for (const levels::Quest& quest : level.quests)
            row->SetAttribute(levels::Column(quest.kind), quest.target);
    }
}

void WriteUpgrades(tinyxml2::XMLElement* sheet)
{
    using namespace balance;
    static const char* const kCostRows[kUpgradeKinds] = {"time_cost", "lightning_cost",    "chained_lightning_cost",
                                                         "bomb_cost", "chained_bomb_cost", "slot_machine_cost",
                                                         "luck_cost"};
    for (int kind = 0; kind < kUpgradeKinds; ++kind)
        UpgradeRow(sheet, kCostRows[kind], kUpgradeCost[static_cast<std::size_t>(kind)]);
    UpgradeRow(sheet, "time_val", kTimeSeconds);
    UpgradeRow(sheet, "time_moves", kTimeMoves);
    UpgradeRow(sheet, "lightning_val", kLightning);
    UpgradeRow(sheet, "chained_lightning_val", kChainedLightning);
    UpgradeRow(sheet, "bomb_val", kBomb);
    UpgradeRow(sheet, "chained_bomb_val", kChainedBomb);
    UpgradeRow(sheet, "slot_machine_val", kSlotJar);
    UpgradeRow(sheet, "luck_val", kLuck);
}

void WriteSlotRewards(tinyxml2::XMLElement* sheet)
{
    for (const SlotReward& reward : kSlotRewards)
    {
        tinyxml2::XMLElement* row = sheet->InsertNewChildElement("Element");
        row->SetAttribute("name", reward.name);
        for (std::size_t i = 0; i < reward.values.size(); ++i)
            row->SetAttribute(("eq" + std::to_string(i + 1)).c_str(), reward.values[i]);
    }
}

} // namespace

bool LevelsModule::Make(DataSet& set)
{
    for (const levels::Level& level : levels::Design())
    {
        const std::string broken = Broken(level);
        if (!broken.empty())
            return set.Fail(kItem, "level " + std::to_string(level.number) + " " + broken);
    }
    tinyxml2::XMLDocument document;
    document.InsertEndChild(document.NewDeclaration());
    tinyxml2::XMLElement* data = document.NewElement("Data");
    document.InsertEndChild(data);
    WriteLevels(Sheet(data, "levels"));
    WriteUpgrades(Sheet(data, "upgrades"));
    WriteSlotRewards(Sheet(data, "slotmachine"));
    return set.Write(kItem, XmlText(document));
}

} // namespace datagen
