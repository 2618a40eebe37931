#include "Game/Match3/Config/UpgradeTable.h"

#include "Core/Base/LogSite.h"
#include "Core/Base/Parse.h"
#include "Core/Base/Strings.h"
#include "Game/Match3/Config/ConfigRow.h"

#include <string>
#include <utility>
#include <variant>

namespace
{

/// The columns of a row's entries, by upgrade level.
constexpr std::array<const wchar_t*, UpgradeTable::kLevelCount> kLevelColumns = {L"base", L"up1", L"up2",
                                                                                 L"up3",  L"up4", L"up5"};

constexpr const wchar_t* kSlotCapacityRow = L"slot_machine_val";

using IntRow = UpgradeTable::Row<int>;
using FloatRow = UpgradeTable::Row<float>;
using ListRow = UpgradeTable::Row<std::vector<int>>;

/// The row a record fills, by its type.
using RowTarget = std::variant<IntRow*, FloatRow*, ListRow*>;

/// The integers of a list entry "2;3;4": each piece between ";" read as atoi reads it, so an empty
/// piece gives 0; an empty entry gives no integers.
std::vector<int> SplitList(const std::wstring& text)
{
    std::vector<int> values;
    if (text.empty())
        return values;
    std::size_t start = 0;
    for (;;)
    {
        const std::size_t end = text.find(L';', start);
        const std::wstring piece = text.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start);
        values.push_back(base::ParseInt(base::ToNarrow(piece, base::ENCODING_UTF8)));
        if (end == std::wstring::npos)
            return values;
        start = end + 1;
    }
}

OBResultEnum ReadEntry(const ConfigRow& row, const wchar_t* column, int& out)
{
    return row.ReadInt(column, out);
}

OBResultEnum ReadEntry(const ConfigRow& row, const wchar_t* column, float& out)
{
    return row.ReadFloat(column, out);
}

OBResultEnum ReadEntry(const ConfigRow& row, const wchar_t* column, std::vector<int>& out)
{
    std::wstring text;
    if (row.ReadString(column, text) != OB_OK)
        return OB_FAIL;
    out = SplitList(text);
    return OB_OK;
}

/// Reads the six entries of row into target.
template <typename T>
OBResultEnum ReadEntries(const ConfigRow& row, UpgradeTable::Row<T>& target)
{
    for (int level = 0; level < UpgradeTable::kLevelCount; ++level)
    {
        const auto at = static_cast<std::size_t>(level);
        if (ReadEntry(row, kLevelColumns[at], target[at]) != OB_OK)
            return OB_FAIL;
    }
    return OB_OK;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Public operations

OBResultEnum UpgradeTable::Load(data::GameData& document)
{
    mHasSlotCapacity = false;
    const OBResultEnum read = ConfigRow::ReadSheet(document, L"upgrades",
                                                   [this](ConfigRow& row)
                                                   {
                                                       std::wstring name;
                                                       if (row.ReadString(L"name", name) != OB_OK)
                                                           return OB_FAIL;
                                                       row.SetLabel(L"\"" + name + L"\"");
                                                       return ReadRow(row, name);
                                                   });
    if (read != OB_OK)
        return OB_FAIL;
    if (!mHasSlotCapacity)
    {
        OB_LOG(L"data/levels.xml, sheet \"upgrades\": the row \"%s\" is missing; the slot machine's jars would "
               L"hold nothing; the configuration is not loaded\n",
               kSlotCapacityRow);
        return OB_FAIL;
    }
    return OB_OK;
}

int UpgradeTable::GetCost(int kind, int level) const
{
    static const Row<int> kNone{};
    return Entry(kind >= 0 && kind < kKindCount ? mCosts[static_cast<std::size_t>(kind)] : kNone, level);
}

float UpgradeTable::GetTimeSeconds(int level) const
{
    return Entry(mTimeSeconds, level);
}

int UpgradeTable::GetTimeMoves(int level) const
{
    return Entry(mTimeMoves, level);
}

int UpgradeTable::GetLightning(int level) const
{
    return Entry(mLightning, level);
}

const std::vector<int>& UpgradeTable::GetChainedLightning(int level) const
{
    return Entry(mChainedLightning, level);
}

int UpgradeTable::GetBomb(int level) const
{
    return Entry(mBomb, level);
}

const std::vector<int>& UpgradeTable::GetChainedBomb(int level) const
{
    return Entry(mChainedBomb, level);
}

int UpgradeTable::GetSlotCapacity(int level) const
{
    return Entry(mSlotCapacity, level);
}

float UpgradeTable::GetLuck(int level) const
{
    return Entry(mLuck, level);
}

// ---------------------------------------------------------------------------------------------
// Private helpers

OBResultEnum UpgradeTable::ReadRow(const ConfigRow& row, const std::wstring& name)
{
    const std::pair<const wchar_t*, RowTarget> rows[] = {
        {L"time_cost", &mCosts[kTime]},
        {L"time_val", &mTimeSeconds},
        {L"time_moves", &mTimeMoves},
        {L"lightning_cost", &mCosts[kLightning]},
        {L"lightning_val", &mLightning},
        {L"chained_lightning_cost", &mCosts[kChainedLightning]},
        {L"chained_lightning_val", &mChainedLightning},
        {L"bomb_cost", &mCosts[kBomb]},
        {L"bomb_val", &mBomb},
        {L"chained_bomb_cost", &mCosts[kChainedBomb]},
        {L"chained_bomb_val", &mChainedBomb},
        {L"slot_machine_cost", &mCosts[kSlotMachine]},
        {kSlotCapacityRow, &mSlotCapacity},
        {L"luck_cost", &mCosts[kLuck]},
        {L"luck_val", &mLuck},
    };
    for (const auto& [rowName, target] : rows)
    {
        if (name != rowName)
            continue;
        if (std::visit([&row](auto* entries) { return ReadEntries(row, *entries); }, target) != OB_OK)
            return OB_FAIL;
        return name == kSlotCapacityRow ? CheckSlotCapacity(row) : OB_OK;
    }
    row.Note(L"no upgrade has this row; it is skipped");
    return OB_OK;
}

OBResultEnum UpgradeTable::CheckSlotCapacity(const ConfigRow& row)
{
    for (int level = 0; level < kLevelCount; ++level)
    {
        const int capacity = mSlotCapacity[static_cast<std::size_t>(level)];
        // A jar of no capacity is full at once: every chip would start a spin.
        if (capacity < 1)
            return row.Refuse(kLevelColumns[static_cast<std::size_t>(level)],
                              L"a slot-machine jar's capacity of " + std::to_wstring(capacity) + L" is not positive");
    }
    mHasSlotCapacity = true;
    return OB_OK;
}

template <typename T>
const T& UpgradeTable::Entry(const Row<T>& row, int level) const
{
    static const T kNone{};
    if (level >= 0 && level < kLevelCount)
        return row[static_cast<std::size_t>(level)];
    OB_LOG(L"Upgrade level %s is outside 0..5; its value is taken as none\n", std::to_wstring(level));
    return kNone;
}
