#pragma once

class GameFieldListener;

/// The end of a level's sweep of the bonus chips left on the board: whenever the board has
/// settled (no execution runs), one of them, drawn from the shared random sequence, fires by
/// itself; once none is left the sweep is done.
class BonusSweep
{
public:
    /// No field; not done.
    BonusSweep() = default;

    /// Keeps field (not owned), whose board is swept.
    /// Without a board the sweep is done at once (logged).
    void Init(GameFieldListener* field);
    /// Fires the next bonus chip once the board has settled; done when there is none.
    void Update(float dt);
    /// True once no bonus chip was left on a settled board.
    bool IsDone() const { return mDone; }

private:
    GameFieldListener* mField = nullptr;
    bool mDone = false;
};
