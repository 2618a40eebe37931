#include "Tests/Game/Support/BoardMouse.h"

#include "Game/Match3/Board/BrannicBoard.h"
#include "Tests/Support/MouseScript.h"

#include <gtest/gtest.h>

#include <sstream>

namespace test
{

BoardMouse::~BoardMouse()
{
    mManager.RemoveAllFrames(false, false);
    Hide();
}

void BoardMouse::Show(BrannicBoard& board)
{
    Hide();
    mBoard = &board;
    ASSERT_EQ(mFrame.AttachChild(mBoard), OB_OK);
    if (mManager.GetStack().empty())
    {
        ASSERT_EQ(mManager.ShowFrame(&mFrame, false, true, false), OB_OK);
    }
}

void BoardMouse::Hide()
{
    if (mBoard != nullptr)
        mFrame.RemoveChild(mBoard);
    mBoard = nullptr;
}

void BoardMouse::Send(const std::string& event, const match3::CellCoord& cell)
{
    ASSERT_NE(mBoard, nullptr);
    const math::Vector3 centre = mBoard->GetCellCentre(cell);
    Send(event, centre.x, centre.y);
}

void BoardMouse::Send(const std::string& event, float x, float y)
{
    std::ostringstream line;
    line << event << " " << x << " " << y;
    ASSERT_EQ(SendMouse(mManager, line.str()), OB_OK) << line.str();
}

void BoardMouse::Drag(const std::vector<match3::CellCoord>& cells)
{
    if (cells.empty())
        return;
    Send("down", cells.front());
    for (std::size_t i = 1; i < cells.size(); ++i)
        Send("drag", cells[i]);
}

std::vector<match3::CellCoord> BoardMouse::Path() const
{
    if (mBoard == nullptr)
        return {};
    match3::ChipPath& path = mBoard->GetPath();
    return std::vector<match3::CellCoord>(path.GetCells(), path.GetCells() + path.GetLength());
}

bool BoardMouse::Captured() const
{
    return mBoard != nullptr && mBoard->IsCaptured() && mManager.GetCapture().GetWidget() == mBoard;
}

} // namespace test
