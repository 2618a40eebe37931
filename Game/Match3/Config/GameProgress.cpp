#include "Game/Match3/Config/GameProgress.h"

#include "Core/Base/LogSite.h"
#include "Core/Base/Parse.h"
#include "Core/Base/Strings.h"

#include <tinyxml2.h>

namespace
{

constexpr const char* kLevel = "Level";
constexpr const char* kSlotMachine = "SlotMachine";
constexpr const char* kBonusUpgrade = "BonusUpgrade";
constexpr const char* kTutorial = "Tutorial";

/// Reads the attributes of one player's record, logging the first that cannot be taken.
class RecordReader
{
public:
    explicit RecordReader(const std::wstring& player) : mPlayer(player) {}

    /// The attribute's text; OB_FAIL, logged, when element lacks it.
    OBResultEnum ReadText(const tinyxml2::XMLElement& element, const char* name, const char*& out) const
    {
        out = element.Attribute(name);
        return out != nullptr ? OB_OK : Refuse(element, name, L"the attribute is missing");
    }

    /// The attribute read as atoi reads it; OB_FAIL, logged, when element lacks it.
    OBResultEnum ReadInt(const tinyxml2::XMLElement& element, const char* name, int& out) const
    {
        const char* text = nullptr;
        if (ReadText(element, name, text) != OB_OK)
            return OB_FAIL;
        out = base::ParseInt(text);
        return OB_OK;
    }

    /// As ReadInt, and OB_FAIL, logged, for a value outside range.
    OBResultEnum ReadInRange(const tinyxml2::XMLElement& element, const char* name, GameProgress::Range range,
                             int& out) const
    {
        if (ReadInt(element, name, out) != OB_OK)
            return OB_FAIL;
        if (range.Holds(out))
            return OB_OK;
        return Refuse(element, name,
                      std::to_wstring(out) + L" is outside " + std::to_wstring(range.min) + L".." +
                          std::to_wstring(range.max));
    }

private:
    OBResultEnum Refuse(const tinyxml2::XMLElement& element, const char* name, const std::wstring& problem) const
    {
        OB_LOG(L"profiles.xml, player \"%s\", element \"%s\" on line %d, attribute \"%s\": %s; the player's "
               L"progress is not loaded\n",
               mPlayer, base::ToWide(element.Name(), base::ENCODING_UTF8), element.GetLineNum(),
               base::ToWide(name, base::ENCODING_UTF8), problem);
        return OB_FAIL;
    }

    const std::wstring& mPlayer;
};

/// Calls read with each child of element named name, in order, until one fails.
template <typename Read>
OBResultEnum ForEachChild(const tinyxml2::XMLElement& element, const char* name, Read read)
{
    for (const tinyxml2::XMLElement* child = element.FirstChildElement(name); child != nullptr;
         child = child->NextSiblingElement(name))
    {
        if (read(*child) != OB_OK)
            return OB_FAIL;
    }
    return OB_OK;
}

/// A new child of parent named name, appended.
tinyxml2::XMLElement& AppendChild(tinyxml2::XMLElement& parent, const char* name)
{
    tinyxml2::XMLElement* child = parent.GetDocument()->NewElement(name);
    parent.InsertEndChild(child);
    return *child;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Public operations

OBResultEnum GameProgress::Read(const tinyxml2::XMLElement& element, const std::wstring& player)
{
    const RecordReader reader(player);
    if (reader.ReadInt(element, "crystals", crystals) != OB_OK ||
        reader.ReadInRange(element, "last_cluster", kLastClusters, lastCluster) != OB_OK)
        return OB_FAIL;
    const auto readLevel = [&](const tinyxml2::XMLElement& level)
    {
        int num = 0;
        int count = 0;
        if (reader.ReadInRange(level, "num", kLevelIndexes, num) != OB_OK ||
            reader.ReadInRange(level, "stars", kStars, count) != OB_OK)
            return OB_FAIL;
        if (num >= static_cast<int>(stars.size()))
            stars.resize(static_cast<std::size_t>(num) + 1);
        stars[static_cast<std::size_t>(num)] = count;
        return OB_OK;
    };
    const auto readSlot = [&](const tinyxml2::XMLElement& slot)
    {
        int num = 0;
        if (reader.ReadInRange(slot, "num", kLevelIndexes, num) != OB_OK)
            return OB_FAIL;
        boughtSlots.insert(num);
        return OB_OK;
    };
    const auto readUpgrade = [&](const tinyxml2::XMLElement& upgrade)
    {
        int kind = 0;
        int level = 0;
        if (reader.ReadInRange(upgrade, "num", kUpgradeKinds, kind) != OB_OK ||
            reader.ReadInRange(upgrade, "upgrade", kUpgradeLevels, level) != OB_OK)
            return OB_FAIL;
        upgrades[static_cast<std::size_t>(kind)] = level;
        return OB_OK;
    };
    const auto readTutorial = [&](const tinyxml2::XMLElement& tutorial)
    {
        int id = 0;
        const char* complete = nullptr;
        if (reader.ReadInt(tutorial, "level", id) != OB_OK || reader.ReadText(tutorial, "complete", complete) != OB_OK)
            return OB_FAIL;
        tutorials[id] = base::ParseBool(complete);
        return OB_OK;
    };
    if (ForEachChild(element, kLevel, readLevel) != OB_OK || ForEachChild(element, kSlotMachine, readSlot) != OB_OK ||
        ForEachChild(element, kBonusUpgrade, readUpgrade) != OB_OK)
        return OB_FAIL;
    return ForEachChild(element, kTutorial, readTutorial);
}

void GameProgress::Write(tinyxml2::XMLElement& element) const
{
    element.SetAttribute("crystals", crystals);
    element.SetAttribute("last_cluster", lastCluster);
    for (std::size_t num = 0; num < stars.size(); ++num)
    {
        tinyxml2::XMLElement& level = AppendChild(element, kLevel);
        level.SetAttribute("num", static_cast<int>(num));
        level.SetAttribute("stars", stars[num]);
    }
    for (int num : boughtSlots)
        AppendChild(element, kSlotMachine).SetAttribute("num", num);
    for (std::size_t kind = 0; kind < upgrades.size(); ++kind)
    {
        tinyxml2::XMLElement& upgrade = AppendChild(element, kBonusUpgrade);
        upgrade.SetAttribute("num", static_cast<int>(kind));
        upgrade.SetAttribute("upgrade", upgrades[kind]);
    }
    for (const auto& [id, complete] : tutorials)
    {
        tinyxml2::XMLElement& tutorial = AppendChild(element, kTutorial);
        tutorial.SetAttribute("level", id);
        tutorial.SetAttribute("complete", complete ? "1" : "0");
    }
}
