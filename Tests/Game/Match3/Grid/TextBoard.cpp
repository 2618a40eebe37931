#include "Tests/Game/Match3/Grid/TextBoard.h"

#include "Game/Match3/Grid/ChipGroup.h"

#include <sstream>
#include <string_view>

namespace test
{

// ---------------------------------------------------------------------------------------------
// TextChip

void TextChip::ToggleSelected()
{
    mSelected = !mSelected;
    mJournal->push_back((mSelected ? "select " : "deselect ") + mName);
}

void TextChip::ClearSelected()
{
    mSelected = false;
    mJournal->push_back("clear " + mName);
}

void TextChip::ShowBonusArea(const match3::CellCoord& /*cell*/)
{
    mJournal->push_back("show " + mName);
}

void TextChip::HideBonusArea()
{
    mJournal->push_back("hide " + mName);
}

// ---------------------------------------------------------------------------------------------
// TextBoard

TextBoard::TextBoard(const std::vector<std::string>& rows) : mRows(rows)
{
    const unsigned cols = rows.empty() ? 0 : static_cast<unsigned>(rows.front().size());
    CreateCells(cols, static_cast<unsigned>(rows.size()), {5.0f, 5.0f, 0.0f}, {10.0f, 10.0f, 0.0f});
}

void TextBoard::OnPathCellAdded(int col, int row)
{
    std::ostringstream line;
    line << "add (" << col << ", " << row << ")";
    journal.push_back(line.str());
}

void TextBoard::OnPathCellRemoved()
{
    journal.push_back("remove");
}

OBResultEnum TextBoard::FillChips()
{
    constexpr std::string_view letters = "*.RBGY";
    for (int row = 0; row < static_cast<int>(mRows.size()); ++row)
    {
        for (int col = 0; col < static_cast<int>(mRows[static_cast<std::size_t>(row)].size()); ++col)
        {
            const char letter = mRows[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
            const std::size_t kind = letters.find(letter);
            if (letter == '.' || kind == std::string_view::npos)
                continue;
            std::ostringstream name;
            name << letter << "(" << col << "," << row << ")";
            auto chip =
                std::make_unique<TextChip>(static_cast<int>(kind) + 1, GetCellCentre({col, row}), &journal, name.str());
            GetCell({col, row}).chip = chip.get();
            MutableChips().push_back(std::move(chip));
        }
    }
    return OB_OK;
}

TextChip* TextBoard::ChipAt(int col, int row)
{
    const match3::Cell* cell = FindCell({col, row});
    return cell != nullptr ? static_cast<TextChip*>(cell->chip) : nullptr;
}

std::vector<std::string> TextBoard::GroupSizes()
{
    std::vector<std::string> rows;
    for (int row = 0; row < static_cast<int>(GetRows()); ++row)
    {
        std::string line;
        for (int col = 0; col < static_cast<int>(GetCols()); ++col)
        {
            const match3::Cell& cell = GetCell({col, row});
            if (col > 0)
                line += ' ';
            if (cell.groupCount == 0)
                line += '-';
            for (int i = 0; i < cell.groupCount; ++i)
            {
                if (i > 0)
                    line += '+';
                line += std::to_string(cell.groups[i]->GetSize());
            }
        }
        rows.push_back(line);
    }
    return rows;
}

} // namespace test
