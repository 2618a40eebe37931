#pragma once

#include "Game/Match3/Chips/GameFieldListener.h"
#include "Game/Match3/Effects/MoviesController.h"
#include "Game/Match3/Effects/ParticlesController.h"

#include <vector>

namespace test
{

/// The game field as a test plays it: it records every report of the board and owns the
/// effect controllers the board and its chips reach. A random bonus is placed confirmed, with
/// kind (next random value & 3) + 1.
class TestField : public GameFieldListener
{
public:
    /// Records the colour.
    void OnChipCollected(int colour) override { collected.push_back(colour); }
    /// Records the kind.
    void OnBonusUsed(int kind) override { bonusesUsed.push_back(kind); }
    /// Counts the move.
    void OnMoveMade() override { ++movesMade; }
    /// Counts the check; locks the board when lockOnCheck is set.
    void CheckAfterMove(bool& moveLock) override;
    /// Counts the reshuffle.
    void OnReshuffleDone() override { ++reshufflesDone; }
    /// Counts the drop-in's end.
    void ShowStartText() override { ++startTexts; }
    /// Turns the chip of cell into a random bonus, confirmed.
    void PlaceRandomBonus(const match3::CellCoord& cell) override;
    /// Records the type.
    void OnFigureCollected(int type) override { figuresCollected.push_back(type); }
    /// availableFigures.
    std::vector<int> GetAvailableFigures() override { return availableFigures; }
    /// shapePanel.
    ShapePanel* GetShapePanel() override { return shapePanel; }
    /// underBoard.
    ParticlesController* GetUnderBoardEffects() override { return &underBoard; }
    /// overlay.
    ParticlesController* GetOverlayEffects() override { return &overlay; }
    /// movies.
    MoviesController* GetMovies() override { return &movies; }
    /// board.
    BrannicBoard* GetBoard() override { return board; }
    /// counterCentre.
    math::Vector3 GetMoveCounterCentre() override { return counterCentre; }
    /// Counts the move taken.
    void UseMove() override { ++movesUsed; }

    /// Advances the three controllers by dt seconds.
    void Update(float dt);

    std::vector<int> collected;                        ///< colours of the chips collected, in order
    std::vector<int> bonusesUsed;                      ///< kinds of the bonuses fired, in order
    std::vector<match3::CellCoord> randomBonuses;      ///< cells given a random bonus, in order
    std::vector<int> figuresCollected;                 ///< types of the figures collected, in order
    std::vector<int> availableFigures;                 ///< the figure types the level recognises (none)
    ShapePanel* shapePanel = nullptr;                  ///< the figure panel (not owned), or null
    int movesMade = 0;                                 ///< OnMoveMade calls
    int checks = 0;                                    ///< CheckAfterMove calls
    int reshufflesDone = 0;                            ///< OnReshuffleDone calls
    int startTexts = 0;                                ///< ShowStartText calls
    int movesUsed = 0;                                 ///< UseMove calls
    bool lockOnCheck = false;                          ///< CheckAfterMove locks the board
    math::Vector3 counterCentre{700.0f, 600.0f, 0.0f}; ///< where meteors start
    BrannicBoard* board = nullptr;                     ///< the board (not owned)
    ParticlesController underBoard;                    ///< beneath the chips
    ParticlesController overlay;                       ///< above everything
    MoviesController movies;                           ///< the scene movies
};

} // namespace test
