#pragma once

#include "Game/Match3/BonusTargetList.h"

class BrannicBoard;
class PathExecutor;

/// The firing of one collected bonus chip, owned by the path executor that collected it, which
/// updates it every frame until it is done. It takes the chip's target list when the chip
/// fires.
///
/// The blast timeline (links, collections, pushes, effects) is not played yet: a fired bonus
/// holds its targets and is done at its first update.
class BonusExecution
{
public:
    /// A firing for executor on board (neither owned).
    BonusExecution(PathExecutor* executor, BrannicBoard* board) : mExecutor(executor), mBoard(board) {}

    /// Takes the target list of the fired chip.
    void Setup(const BonusTargetList& list) { mTargets = list; }
    /// Advances the firing by dt seconds.
    void Update(float dt);
    /// True once the firing has ended.
    bool IsDone() const { return mDone; }
    /// The targets taken from the chip.
    const BonusTargetList& GetTargets() const { return mTargets; }

private:
    PathExecutor* mExecutor;
    BrannicBoard* mBoard;
    BonusTargetList mTargets;
    bool mDone = false;
};
