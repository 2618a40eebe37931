#pragma once

#include "Core/Math/Vector3.h"
#include "Game/Match3/Grid/CellCoord.h"

#include <vector>

class BrannicBoard;
class MoviesController;
class ParticlesController;
class ShapePanel;

/// The level being played as the board, its chips, its executions and the leftover-move meteors
/// see it: what they report (chips collected, bonuses used, moves made and settled, the opening
/// drop-in and a reshuffle done) and what they reach through it (the effect layers, the board,
/// the move counter of the time line).
class GameFieldListener
{
public:
    /// Listeners are deleted by their owners.
    virtual ~GameFieldListener() = default;

    /// A chip of colour (1..4) left the board: it is scored.
    virtual void OnChipCollected(int colour) = 0;
    /// A bonus of kind (1..4) fired.
    virtual void OnBonusUsed(int kind) = 0;
    /// The player released a path of three or more chips.
    virtual void OnMoveMade() = 0;
    /// Every execution of a move has ended and the groups are rebuilt; the field may lock the
    /// board's input through moveLock.
    virtual void CheckAfterMove(bool& moveLock) = 0;
    /// The reshuffle wave has ended.
    virtual void OnReshuffleDone() = 0;
    /// Every chip of the opening drop-in has popped in.
    virtual void ShowStartText() = 0;
    /// A leftover-move meteor landed on cell: its chip becomes a random bonus.
    virtual void PlaceRandomBonus(const match3::CellCoord& cell) = 0;
    /// A figure of type (1..4) was collected and flies to the figure panel.
    virtual void OnFigureCollected(int type) = 0;
    /// The figure types (1..4) the level recognises; empty when it recognises none.
    virtual std::vector<int> GetAvailableFigures() = 0;
    /// The figure panel; may be null.
    virtual ShapePanel* GetShapePanel() = 0;

    /// The particle effects drawn beneath the board's chips (the first controller); may be null.
    virtual ParticlesController* GetUnderBoardEffects() = 0;
    /// The particle effects drawn above everything of the field (the second controller); may
    /// be null.
    virtual ParticlesController* GetOverlayEffects() = 0;
    /// The scene movies of the bonuses; may be null.
    virtual MoviesController* GetMovies() = 0;
    /// The board of the level; may be null.
    virtual BrannicBoard* GetBoard() = 0;
    /// The centre of the time line's move counter, where leftover-move meteors start.
    virtual math::Vector3 GetMoveCounterCentre() = 0;
    /// Takes one move from the time line's counter.
    virtual void UseMove() = 0;
};
