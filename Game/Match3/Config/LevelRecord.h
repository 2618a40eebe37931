#pragma once

#include "Core/Base/Result.h"

#include <array>
#include <vector>

class ConfigRow;

/// One level of the configuration's "levels" sheet: its moves or time, the chip colours its
/// quests force, its quests in column order and the figures it recognises.
///
/// Quest kinds are the sheet's quest columns: 0 AA (chips of any colour), 1..4 A1..A4 (chips of
/// colour 1..4), 5 FF (figures of any type), 6..9 F1..F4 (figures of type 1..4), 10 BB (bonuses
/// of any kind), 11..14 B1..B4 (bonuses of kind 1..4), 15 S1 (points), 16 C1 (slot-machine spins).
class LevelRecord
{
public:
    /// A quest of the level: its kind and the count to reach.
    struct Quest
    {
        int kind = 0;   ///< quest kind 0..16
        int target = 0; ///< count to reach, at least 1
    };

    /// Number of quest kinds (and quest columns).
    static constexpr int kQuestKindCount = 17;
    /// Most quests a level may have.
    static constexpr int kMaxQuests = 3;
    /// Number of chip colours (1 red, 2 blue, 3 green, 4 yellow).
    static constexpr int kColourCount = 4;
    /// Number of figure types (1..4).
    static constexpr int kFigureCount = 4;

    /// Reads the row of the "levels" sheet. OB_FAIL, logged with the row and the column, when
    /// "num", "moves", "time" or "chips" is missing or a value would break the game: "num"
    /// outside 1..levelCount, "chips" outside 1..4, more than three quests, a quest target below 1.
    OBResultEnum Read(ConfigRow& row, int levelCount);

    /// The level's chip colours in out: the forced ones in column order, then distinct free
    /// colours drawn from the shared random sequence for the row's remaining "chips". Always OB_OK.
    OBResultEnum ResolveChipColours(std::vector<int>& out) const;

    /// Makes figure (1..4) available on this level; a figure already there, or a fifth, is ignored.
    void AddAvailableFigure(int figure);

    /// True when the level has a quest of kind.
    bool HasQuest(int kind) const;

    /// The level index: "num" − 1.
    int GetIndex() const { return mIndex; }
    /// Moves of the level; 0 for a level limited by time.
    int GetMoves() const { return mMoves; }
    /// Seconds of a level limited by time.
    float GetTime() const { return mTime; }
    /// The colours forced by colour quests, then 0 (a free colour) up to the row's "chips".
    const std::vector<int>& GetColours() const { return mColours; }
    /// The quests in column order.
    const std::vector<Quest>& GetQuests() const { return mQuests; }
    /// The figures (1..4) the level recognises, in the order they became available.
    const std::array<int, kFigureCount>& GetAvailableFigures() const { return mAvailableFigures; }
    /// How many entries of GetAvailableFigures are used.
    int GetAvailableFigureCount() const { return mAvailableFigureCount; }

private:
    /// Reads the quest columns in kind order, adding quests and forced colours.
    OBResultEnum ReadQuests(const ConfigRow& row);

    int mIndex = 0;
    int mMoves = 0;
    float mTime = 0.0f;
    std::vector<int> mColours;
    std::vector<Quest> mQuests;
    std::array<int, kFigureCount> mAvailableFigures{};
    int mAvailableFigureCount = 0;
};
