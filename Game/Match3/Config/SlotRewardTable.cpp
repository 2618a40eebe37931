#include "Game/Match3/Config/SlotRewardTable.h"

#include "Game/Match3/Config/ConfigRow.h"

namespace
{

/// The reward columns "eq1".."eq5".
constexpr std::array<const wchar_t*, SlotRewardTable::kRewardCount> kRewardColumns = {L"eq1", L"eq2", L"eq3", L"eq4",
                                                                                      L"eq5"};

/// The row of seconds added on levels limited by time.
constexpr const wchar_t* kTimeRow = L"time";

} // namespace

// ---------------------------------------------------------------------------------------------
// Public operations

OBResultEnum SlotRewardTable::Load(data::GameData& document)
{
    return ConfigRow::ReadSheet(document, L"slotmachine",
                                [this](ConfigRow& row)
                                {
                                    std::wstring name;
                                    if (row.ReadString(L"name", name) != OB_OK)
                                        return OB_FAIL;
                                    row.SetLabel(L"\"" + name + L"\"");
                                    std::array<int, kRewardCount>& rewards = mRows[name];
                                    for (std::size_t i = 0; i < rewards.size(); ++i)
                                    {
                                        if (row.ReadInt(kRewardColumns[i], rewards[i]) != OB_OK)
                                            return OB_FAIL;
                                        // Seconds are paid as an unsigned count: a negative one would add days to the
                                        // level.
                                        if (name == kTimeRow && rewards[i] < 0)
                                            return row.Refuse(kRewardColumns[i], L"a reward of " +
                                                                                     std::to_wstring(rewards[i]) +
                                                                                     L" seconds is negative");
                                    }
                                    return OB_OK;
                                });
}

int SlotRewardTable::Get(const std::wstring& row, int index) const
{
    const auto found = mRows.find(row);
    if (found == mRows.end() || index < 0 || index >= kRewardCount)
        return 0;
    return found->second[static_cast<std::size_t>(index)];
}
