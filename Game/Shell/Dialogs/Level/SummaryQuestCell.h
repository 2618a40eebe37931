#pragma once

#include "Game/Match3/Panels/LevelResult.h"
#include "Game/Shell/Dialogs/Level/QuestCell.h"

/// The quest cell of the level summary ("end/cells"): a QuestCell whose count reaches the quest's
/// progress, with the "done" mark ("end/complete") in its lower right corner when the quest was
/// complete (its progress reached its target).
class SummaryQuestCell : public QuestCell
{
public:
    /// The cell of quest under parent, from layout and icons (not owned) as QuestCell.
    SummaryQuestCell(file::ImageContainer* layout, file::ImageContainer* icons, layer::Layer* parent,
                     const LevelResult::Quest& quest);
    /// Detaches and deletes the mark, then the cell.
    ~SummaryQuestCell() override;

    /// True when the quest was complete.
    bool IsComplete() const { return mComplete; }
    /// The "done" mark, or null when the quest was not complete.
    layer::ImageLayer* GetCompleteMark() const { return mMark.Get(); }

private:
    LayerHolder<layer::ImageLayer> mMark;
    bool mComplete;
};
