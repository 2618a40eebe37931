#pragma once

#include "Core/Base/Result.h"
#include "Core/Layer/Layer.h"
#include "Core/Resource/ResourcePtr.h"
#include "Core/Widget/ButtonListener.h"
#include "Framework/LayoutPictures.h"
#include "Game/Match3/Board/BonusSweep.h"
#include "Game/Match3/Board/MoviesToBonuses.h"
#include "Game/Match3/Chips/GameFieldListener.h"
#include "Game/Match3/Common/LayerHolder.h"
#include "Game/Match3/Effects/MoviesController.h"
#include "Game/Match3/Effects/ParticlesController.h"
#include "Game/Match3/Field/SceneAnimHolder.h"
#include "Game/Match3/Panels/TimeLineListener.h"
#include "Game/Match3/SlotMachine/ShuffleListener.h"
#include "Game/Shell/Dialogs/IngameDialogListener.h"
#include "Game/Shell/Dialogs/LevelSummaryDialogListener.h"

#include <memory>
#include <string>
#include <vector>

namespace layer
{
class ImageLayer;
class ParticlesLayer;
} // namespace layer

class BrannicBoard;
class BrannicButton;
class GameScreen;
class QuestPanel;
class ScorePanel;
class ShapePanel;
class SlotMachine;
class TimeLine;

