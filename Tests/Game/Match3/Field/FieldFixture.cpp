#include "Tests/Game/Match3/Field/FieldFixture.h"

#include "Core/Base/CrtRand.h"
#include "Core/Math/Random.h"
#include "Framework/GameApplication.h"
#include "Game/Match3/Board/BrannicBoard.h"
#include "Game/Match3/Chips/BrannicChip.h"
#include "Game/Match3/Field/GameField.h"
#include "Game/Match3/Field/GameScreen.h"
#include "Tests/Game/Support/GeneratedData.h"

#include <sstream>

namespace test
{

// ---------------------------------------------------------------------------------------------
// Set-up

void FieldFixture::SetUp()
{
    ProgressFixture::SetUp();
    if (IsSkipped() || HasFatalFailure())
        return;
    CopyGeneratedData(mFolder, {"data/scene", "data/gui/quest_icons", "data/gui/cursor.png"});
    *math::RandomSeed() = 0;
    base::CrtSeedRand(1);
}

void FieldFixture::TearDown()
{
    mScreen = nullptr;
    ProgressFixture::TearDown();
}

void FieldFixture::Start(int level)
{
    auto* screen = new GameScreen(level);
    ASSERT_EQ(mApp->SetBoard(screen), 0) << "level index " << level;
    mScreen = screen;
    mStates.clear();
    NoteState();
    Frame(0.0f);
    NoteState();
}

// ---------------------------------------------------------------------------------------------
// Frames and the mouse

void FieldFixture::Run(int frames, float dt)
{
    for (int frame = 0; frame < frames && !HasFatalFailure(); ++frame)
    {
        Frame(dt);
        NoteState();
    }
}

bool FieldFixture::RunUntil(const std::function<bool()>& done, float dt, int maxFrames)
{
    for (int frame = 0; frame <= maxFrames; ++frame)
    {
        if (done())
            return true;
        Frame(dt);
        NoteState();
        if (HasFatalFailure())
            return false;
    }
    return false;
}

bool FieldFixture::RunToState(int state, float dt, int maxFrames)
{
    return RunUntil([&] { return Field().GetState() == state; }, dt, maxFrames);
}

bool FieldFixture::Settle(int maxFrames)
{
    return RunUntil(
        [&]
        {
            const BrannicBoard& board = Board();
            bool busy = board.IsExecuting() || !Board().GetReshuffleWave().IsDone();
            for (const auto& held : board.GetChips())
            {
                const auto* chip = static_cast<const BrannicChip*>(held.get());
                busy = busy || chip->IsRemoving() || chip->IsTurningIntoBonus();
            }
            return !busy;
        },
        kFrame, maxFrames);
}

void FieldFixture::DragMove(const std::vector<match3::CellCoord>& cells)
{
    ASSERT_FALSE(cells.empty());
    MouseAt("move", cells.front());
    MouseAt("down", cells.front());
    for (std::size_t i = 1; i < cells.size(); ++i)
        MouseAt("drag", cells[i]);
    MouseAt("up", cells.back());
}

void FieldFixture::MouseAt(const std::string& event, const match3::CellCoord& cell)
{
    BrannicBoard& board = Board();
    const math::Vector3 at =
        Field().GetRightPanels().GetPosition() + board.GetBoardLayer().GetPosition() + board.GetCellCentre(cell);
    std::ostringstream line;
    line << event << " " << at.x << " " << at.y;
    Mouse(line.str());
}

// ---------------------------------------------------------------------------------------------
// Queries

GameField& FieldFixture::Field() const
{
    return *mScreen->GetField();
}

BrannicBoard& FieldFixture::Board() const
{
    return *Field().GetBoard();
}

std::vector<int> FieldFixture::TakeStates()
{
    std::vector<int> states;
    states.swap(mStates);
    if (mScreen != nullptr && mScreen->GetField() != nullptr)
        mStates.push_back(Field().GetState());
    return states;
}

void FieldFixture::NoteState()
{
    if (mScreen == nullptr || mScreen->GetField() == nullptr)
        return;
    const int state = Field().GetState();
    if (mStates.empty() || mStates.back() != state)
        mStates.push_back(state);
}

} // namespace test
