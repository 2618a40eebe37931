#pragma once

#include "Game/Match3/Grid/Board.h"
#include "Game/Match3/Grid/Chip.h"

#include <memory>
#include <string>
#include <vector>

namespace test
{

/// A chip of the model's tests: its kind, and a journal of the hooks the path calls on it.
class TextChip : public match3::Chip
{
public:
    /// A chip of kind at position.
    TextChip(int kind, const math::Vector3& position, std::vector<std::string>* journal, const std::string& name)
        : Chip(kind), mPosition(position), mJournal(journal), mName(name)
    {
    }
    /// Journals "select <name>" or "deselect <name>" and flips the selection.
    void ToggleSelected() override;
    /// Journals "clear <name>".
    void ClearSelected() override;
    /// Journals "show <name>".
    void ShowBonusArea(const match3::CellCoord& cell) override;
    /// Journals "hide <name>".
    void HideBonusArea() override;
    /// The position given.
    math::Vector3 GetPosition() const override { return mPosition; }
    /// True while selected.
    bool IsSelected() const { return mSelected; }

private:
    math::Vector3 mPosition;
    std::vector<std::string>* mJournal;
    std::string mName;
    bool mSelected = false;
};

/// A board of the model's tests, filled from text (one string per row from the top): "R", "B",
/// "G", "Y" are colour chips 1..4 (kinds 3..6), "*" a wildcard chip, "." no chip. Cells of
/// pitch 10 with cell (0, 0) at (5, 5). It journals "add (c, r)" and "remove" for the path.
class TextBoard : public match3::Board
{
public:
    /// Makes the cells and chips of rows.
    explicit TextBoard(const std::vector<std::string>& rows);
    /// Journals "add (col, row)".
    void OnPathCellAdded(int col, int row) override;
    /// Journals "remove".
    void OnPathCellRemoved() override;
    /// One chip per letter.
    OBResultEnum FillChips() override;
    /// The chip of cell, or null.
    TextChip* ChipAt(int col, int row);
    /// The group sizes of each cell, as text: one string per row, each cell its sizes joined by
    /// "+" ("-" for none), cells separated by " ".
    std::vector<std::string> GroupSizes();

    std::vector<std::string> journal; ///< hooks called, in order

private:
    std::vector<std::string> mRows;
};

} // namespace test
