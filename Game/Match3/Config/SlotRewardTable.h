#pragma once

#include "Core/Base/Result.h"

#include <array>
#include <map>
#include <string>

namespace data
{
class GameData;
}

/// The slot machine's rewards, read from the configuration's "slotmachine" sheet: each row
/// ("crystall", "score", "moves", "time", "luck", "luck_score") holds five rewards, for a spin
/// showing its icon 1 to 5 times (columns "eq1".."eq5").
class SlotRewardTable
{
public:
    /// Number of rewards of a row.
    static constexpr int kRewardCount = 5;

    /// Reads the "slotmachine" sheet of document; a repeated name overwrites its row. OB_FAIL,
    /// logged with the row and the column, when the sheet is missing, a record lacks "name" or a
    /// reward column, or the "time" row holds a negative reward (seconds are paid as unsigned).
    OBResultEnum Load(data::GameData& document);

    /// The row's reward at index 0..4; 0 when there is no such row or index.
    int Get(const std::wstring& row, int index) const;

private:
    std::map<std::wstring, std::array<int, kRewardCount>> mRows;
};
