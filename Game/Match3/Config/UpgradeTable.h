#pragma once

#include "Core/Base/Result.h"

#include <array>
#include <string>
#include <vector>

namespace data
{
class GameData;
}

class ConfigRow;

/// The prices and values of the seven upgrades (0 time, 1 lightning, 2 chained lightning, 3 bomb,
/// 4 chained bomb, 5 slot machine, 6 luck) at each upgrade level 0..5, read from the
/// configuration's "upgrades" sheet: one record per row ("bomb_cost", "bomb_val", ...), its six
/// columns "base" and "up1".."up5" the entries of levels 0..5. Rows the sheet lacks stay zero.
class UpgradeTable
{
public:
    /// Number of upgrade kinds.
    static constexpr int kKindCount = 7;
    /// Number of upgrade levels, 0 (no purchase) to 5.
    static constexpr int kLevelCount = 6;

    /// Upgrade kinds, also their indexes in the player's upgrade levels.
    enum Kind
    {
        kTime = 0,
        kLightning = 1,
        kChainedLightning = 2,
        kBomb = 3,
        kChainedBomb = 4,
        kSlotMachine = 5,
        kLuck = 6,
    };

    /// A row's six entries, by upgrade level.
    template <typename T>
    using Row = std::array<T, kLevelCount>;

    /// Reads the "upgrades" sheet of document. Rows of other names are skipped (logged). OB_FAIL,
    /// logged with the row and the column, when the sheet is missing, a record lacks "name" or one
    /// of its six columns, or a slot-machine capacity is below 1.
    OBResultEnum Load(data::GameData& document);

    /// The price in crystals of kind at level ("base" is never charged).
    int GetCost(int kind, int level) const;
    /// "time_val": extra seconds on levels limited by time.
    float GetTimeSeconds(int level) const;
    /// "time_moves": extra moves on levels limited by moves.
    int GetTimeMoves(int level) const;
    /// "lightning_val": the lightning's size.
    int GetLightning(int level) const;
    /// "chained_lightning_val": one size per link.
    const std::vector<int>& GetChainedLightning(int level) const;
    /// "bomb_val": the bomb's size.
    int GetBomb(int level) const;
    /// "chained_bomb_val": one size per link.
    const std::vector<int>& GetChainedBomb(int level) const;
    /// "slot_machine_val": the capacity of each colour jar of the slot machine.
    int GetSlotCapacity(int level) const;
    /// "luck_val".
    float GetLuck(int level) const;

private:
    /// Reads the record's six columns into the row it names; OB_OK for a name of no row.
    OBResultEnum ReadRow(const ConfigRow& row, const std::wstring& name);

    /// Refuses slot-machine capacities below 1, which would start a spin on every chip.
    OBResultEnum CheckSlotCapacity(const ConfigRow& row);

    /// The entry of row at level; a default value, logged, for a level outside 0..5.
    template <typename T>
    const T& Entry(const Row<T>& row, int level) const;

    std::array<Row<int>, kKindCount> mCosts{};
    Row<float> mTimeSeconds{};
    Row<int> mTimeMoves{};
    Row<int> mLightning{};
    Row<std::vector<int>> mChainedLightning;
    Row<int> mBomb{};
    Row<std::vector<int>> mChainedBomb;
    Row<int> mSlotCapacity{};
    Row<float> mLuck{};
    bool mHasSlotCapacity = false;
};
