#pragma once

#include "Game/Match3/Grid/CellCoord.h"
#include "Game/Shell/Dialogs/DialogNavigator.h"
#include "Tests/Game/Shell/Support/ProgressFixture.h"

#include <functional>
#include <string>
#include <vector>

class BrannicBoard;
class GameField;
class GameScreen;

namespace test
{

/// A test of the game field on a real game screen: the shell's test application with the rest
/// of the generated data set the screen draws from (levels, scenes, interface and quest-icon
/// layouts, cursor), the data set's configuration and an empty progress of the player "Tester"
/// published (ProgressFixture), the shared random counter and the C
/// runtime's sequence at their starts. Frame times are the test's; every frame the states the
/// field passes through are noted.
class FieldFixture : public ProgressFixture
{
protected:
    /// One frame at 60 a second.
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override;
    void TearDown() override;

    /// Shows the game screen of level (0-based) as the application's board and runs the frame
    /// that shows it; the test fails when the screen cannot be set up.
    void Start(int level);
    /// frames frames of dt.
    void Run(int frames, float dt = kFrame);
    /// Frames of dt until done holds (checked before each frame); false when that takes more
    /// than maxFrames.
    bool RunUntil(const std::function<bool()>& done, float dt = kFrame, int maxFrames = 6000);
    /// Frames until the field is in state; false when it never gets there.
    bool RunToState(int state, float dt = kFrame, int maxFrames = 6000);
    /// Frames until the board rests (no execution, reshuffle or chip leaving or turning).
    bool Settle(int maxFrames = 3000);
    /// Drags a path through cells with the mouse (press, drags) and releases it on the last.
    void DragMove(const std::vector<match3::CellCoord>& cells);
    /// Sends "event" at the centre of cell, where the screen shows it.
    void MouseAt(const std::string& event, const match3::CellCoord& cell);

    /// The screen, or null before Start.
    GameScreen* Screen() const { return mScreen; }
    /// The screen's field.
    GameField& Field() const;
    /// The field's board.
    BrannicBoard& Board() const;
    /// The states passed through since the last TakeStates, each once in order of arrival.
    std::vector<int> TakeStates();

private:
    /// Notes the field's state when it changed.
    void NoteState();

    GameScreen* mScreen = nullptr;
    std::vector<int> mStates;
};

} // namespace test
