#include "Core/Base/CrtRand.h"
#include "Core/Base/RandomRange.h"
#include "Core/Layer/Layer.h"
#include "Game/Match3/Board/BrannicBoard.h"
#include "Game/Match3/Chips/BrannicChip.h"
#include "Game/Match3/Field/GameField.h"
#include "Game/Match3/Field/GameScreen.h"
#include "Game/Match3/Panels/QuestPanel.h"
#include "Game/Match3/Panels/ScorePanel.h"
#include "Game/Match3/Panels/TimeLine.h"
#include "Game/Match3/SlotMachine/SlotMachine.h"
#include "Game/Shell/Dialogs/IngameDialog.h"
#include "Game/Shell/Kit/BrannicButton.h"
#include "Tests/Game/Match3/Field/FieldFixture.h"
#include "Tests/Game/Support/BoardScript.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace
{

using match3::CellCoord;

/// Level indexes of the generated set used here.
constexpr int kFirstFigureLevel = 3; ///< 22 moves, three colours, 35 chips of any colour, I figures
constexpr int kRedChips = 7;         ///< 24 moves, four colours (a slot machine), 20 red chips
constexpr int kTimeLevel = 29;       ///< 90 s, four colours (a slot machine), red chips and points
constexpr int kThreeColourTime = 14; ///< 90 s, three colours

/// A board of three colours without two neighbours alike: no move at all.
const std::vector<std::string> kNoMove = {
    "RGBRGBRG", //
    "GBRGBRGB", //
    "BRGBRGBR", //
    "RGBRGBRG", //
    "GBRGBRGB", //
    "BRGBRGBR", //
    "RGBRGBRG", //
    "GBRGBRGB", //
};

/// The game field played on the generated levels through its screen, frame by frame, with the
/// mouse on its board and its menu.
class GameFieldFlowTest : public test::FieldFixture
{
protected:
    /// Starts level and plays it to its play state.
    void Play(int level)
    {
        Start(level);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(RunToState(GameField::STATE_PLAY));
    }

    /// One move the board has, chosen with the test's own seed, dragged with the mouse.
    std::vector<CellCoord> MakeMove()
    {
        const std::vector<CellCoord> cells = test::FindBoardMove(Board(), mSeed);
        EXPECT_FALSE(cells.empty()) << "the board has a move";
        if (!cells.empty())
            DragMove(cells);
        return cells;
    }

    /// The field checks the board after a move, as the board asks it to.
    void CheckMove()
    {
        bool lock = Board().IsInputLocked();
        Field().CheckAfterMove(lock);
        Board().SetInputLocked(lock);
    }

    /// Fills the slot machine's four jars so that it spins; the spin's reels show a time icon
    /// when withTime is set, none otherwise (the C runtime's sequence is seeded to that end).
    void Spin(bool withTime)
    {
        SlotMachine* machine = Field().GetSlotMachine();
        ASSERT_NE(machine, nullptr);
        ASSERT_TRUE(machine->IsIdle());
        for (int colour = 1; colour <= 3; ++colour)
            machine->AddChips(colour, machine->GetCapacity());
        base::CrtSeedRand(SeedFor(withTime));
        machine->AddChips(4, machine->GetCapacity());
        ASSERT_FALSE(machine->IsIdle()) << "the machine spins";
        const std::vector<int> kinds = machine->ResultKinds();
        ASSERT_EQ(std::count(kinds.begin(), kinds.end(), SlotMachine::RESULT_TIME) > 0, withTime);
    }

    /// A seed of the C runtime's sequence whose first four reel values show (or not) a time icon.
    static unsigned SeedFor(bool withTime)
    {
        for (unsigned seed = 1;; ++seed)
        {
            base::CrtSeedRand(seed);
            const base::RandomRange range(8, 31);
            bool time = false;
            for (int reel = 0; reel < 4; ++reel)
                time = time || (range.Next() & 3) == SlotMachine::RESULT_TIME;
            if (time == withTime)
                return seed;
        }
    }

    unsigned mSeed = 7;
};

TEST_F(GameFieldFlowTest, AMovesLevelPlaysFromThePanelsToTheSummaryWithItsLeftoverMovesAsBonuses)
{
    Start(kFirstFigureLevel);
    ASSERT_EQ(Field().GetState(), GameField::STATE_PANELS_IN);
    EXPECT_TRUE(Field().IsPaused());
    EXPECT_EQ(Field().GetLeftPanels().GetPosition().x, -720.0f) << "the left panels start off screen";
    ASSERT_TRUE(RunToState(GameField::STATE_PLAY));
    EXPECT_EQ(TakeStates(), std::vector<int>({1, 2, 3, 14}));
    EXPECT_EQ(Field().GetLeftPanels().GetPosition().x, 0.0f);
    EXPECT_FALSE(Field().IsPaused());
    EXPECT_FALSE(Board().IsDisabled());

    // The first move scores its chips; every move takes one from the time line.
    const std::vector<CellCoord> first = MakeMove();
    ASSERT_TRUE(Settle());
    unsigned expected = 0;
    for (unsigned n = 1; n <= first.size(); ++n)
        expected += GameField::PointsForChip(n);
    EXPECT_EQ(Field().GetScorePanel()->GetScore(), expected);
    int moves = 1;
    while (Field().GetState() == GameField::STATE_PLAY && moves < 22)
    {
        MakeMove();
        ASSERT_TRUE(Settle());
        ++moves;
    }
    ASSERT_EQ(Field().GetState(), GameField::STATE_QUESTS_DONE) << "35 chips in " << moves << " moves";
    EXPECT_EQ(Field().GetMessageKey(), L"QuestsDone");
    EXPECT_TRUE(Field().GetMenuButton()->IsDisabled());
    const unsigned leftover = Field().GetTimeLine()->GetRemainingMoves();
    EXPECT_EQ(leftover, 22u - static_cast<unsigned>(moves));

    ASSERT_TRUE(RunToState(GameField::STATE_SWEEP));
    EXPECT_EQ(Field().GetMeteors().GetFlights().size(), leftover);
    EXPECT_EQ(Field().GetTimeLine()->GetRemainingMoves(), 0u);
    ASSERT_TRUE(RunToState(GameField::STATE_SUMMARY, kFrame, 20000));
    EXPECT_EQ(TakeStates(), std::vector<int>({14, 7, 8, 9, 5, 6}));
    for (const auto& chip : Board().GetChips())
        EXPECT_FALSE(static_cast<const BrannicChip*>(chip.get())->IsBonus()) << "the sweep fired every bonus";
    EXPECT_TRUE(Board().IsDisabled());

    // Every quest done: three stars, and the crystals of three new stars, kept and saved.
    EXPECT_EQ(mProfile.GetLevelStars(kFirstFigureLevel), 3);
    EXPECT_EQ(mProfile.GetCrystals(), 5 + 10 + 15);
    const std::string saved = mFolder.ReadFile("user/profiles.xml");
    EXPECT_NE(saved.find(R"(crystals="30")"), std::string::npos) << saved;
    EXPECT_NE(saved.find(R"(<Level num="3" stars="3"/>)"), std::string::npos) << saved;
}

TEST_F(GameFieldFlowTest, ATimeOutDuringASpinWaitsForItAndOnlyATimeIconPlaysOn)
{
    for (const bool withTime : {true, false})
    {
        SCOPED_TRACE(withTime ? "the spin shows a time icon" : "the spin shows none");
        Play(kTimeLevel);
        ASSERT_TRUE(RunUntil([&] { return Field().GetTimeLine()->GetRemainingSeconds() < 1.0f; }, 0.25f, 1000));
        Spin(withTime);
        ASSERT_TRUE(RunUntil([&] { return Field().IsEndPending(); }, kFrame, 120)) << "the time-out came";
        EXPECT_EQ(Field().GetState(), GameField::STATE_PLAY);
        EXPECT_TRUE(Board().IsInputLocked());
        EXPECT_FALSE(Field().IsLevelEnded());
        ASSERT_TRUE(RunUntil([&] { return Field().GetSlotMachine()->IsIdle(); }, kFrame, 1200));
        Run(1);
        if (withTime)
        {
            EXPECT_EQ(Field().GetState(), GameField::STATE_PLAY);
            EXPECT_FALSE(Board().IsInputLocked());
            EXPECT_GT(Field().GetTimeLine()->GetRemainingSeconds(), 0.0f);
            // The paid seconds run out in their turn, and then the level ends.
            EXPECT_TRUE(RunToState(GameField::STATE_LIMIT_MESSAGE, 0.25f, 400));
        }
        else
            EXPECT_EQ(Field().GetState(), GameField::STATE_LIMIT_MESSAGE);
        EXPECT_EQ(Field().GetMessageKey(), L"TimeGone");
    }
}

TEST_F(GameFieldFlowTest, TheLastMoveMadeDuringASpinEndsTheLevelAfterItUnlessItPaysMoves)
{
    for (const bool withTime : {true, false})
    {
        SCOPED_TRACE(withTime ? "the spin pays moves" : "the spin pays none");
        Play(kRedChips);
        Field().GetTimeLine()->SetRemainingMoves(1);
        Spin(withTime);
        MakeMove();
        EXPECT_EQ(Field().GetTimeLine()->GetRemainingMoves(), 0u);
        ASSERT_TRUE(Settle());
        ASSERT_FALSE(Field().GetSlotMachine()->IsIdle()) << "the move settled before the spin ended";
        EXPECT_TRUE(Field().IsEndPending());
        EXPECT_TRUE(Board().IsInputLocked());
        ASSERT_TRUE(RunUntil([&] { return Field().GetSlotMachine()->IsIdle(); }, kFrame, 1200));
        Run(1);
        if (withTime)
        {
            EXPECT_EQ(Field().GetState(), GameField::STATE_PLAY);
            EXPECT_GT(Field().GetTimeLine()->GetRemainingMoves(), 0u);
            EXPECT_FALSE(Board().IsInputLocked());
        }
        else
        {
            EXPECT_EQ(Field().GetState(), GameField::STATE_LIMIT_MESSAGE);
            EXPECT_EQ(Field().GetMessageKey(), L"MovesGone");
        }
    }
}

TEST_F(GameFieldFlowTest, ABoardWithoutAMoveShowsTheMessageAndReshuffles)
{
    Play(kFirstFigureLevel);
    test::PaintBoard(Board(), kNoMove);
    ASSERT_FALSE(Board().HasMove());
    CheckMove();
    EXPECT_EQ(Field().GetState(), GameField::STATE_SHUFFLE_MESSAGE);
    EXPECT_EQ(Field().GetMessageKey(), L"ShuffleMessage");
    EXPECT_TRUE(Board().IsInputLocked());
    ASSERT_TRUE(RunToState(GameField::STATE_RESHUFFLE));
    EXPECT_EQ(Field().GetMessage(), nullptr);
    ASSERT_TRUE(RunToState(GameField::STATE_PLAY));
    EXPECT_TRUE(Board().HasMove());
    EXPECT_FALSE(Board().IsInputLocked());
}

TEST_F(GameFieldFlowTest, ATimeOutDuringTheReshuffleEndsTheLevelAndTheReshuffleLeavesItEnded)
{
    Play(kThreeColourTime);
    test::PaintBoard(Board(), kNoMove);
    CheckMove();
    ASSERT_TRUE(RunToState(GameField::STATE_RESHUFFLE));
    TakeStates();
    Field().OnTimeOut();
    EXPECT_EQ(Field().GetState(), GameField::STATE_LIMIT_MESSAGE);
    ASSERT_TRUE(RunUntil([&] { return Board().GetReshuffleWave().IsDone(); }, kFrame, 600));
    EXPECT_TRUE(Board().IsInputLocked());
    EXPECT_TRUE(RunToState(GameField::STATE_SUMMARY, kFrame, 600));
    EXPECT_EQ(TakeStates(), std::vector<int>({13, 4, 5, 6})) << "never back in play";
}

TEST_F(GameFieldFlowTest, ARestartSlidesThePanelsOutAndStartsTheLevelAfreshSkippingOneUpdate)
{
    Play(kFirstFigureLevel);
    MakeMove();
    ASSERT_TRUE(Settle());
    test::PaintBoard(Board(), kNoMove); // a mark of the old board
    ASSERT_EQ(Field().OnRestart(), OB_OK);
    EXPECT_EQ(Field().GetState(), GameField::STATE_RESTART_OUT);
    EXPECT_TRUE(Board().IsDisabled());
    ASSERT_TRUE(RunToState(GameField::STATE_PANELS_IN));
    // The restart's frame builds the level and applies the slide's start; the next is skipped.
    EXPECT_TRUE(Board().HasMove()) << "a new board";
    EXPECT_TRUE(Field().IsSkippingUpdate());
    EXPECT_EQ(Field().GetScorePanel()->GetScore(), 0u);
    EXPECT_EQ(Field().GetTimeLine()->GetRemainingMoves(), 22u);
    EXPECT_TRUE(Field().IsPaused());
    const float start = Field().GetLeftPanels().GetPosition().x;
    Run(1);
    EXPECT_FALSE(Field().IsSkippingUpdate());
    EXPECT_EQ(Field().GetLeftPanels().GetPosition().x, start) << "the skipped update";
    Run(1);
    EXPECT_NE(Field().GetLeftPanels().GetPosition().x, start);
    EXPECT_TRUE(RunToState(GameField::STATE_PLAY));
}

TEST_F(GameFieldFlowTest, AReplayFromTheSummaryStartsTheLevelAgain)
{
    Play(kFirstFigureLevel);
    Field().EndLevel();
    ASSERT_TRUE(RunToState(GameField::STATE_SUMMARY));
    EXPECT_EQ(mProfile.GetLevelStars(kFirstFigureLevel), 0);
    test::PaintBoard(Board(), kNoMove); // a mark of the old board
    ASSERT_EQ(Field().OnReplay(), OB_OK);
    EXPECT_EQ(Field().GetState(), GameField::STATE_PANELS_IN);
    EXPECT_TRUE(Board().HasMove()) << "a new board";
    EXPECT_FALSE(Field().IsLevelEnded());
    EXPECT_FALSE(Field().IsSkippingUpdate());
    EXPECT_TRUE(RunToState(GameField::STATE_PLAY));
}

TEST_F(GameFieldFlowTest, TheMenuOpenedInAnyStatePausesTheLevelAndResumeRestoresItsOwnPauseAndInput)
{
    // How a fresh level of figures is brought to each state.
    const auto to = [&](int state) { ASSERT_TRUE(RunToState(state)); };
    const auto ended = [&]
    {
        to(GameField::STATE_PLAY);
        Field().EndLevel();
    };
    const auto questsDone = [&]
    {
        to(GameField::STATE_PLAY);
        Field().GetTimeLine()->SetRemainingMoves(2);
        for (int i = 0; i < 35; ++i)
            Field().OnChipCollected(1);
        CheckMove();
    };
    const auto noMove = [&]
    {
        to(GameField::STATE_PLAY);
        test::PaintBoard(Board(), kNoMove);
        CheckMove();
    };
    struct Case
    {
        int state;
        std::function<void()> reach;
    };
    const Case cases[] = {
        {GameField::STATE_PANELS_IN, [] {}},
        {GameField::STATE_DROP_IN, [&] { to(GameField::STATE_DROP_IN); }},
        {GameField::STATE_START_TEXT, [&] { to(GameField::STATE_START_TEXT); }},
        {GameField::STATE_PLAY, [&] { to(GameField::STATE_PLAY); }},
        {GameField::STATE_LIMIT_MESSAGE, ended},
        {GameField::STATE_PANELS_OUT,
         [&]
         {
             ended();
             to(GameField::STATE_PANELS_OUT);
         }},
        {GameField::STATE_SUMMARY,
         [&]
         {
             ended();
             to(GameField::STATE_SUMMARY);
         }},
        {GameField::STATE_QUESTS_DONE, questsDone},
        {GameField::STATE_METEORS,
         [&]
         {
             questsDone();
             to(GameField::STATE_METEORS);
         }},
        {GameField::STATE_SWEEP,
         [&]
         {
             questsDone();
             to(GameField::STATE_SWEEP);
         }},
        {GameField::STATE_RESTART_OUT,
         [&]
         {
             to(GameField::STATE_PLAY);
             Field().OnRestart();
         }},
        {GameField::STATE_RESTART_DUE,
         [&]
         {
             ended();
             to(GameField::STATE_SUMMARY);
             Field().OnRestart();
         }},
        {GameField::STATE_SHUFFLE_MESSAGE, noMove},
        {GameField::STATE_RESHUFFLE,
         [&]
         {
             noMove();
             to(GameField::STATE_RESHUFFLE);
         }},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE("state " + std::to_string(test.state));
        Start(kFirstFigureLevel);
        test.reach();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_EQ(Field().GetState(), test.state);
        const bool paused = Field().IsPaused();
        const bool timePaused = Field().GetTimeLine()->IsPaused();
        const bool disabled = Board().IsDisabled();
        const bool locked = Board().IsInputLocked();
        ASSERT_EQ(Field().OnClick(Field().GetMenuButton()), OB_OK);
        EXPECT_EQ(mNavigator->GetOpenCount(), 1);
        EXPECT_TRUE(Field().IsMenuOpen());
        EXPECT_TRUE(Field().IsPaused());
        EXPECT_TRUE(Field().GetTimeLine()->IsPaused());
        EXPECT_TRUE(Board().IsDisabled());
        ASSERT_EQ(Field().OnResume(), OB_OK);
        EXPECT_FALSE(Field().IsMenuOpen());
        EXPECT_EQ(Field().GetState(), test.state);
        EXPECT_EQ(Field().IsPaused(), paused);
        EXPECT_EQ(Field().GetTimeLine()->IsPaused(), timePaused);
        EXPECT_EQ(Board().IsDisabled(), disabled);
        EXPECT_EQ(Board().IsInputLocked(), locked);
        // The menu goes without a word to the field, before the next level.
        Frame(0.0f);
        IngameDialog* menu = FindShown<IngameDialog>();
        ASSERT_NE(menu, nullptr);
        menu->SetIngameListener(nullptr);
        ASSERT_EQ(menu->EndDialog(true), OB_OK);
        ASSERT_TRUE(RunUntil([&] { return FindShown<IngameDialog>() == nullptr; }));
    }
}

TEST_F(GameFieldFlowTest, TheMenuOpenedDuringTheStartTextKeepsTheClockStillUntilPlayAndTheMenuHaveBothBegunAndEnded)
{
    // Resumed while the start text still shows, and resumed once it has ended behind the menu.
    for (const bool textEndsBehindTheMenu : {false, true})
    {
        SCOPED_TRACE(textEndsBehindTheMenu ? "the text ends behind the menu" : "resumed during the text");
        Start(kFirstFigureLevel);
        ASSERT_TRUE(RunToState(GameField::STATE_START_TEXT));
        ClickOn(L"data/gui/interface", L"menu/in");
        Run(2);
        ASSERT_NE(FindShown<IngameDialog>(), nullptr);
        ASSERT_TRUE(Field().IsMenuOpen());
        if (textEndsBehindTheMenu)
        {
            ASSERT_TRUE(RunToState(GameField::STATE_PLAY));
            EXPECT_TRUE(Field().GetTimeLine()->IsPaused()) << "the menu still holds the level";
            EXPECT_TRUE(Board().IsDisabled());
        }
        ClickOn(L"data/gui/ingame_menu", L"ingame_menu/resume/in");
        ASSERT_TRUE(RunUntil([&] { return FindShown<IngameDialog>() == nullptr; }));
        Run(1);
        EXPECT_FALSE(Field().IsMenuOpen());
        const bool playing = Field().GetState() == GameField::STATE_PLAY;
        EXPECT_EQ(playing, textEndsBehindTheMenu);
        EXPECT_EQ(Field().GetTimeLine()->IsPaused(), !playing);
        EXPECT_EQ(Board().IsDisabled(), !playing);
    }
}

} // namespace
