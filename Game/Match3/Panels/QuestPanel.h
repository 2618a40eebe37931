#pragma once

#include "Core/Base/Result.h"
#include "Core/Layer/Layer.h"
#include "Core/Math/Vector3.h"
#include "Game/Match3/Config/LevelRecord.h"

#include <array>
#include <string>
#include <vector>

namespace file
{
class ImageContainer;
}

namespace layer
{
class ImageLayer;
class TextLayer;
} // namespace layer

class LevelResult;

/// The level's quests (at most three), each with its icon, a "progress/target" text and a check
/// mark: it counts what the game field reports (chips, figures, bonuses, points, spins, luck),
/// marks a quest done when its target is reached, and hands the progress to the level's result.
class QuestPanel : public layer::Layer
{
public:
    /// Quest kind of an empty slot.
    static constexpr int kNoQuest = 17;
    /// Quest kind of the score quest (S1), which luck never advances.
    static constexpr int kScoreQuest = 15;
    /// Quest kind of the slot-machine quest (C1).
    static constexpr int kSpinQuest = 16;
    /// The counters' letter spacing in pixels: tight, so that the longest counter of the
    /// levels ("2344/2400") fits between the round ends of its well.
    static constexpr float kCounterSpacing = -2.0f;

    /// One quest slot.
    struct Entry
    {
        layer::ImageLayer* icon = nullptr;  ///< owned, a child of the panel
        layer::ImageLayer* check = nullptr; ///< owned, a child of the panel
        layer::TextLayer* text = nullptr;   ///< owned, a child of the panel
        math::Vector3 textPosition;         ///< where the text is centred
        float textRoom = 0.0f;              ///< the width the text may take in its well
        float fit = 1.0f;                   ///< the text's scale at rest: below 1 when wider than its room
        int kind = kNoQuest;                ///< quest kind 0..16, or kNoQuest
        unsigned target = 0;                ///< positive
        unsigned progress = 0;              ///< never above the target
        float pulse = 0.0f;                 ///< seconds the text keeps growing
    };

    /// No quests.
    QuestPanel() = default;
    /// Deletes the panel's layers.
    ~QuestPanel() override;
    QuestPanel(const QuestPanel&) = delete;
    QuestPanel& operator=(const QuestPanel&) = delete;

    /// Builds the background from interfaceLayout and one slot per quest, with its icon from
    /// iconLayout. Quests beyond the third and quests with a target below 1 are logged and left
    /// out. OB_FAIL (logged) when a picture or the text place "quests/quest%d/90_90" is missing.
    OBResultEnum Init(file::ImageContainer* interfaceLayout, file::ImageContainer* iconLayout,
                      const std::vector<LevelRecord::Quest>& quests);

    /// A chip of colour left the board (0 counts nothing).
    void CountChip(int colour);
    /// A figure of type 1..4 was recognised.
    void CountFigure(int figure);
    /// A bonus of kind 1..4 fired.
    void CountBonus(int kind);
    /// Points were scored.
    void AddScore(unsigned points);
    /// The slot machine paid a spin.
    void CountSpin();
    /// Adds amount to one unfinished quest other than a score quest, drawn with the shared
    /// random sequence; nothing without such a quest.
    void AddLuck(unsigned amount);

    /// True when every quest has reached its target (also with no quests).
    bool AreAllDone() const;
    /// True when some quest is unfinished and every unfinished one is a score quest.
    bool HasOnlyScoreQuestsLeft() const;
    /// Adds every quest, in order, to result.
    void AddToResult(LevelResult& result) const;

    /// Fades the check marks in and the texts of done quests out; the texts' pulse.
    void Update(float dt);

    /// The number of quests, 0..3.
    unsigned GetCount() const { return mCount; }
    /// Slot index (0..2).
    const Entry& GetEntry(unsigned index) const { return mEntries[index]; }

private:
    /// True when a quest of kind advances by a count of what with value.
    using Matcher = bool (*)(int kind, int value);

    /// Builds slot index for quest; the first failure is returned.
    OBResultEnum BuildEntry(unsigned index, const LevelRecord::Quest& quest, file::ImageContainer* interfaceLayout,
                            file::ImageContainer* iconLayout);
    /// Adds amount to every quest that matches value.
    void Count(Matcher matches, int value, unsigned amount);
    /// Marks quest index done when it reached its target, and shows its text pulsing.
    void ShowProgress(unsigned index);
    /// Scales the entry's text down at rest (and pulsing alike) when it is wider than its room.
    static void FitText(Entry& entry);

    layer::ImageLayer* mBackground = nullptr;
    std::array<Entry, 3> mEntries;
    unsigned mCount = 0;
};