/// One level being played: it builds the level's pieces (figure panel, board, time line, quest
/// and score panels, slot machine, menu button) into two panel layers that slide in and out,
/// scores what the board reports, pays the slot machine's spins, and drives the level from the
/// panels' slide-in to the level summary through the states below. It answers the in-game menu
/// (restart, main menu, resume) and the summary's replay.
///
/// Drawing order on the screen's layer: panel layer 2 (chess board, effects beneath the chips,
/// figure panel, board, time line), panel layer 1 (quests, score, slot machine, menu button),
/// the overlay effects, the scene movies, and a message when one shows.
///
/// While the in-game menu is open the level is paused and the board takes no input; what the
/// level itself asks for meanwhile (its own pause before the start text ends, a disabled board
/// at its end) is kept and holds again when the menu closes.
class GameField : public ShuffleListener,
                  public widget::ButtonListener,
                  public IngameDialogListener,
                  public LevelSummaryDialogListener,
                  public GameFieldListener,
                  public TimeLineListener
{
public:
    /// The level's states.
    enum State
    {
        STATE_BUILT = 0,            ///< no level yet
        STATE_PANELS_IN = 1,        ///< the panels slide in
        STATE_DROP_IN = 2,          ///< the chips drop in
        STATE_START_TEXT = 3,       ///< "StartText" shows
        STATE_LIMIT_MESSAGE = 4,    ///< "TimeGone" or "MovesGone" shows
        STATE_PANELS_OUT = 5,       ///< the panels slide out towards the summary
        STATE_SUMMARY = 6,          ///< the summary is open
        STATE_QUESTS_DONE = 7,      ///< "QuestsDone" shows
        STATE_METEORS = 8,          ///< the leftover moves fly in as bonus chips
        STATE_SWEEP = 9,            ///< the bonus chips left fire one by one
        STATE_RESTART_OUT = 10,     ///< a restart was asked for; the panels slide out
        STATE_RESTART_DUE = 11,     ///< the level starts again at the next update
        STATE_SHUFFLE_MESSAGE = 12, ///< "ShuffleMessage" shows
        STATE_RESHUFFLE = 13,       ///< the board reshuffles
        STATE_PLAY = 14,            ///< the player plays
    };

    /// Points for each of the first kFlatChips chips of a move; the n-th chip after them scores
    /// 10 n + 20.
    static constexpr unsigned kFlatPoints = 50;
    /// Chips of a move that score kFlatPoints each.
    static constexpr unsigned kFlatChips = 3;
    /// The board's size in cells.
    static constexpr unsigned kBoardSize = 8;

    /// Nothing built, state 0, paused.
    GameField();
    /// Takes everything it built off the screen and deletes it.
    ~GameField() override;
    GameField(const GameField&) = delete;
    GameField& operator=(const GameField&) = delete;

    /// Builds what stays from level to level into screen (not owned; it must outlive the
    /// field): the panel layers, effects and movies on its layer, the chess board, the menu
    /// button, the three "fly" effects and the panel and message scenes. The first failure is
    /// returned (logged).
    OBResultEnum Init(GameScreen* screen);
    /// Builds level index (0-based) afresh (figure panel, board, time line, quest and score
    /// panels, slot machine with four colours), pauses it and slides the panels in: state 1.
    /// The first failure is returned (logged); a level without a record fails.
    OBResultEnum StartLevel(int index);
    /// The level's frame: effects, panels, slot machine, scene movies and the state's work. A
    /// frame after a restart is skipped. The first failure is returned.
    OBResultEnum Update(float dt);

    /// Points for the n-th chip (1-based) of a move.
    static unsigned PointsForChip(unsigned n);

    // The board's reports and what it reaches through the field.
    /// Scores a chip of colour, counts it for the quests and (in play) fills its jar.
    void OnChipCollected(int colour) override;
    /// Counts the bonus for the quests.
    void OnBonusUsed(int kind) override;
    /// Takes a move from the time line and starts the next move's chip count.
    void OnMoveMade() override;
    /// In play, after every move has settled: quests done, moves used up or no move left.
    void CheckAfterMove(bool& moveLock) override;
    /// The reshuffle of state 13 has ended: play goes on. Nothing in any other state.
    void OnReshuffleDone() override;
    /// The chips have dropped in: "StartText" shows (state 3).
    void ShowStartText() override;
    /// Turns the chip of cell into a bonus of a random kind, at once.
    void PlaceRandomBonus(const match3::CellCoord& cell) override;
    /// Counts the figure for the quests.
    void OnFigureCollected(int type) override;
    /// The figures the level recognises.
    std::vector<int> GetAvailableFigures() override { return mFigures; }
    /// The figure panel, or null.
    ShapePanel* GetShapePanel() override { return mShapePanel.Get(); }
    /// The effects beneath the chips.
    ParticlesController* GetUnderBoardEffects() override { return &mUnderBoard; }
    /// The effects above everything of the field.
    ParticlesController* GetOverlayEffects() override { return &mOverlay; }
    /// The scene movies.
    MoviesController* GetMovies() override { return &mMovies; }
    /// The board, or null.
    BrannicBoard* GetBoard() override { return mBoard.get(); }
    /// The centre of the time line's counter; the origin without a time line.
    math::Vector3 GetMoveCounterCentre() override;
    /// Takes one move from the time line.
    void UseMove() override;

    /// The time line ran out of seconds: the board locks, and the level ends once the slot
    /// machine is idle.
    void OnTimeOut() override;
    /// Pays a spin of the slot machine (in every state); in play a time icon releases the board
    /// and quests done by the payment end the play.
    void OnShuffle(const std::vector<int>& kinds) override;
    /// The menu button opens the in-game menu: the level pauses until it closes.
    OBResultEnum OnClick(widget::Button* button) override;
    /// The in-game menu asked to play the level again: the panels slide out and it starts anew.
    OBResultEnum OnRestart() override;
    /// The in-game menu asked for the main menu, which takes the game screen's place.
    OBResultEnum OnMainMenu() override;
    /// The in-game menu closed: the pause and the board's input are as the level holds them.
    OBResultEnum OnResume() override;
    /// Lets go of the summary's pictures held for it (the level is left before its summary).
    void ReleaseSummaryPictures() { mSummaryPictures.Release(); }

    /// The summary asked to play the level again.
    OBResultEnum OnReplay() override;

    /// Ends the level once: the board locks, "TimeGone" or "MovesGone" shows (state 4).
    void EndLevel();
    /// Pauses (true) or resumes the level: the time line, the board's input and idle effects.
    void SetPaused(bool paused);

    /// The state (a State).
    int GetState() const { return mState; }
    /// The level index, 0-based.
    int GetLevelIndex() const { return mLevel; }
    /// True on a level limited by time.
    bool IsTimeMode() const { return mTimeMode; }
    /// True while the level is paused (by itself, by the in-game menu or by its tutorial).
    bool IsPaused() const { return mPaused || mMenuOpen || mTutorialOpen; }
    /// True while the in-game menu is open.
    bool IsMenuOpen() const { return mMenuOpen; }
    /// True while the level's tutorial is up: the clock stands still while the player reads.
    bool IsTutorialOpen() const { return mTutorialOpen; }
    /// True once the level has ended (its limit message shown).
    bool IsLevelEnded() const { return mLevelEnded; }
    /// True while the end waits for the slot machine to be idle.
    bool IsEndPending() const { return mEndPending; }
    /// True when the next update is skipped.
    bool IsSkippingUpdate() const { return mSkipNextUpdate; }
    /// Chips collected since the last move was made.
    unsigned GetMoveChips() const { return mMoveChips; }
    /// The time line, or null.
    TimeLine* GetTimeLine() const { return mTimeLine.Get(); }
    /// The quest panel, or null.
    QuestPanel* GetQuestPanel() const { return mQuestPanel.Get(); }
    /// The score panel, or null.
    ScorePanel* GetScorePanel() const { return mScorePanel.Get(); }
    /// The slot machine, or null on a level without four colours.
    SlotMachine* GetSlotMachine() const { return mSlotMachine.get(); }
    /// The menu button, or null before Init.
    BrannicButton* GetMenuButton() const { return mMenuButton.get(); }
    /// The message layer, or null while no message shows.
    layer::Layer* GetMessage() const { return mMessage.Get(); }
    /// The "GUI" text key of the message showing; empty while none shows.
    const std::wstring& GetMessageKey() const { return mMessageKey; }
    /// The leftover-move meteors.
    const MoviesToBonuses& GetMeteors() const { return mMeteors; }
    /// Panel layer 1 (quests, score, slot machine, menu button).
    layer::Layer& GetLeftPanels() { return mLeftPanels; }
    /// Panel layer 2 (chess board, figure panel, board, time line).
    layer::Layer& GetRightPanels() { return mRightPanels; }

private:
    /// A finish delegate calling method of the field.
    SceneAnimHolder::FinishDelegate Bind(void (GameField::*method)());

    /// Builds the menu button with its label under panel layer 1.
    OBResultEnum BuildMenuButton();
    /// Builds the figure panel of the level.
    OBResultEnum BuildShapePanel();
    /// Takes the board off the screen and deletes it.
    void DropBoard();
    /// Replaces the board with a new one of colours.
    OBResultEnum BuildBoard(const std::vector<int>& colours);
    /// Builds the time line of the level's record.
    OBResultEnum BuildTimeLine(int moves, float seconds);
    /// Builds the quest and score panels of the level's quests.
    OBResultEnum BuildPanels(const std::vector<int>& colours);

    /// Adds points to the score and to the score quests.
    void AddPoints(unsigned points);
    /// Pays count icons of kind.
    void PayIcons(int kind, unsigned count);
    /// Shows "QuestsDone" (state 7) and locks the board.
    void ShowQuestsDone(bool& moveLock);

    /// Shows the message of "GUI" text key, which calls finish once it has played.
    OBResultEnum ShowMessage(const std::wstring& key, void (GameField::*finish)());
    /// Takes the message off the screen; its effect dies out and its delegate is not called.
    void HideMessage();

    /// Slides the panels in; the end of the left slide calls OnPanelsIn.
    OBResultEnum PlayPanelsIn();
    /// Slides the panels out; the end of the left slide calls OnPanelsOut.
    OBResultEnum PlayPanelsOut();
    /// Plays both panel slides forwards (in) or backwards (out); the end of the left one calls
    /// OnPanelsIn or OnPanelsOut.
    OBResultEnum PlayPanels(bool out);
    /// Applies the pause and the input to the time line and the board: paused while the level
    /// or the menu pauses it, the board's input off while either holds it.
    void ApplyPause();
    /// Disables (true) the board's input for the level.
    void SetInputDisabled(bool disabled);
    /// Locks or unlocks the board's moves.
    void SetMoveLock(bool locked);
    /// True when the level's limit is used up.
    bool IsLimitUsedUp() const;
    /// Opens the summary with the level's result.
    OBResultEnum ShowLevelSummary();
    /// Stops what the state being left early still runs (a message, the meteors).
    void LeaveStateEarly();

    // The ends of the panel movies and the messages.
    void OnPanelsIn();
    void OnPanelsOut();
    void OnStartTextDone();
    void OnShuffleMessageDone();
    void OnLimitMessageDone();
    void OnQuestsDoneMessageDone();

    GameScreen* mScreen = nullptr;
    bool mTimeMode = false;
    layer::Layer mLeftPanels;  ///< panel layer 1
    layer::Layer mRightPanels; ///< panel layer 2
    ParticlesController mUnderBoard;
    ParticlesController mOverlay;
    MoviesController mMovies;
    MoviesToBonuses mMeteors;
    BonusSweep mSweep;
    LayerHolder<layer::ImageLayer> mChess;
    LayerHolder<ShapePanel> mShapePanel;
    std::unique_ptr<BrannicBoard> mBoard;
    LayerHolder<TimeLine> mTimeLine;
    LayerHolder<ScorePanel> mScorePanel;
    LayerHolder<QuestPanel> mQuestPanel;
    std::unique_ptr<SlotMachine> mSlotMachine;
    std::unique_ptr<BrannicButton> mMenuButton;
    /// The summary's pictures, loaded with the level and held until the summary opens.
    gui::LayoutPictures mSummaryPictures;
    int mLevel = 0;
    bool mPaused = true;
    bool mMenuOpen = false;
    bool mTutorialOpen = false;
    bool mInputDisabled = false;
    bool mLevelEnded = false;
    bool mEndPending = false;
    int mState = STATE_BUILT;
    bool mSkipNextUpdate = false;
    unsigned mMoveChips = 0;
    resource::ResourcePtr mLeftScene;
    resource::ResourcePtr mRightScene;
    resource::ResourcePtr mTextScene;
    SceneAnimHolder mLeftHolder;
    SceneAnimHolder mRightHolder;
    SceneAnimHolder mMessageHolder;
    LayerHolder<layer::Layer> mMessage;
    layer::ParticlesLayer* mMessageEmitter = nullptr;
    std::wstring mMessageKey;
    std::vector<int> mFigures;
};
