#pragma once

#include "Core/Widget/Frame.h"
#include "Core/Widget/FrameManager.h"
#include "Game/Match3/Grid/CellCoord.h"

#include <string>
#include <vector>

class BrannicBoard;

namespace test
{

/// A board on screen for the mouse: the board as a widget of a frame shown by a frame manager
/// (its layer at the screen's origin), and mouse events sent through the manager's entry points.
class BoardMouse
{
public:
    /// Nothing shown.
    BoardMouse() = default;
    /// Takes the board out of the frame and the frame off the stack.
    ~BoardMouse();
    BoardMouse(const BoardMouse&) = delete;
    BoardMouse& operator=(const BoardMouse&) = delete;

    /// Shows board (not owned) in the frame, in place of the board shown before; the test fails
    /// when it cannot be attached.
    void Show(BrannicBoard& board);
    /// Takes the board out of the frame.
    void Hide();
    /// Sends "event" ("down", "drag", "up", "move") at the centre of cell.
    void Send(const std::string& event, const match3::CellCoord& cell);
    /// Sends "event x y"; the test fails when the manager reports an error.
    void Send(const std::string& event, float x, float y);
    /// Presses on the first cell and drags through the others.
    void Drag(const std::vector<match3::CellCoord>& cells);
    /// The cells of the board's path.
    std::vector<match3::CellCoord> Path() const;
    /// True while the board holds the manager's capture.
    bool Captured() const;

private:
    widget::FrameManager mManager;
    widget::Frame mFrame;
    BrannicBoard* mBoard = nullptr;
};

} // namespace test
