#include "Game/Match3/Field/GameField.h"

#include "Game/Match3/Board/BrannicBoard.h"
#include "Game/Match3/Chips/BrannicChip.h"
#include "Game/Match3/Field/GameScreen.h"
#include "Game/Match3/Panels/QuestPanel.h"
#include "Game/Match3/Panels/ScorePanel.h"
#include "Game/Match3/Panels/TimeLine.h"
#include "Game/Shell/Kit/BrannicButton.h"
#include "Tests/Game/Match3/Field/FieldFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace
{

/// Level indexes of the generated set used here.
constexpr int kAnyChips = 0;   ///< moves, three colours, 25 chips of any colour, no figure
constexpr int kScoreOnly = 2;  ///< moves, three colours, points only
constexpr int kRedChips = 7;   ///< moves, four colours (a slot machine), 20 red chips
constexpr int kTimeLevel = 29; ///< 90 s, four colours (a slot machine), red chips and points

class GameFieldTest : public test::FieldFixture
{
protected:
    /// Starts level and plays it to its play state.
    void Play(int level)
    {
        Start(level);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(RunToState(GameField::STATE_PLAY));
    }

    /// Counts chips of colour 1 until every quest of the level is done, then lets the field
    /// check the move: "QuestsDone" shows.
    void FinishQuests()
    {
        for (int i = 0; i < 1000 && !Field().GetQuestPanel()->AreAllDone(); ++i)
            Field().OnChipCollected(1);
        ASSERT_TRUE(Field().GetQuestPanel()->AreAllDone());
        CheckMove();
    }

    /// The field checks the board after a move, as the board asks it to.
    void CheckMove()
    {
        bool lock = Board().IsInputLocked();
        Field().CheckAfterMove(lock);
        Board().SetInputLocked(lock);
    }
};

TEST_F(GameFieldTest, EveryChipOfAMoveScoresFiftyUpToTheThirdThenTenTimesItsPlacePlusTwenty)
{
    const std::pair<unsigned, unsigned> chips[] = {{1, 50}, {3, 50}, {4, 60}, {5, 70}, {12, 140}};
    for (const auto& [n, points] : chips)
        EXPECT_EQ(GameField::PointsForChip(n), points) << "chip " << n;

    // A script of "m" (a move made) and chip counts; the score after it.
    const std::pair<const char*, unsigned> scripts[] = {
        {"m 3", 150},     {"m 5", 280},
        {"m 3 m 3", 300}, {"m 3 2", 280}, // chips a bonus takes after the move count on from the move's
        {"4", 210},                       // before the first move the count starts at 0 as well
    };
    Start(kAnyChips);
    for (const auto& [script, score] : scripts)
    {
        SCOPED_TRACE(script);
        const unsigned before = Field().GetScorePanel()->GetScore();
        Field().OnMoveMade(); // a clean count, as after the move before
        std::istringstream words(script);
        for (std::string word; words >> word;)
        {
            if (word == "m")
                Field().OnMoveMade();
            else
                for (int i = 0; i < std::stoi(word); ++i)
                    Field().OnChipCollected(2);
        }
        EXPECT_EQ(Field().GetScorePanel()->GetScore() - before, score);
    }
}

TEST_F(GameFieldTest, ASpinPaysEachKindOnceFromTheColumnOfItsCount)
{
    enum What
    {
        MOVES,
        SECONDS,
        SCORE,
        CRYSTALS,
        LUCK,        ///< progress on the first quest
        LUCK_POINTS, ///< luck paid as points: the score and the first quest (a score quest) grow
    };
    struct Payment
    {
        const char* name;
        int level;
        std::vector<int> kinds;
        std::vector<std::pair<What, int>> paid; ///< what grows, by the row's entry at "eq<n>"
    };
    const GameConfig& config = mConfig;
    const auto rowOf = [&](What what, int n) -> float
    {
        switch (what)
        {
        case MOVES:
            return static_cast<float>(config.GetSlotMoves(n - 1));
        case SECONDS:
            return config.GetSlotTime(n - 1);
        case SCORE:
            return static_cast<float>(config.GetSlotScore(n - 1));
        case LUCK_POINTS:
            return static_cast<float>(config.GetSlotLuckScore(n - 1));
        case CRYSTALS:
            return static_cast<float>(config.GetSlotCrystals(n - 1));
        default:
            return static_cast<float>(config.GetSlotLuck(n - 1));
        }
    };
    const Payment payments[] = {
        {"one time icon on a moves level: moves of eq1", kRedChips, {0}, {{MOVES, 1}}},
        {"five time icons: eq5", kRedChips, {0, 0, 0, 0, 0}, {{MOVES, 5}}},
        {"two time icons on a time level: seconds of eq2",
         kTimeLevel,
         {0, 1, 0, 3},
         {{SECONDS, 2}, {LUCK, 1}, {CRYSTALS, 1}}},
        {"score icons in any order: eq3", kRedChips, {2, 0, 2, 2}, {{MOVES, 1}, {SCORE, 3}}},
        {"four gems: eq4", kRedChips, {3, 3, 3, 3}, {{CRYSTALS, 4}}},
        {"luck with only a score quest left pays points", kScoreOnly, {1, 1}, {{LUCK_POINTS, 2}}},
    };
    for (const Payment& payment : payments)
    {
        SCOPED_TRACE(payment.name);
        Play(payment.level);
        TimeLine& time = *Field().GetTimeLine();
        const float movesBefore = static_cast<float>(time.GetRemainingMoves());
        const float secondsBefore = time.GetRemainingSeconds();
        const float scoreBefore = static_cast<float>(Field().GetScorePanel()->GetScore());
        const float crystalsBefore = static_cast<float>(mProfile.GetCrystals());
        const float progressBefore = static_cast<float>(Field().GetQuestPanel()->GetEntry(0).progress);
        Field().OnShuffle(payment.kinds);
        std::vector<float> grown = {static_cast<float>(time.GetRemainingMoves()) - movesBefore,
                                    time.GetRemainingSeconds() - secondsBefore,
                                    static_cast<float>(Field().GetScorePanel()->GetScore()) - scoreBefore,
                                    static_cast<float>(mProfile.GetCrystals()) - crystalsBefore,
                                    static_cast<float>(Field().GetQuestPanel()->GetEntry(0).progress) - progressBefore};
        std::vector<float> expected(grown.size(), 0.0f);
        for (const auto& [what, n] : payment.paid)
        {
            expected[what == LUCK_POINTS ? SCORE : what] = rowOf(what, n);
            if (what == LUCK_POINTS)
                expected[LUCK] = rowOf(what, n);
        }
        for (std::size_t what = 0; what < grown.size(); ++what)
            EXPECT_NEAR(grown[what], expected[what], 0.01f) << "what " << what;
    }
}

TEST_F(GameFieldTest, ASpinPaidOutsidePlayChangesNeitherTheStateNorTheBoardsLock)
{
    // Each case brings the level to a state other than play, lets a spin pay there, and
    // expects the payment, the same state and message, and a locked board.
    struct Case
    {
        const char* name;
        int level;
        std::function<void()> reach;
        int state;
        std::vector<int> kinds;
    };
    const Case cases[] = {
        {"the quests-done message", kAnyChips, [&] { FinishQuests(); }, GameField::STATE_QUESTS_DONE, {2}},
        {"the meteors after the quests",
         kRedChips,
         [&]
         {
             FinishQuests();
             ASSERT_TRUE(RunToState(GameField::STATE_METEORS));
         },
         GameField::STATE_METEORS,
         {2}},
        {"the time-out's message", kTimeLevel, [&] { Field().EndLevel(); }, GameField::STATE_LIMIT_MESSAGE, {0, 2}},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        Play(test.level);
        test.reach();
        ASSERT_EQ(Field().GetState(), test.state);
        const layer::Layer* message = Field().GetMessage();
        const std::wstring key = Field().GetMessageKey();
        const unsigned score = Field().GetScorePanel()->GetScore();
        const float seconds = Field().GetTimeLine()->GetRemainingSeconds();
        Field().OnShuffle(test.kinds);
        EXPECT_EQ(Field().GetScorePanel()->GetScore(), score + static_cast<unsigned>(mConfig.GetSlotScore(0)));
        if (Field().IsTimeMode())
        {
            EXPECT_EQ(Field().GetTimeLine()->GetRemainingSeconds(), seconds + mConfig.GetSlotTime(0));
        }
        EXPECT_EQ(Field().GetState(), test.state);
        EXPECT_EQ(Field().GetMessage(), message) << "the message is not shown again";
        EXPECT_EQ(Field().GetMessageKey(), key);
        EXPECT_TRUE(Board().IsInputLocked());
    }
}

TEST_F(GameFieldTest, ASpinThatFinishesTheQuestsInPlayShowsQuestsDoneWithTheMenuStillOpenToThePlayer)
{
    Play(kRedChips);
    for (int i = 0; i < 19; ++i)
        Field().OnChipCollected(1);
    ASSERT_FALSE(Field().GetQuestPanel()->AreAllDone());
    Field().OnShuffle({1}); // one luck icon: the last red chip
    EXPECT_EQ(Field().GetState(), GameField::STATE_QUESTS_DONE);
    EXPECT_EQ(Field().GetMessageKey(), L"QuestsDone");
    EXPECT_TRUE(Board().IsInputLocked());
    EXPECT_FALSE(Field().GetMenuButton()->IsDisabled());
}

TEST_F(GameFieldTest, TheEndOfAReshuffleResumesPlayOnlyAfterTheReshuffle)
{
    Play(kTimeLevel);
    Field().EndLevel(); // a time-out during the reshuffle
    ASSERT_EQ(Field().GetState(), GameField::STATE_LIMIT_MESSAGE);
    Field().OnReshuffleDone();
    EXPECT_EQ(Field().GetState(), GameField::STATE_LIMIT_MESSAGE);
    EXPECT_TRUE(Board().IsInputLocked());
    EXPECT_TRUE(Board().IsDisabled());
}

TEST_F(GameFieldTest, TheLevelEndsOnceAndShowsOneMessage)
{
    Play(kRedChips);
    Field().EndLevel();
    const layer::Layer* message = Field().GetMessage();
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(Field().GetMessageKey(), L"MovesGone");
    EXPECT_TRUE(Field().IsLevelEnded());
    Run(30);
    Field().EndLevel();
    EXPECT_EQ(Field().GetMessage(), message);
    // The message plays on to its end: the panels slide out after 2 s, not 2.5 s.
    EXPECT_TRUE(RunToState(GameField::STATE_PANELS_OUT, kFrame, 100));
}

TEST_F(GameFieldTest, ALeftoverMoveMeteorTurnsItsChipIntoABonusAtOnce)
{
    Play(kAnyChips);
    const match3::CellCoord cell{3, 4};
    BrannicChip* chip = Board().GetChipAt(cell);
    ASSERT_FALSE(chip->IsBonus());
    Field().PlaceRandomBonus(cell);
    EXPECT_TRUE(chip->IsTurningIntoBonus());
    EXPECT_TRUE(RunUntil([&] { return !chip->IsTurningIntoBonus(); }, kFrame, 120)) << "the swap ends by itself";
    EXPECT_TRUE(Board().GetChipAt(cell)->IsBonus());
}

} // namespace
