#pragma once

#include "Core/Base/Result.h"
#include "Core/Layer/Layer.h"
#include "Core/Math/Vector2.h"
#include "Game/Match3/Grid/CellCoord.h"

#include <vector>

namespace layer
{
class ParticlesLayer;
}

class GameFieldListener;

/// Turns the moves left at the end of a level into bonus chips: one "meteor" per move flies
/// from the time line's counter to a distinct colour chip of the board (launched 0.3 s apart,
/// about 500 px a second along a curve) and turns it into a random bonus when it lands. Done
/// once every flight has landed and no chip is still turning into a bonus. There are never more
/// flights than colour chips on the board.
class MoviesToBonuses : public layer::Layer
{
public:
    /// One meteor's flight.
    struct Flight
    {
        layer::ParticlesLayer* meteor = nullptr; ///< the effect (not owned); null when it could not play
        match3::CellCoord target;                ///< the cell it turns into a bonus
        math::Vector2 points[4];                 ///< the cubic Bezier curve
        float length = 0.0f;                     ///< straight distance from start to target
        float t = 0.0f;                          ///< progress, 0..1
        bool landed = false;                     ///< reached its cell
    };

    /// Nothing to convert; done.
    MoviesToBonuses() = default;

    /// Plans one flight for each of count moves on field's board (at most one per colour chip;
    /// the excess is logged and dropped). Done at once with nothing to fly. OB_FAIL (logged)
    /// without a board.
    OBResultEnum Start(GameFieldListener* field, unsigned count);
    /// Launches, moves and lands the meteors, then waits for the bonus swaps to end.
    void Update(float dt);
    /// Ends the conversion where it is (the level is left early): the meteors in flight die out
    /// and land nowhere; done.
    void Stop();

    /// True once the conversion has ended.
    bool IsDone() const { return mDone; }
    /// The flights.
    const std::vector<Flight>& GetFlights() const { return mFlights; }
    /// How many flights have been launched.
    unsigned GetLaunched() const { return mLaunched; }

private:
    /// Starts the next flight from the move counter.
    void Launch(Flight& flight);
    /// Moves a launched flight on; at its end it lands.
    void Fly(Flight& flight, float dt);
    /// Switches the looping of flight's meteor off, so that it dies out, and forgets it.
    static void LetMeteorDie(Flight& flight);
    /// True when some chip of the board is still turning into a bonus.
    bool IsSwapRunning() const;

    GameFieldListener* mField = nullptr;
    std::vector<Flight> mFlights;
    unsigned mLaunched = 0;
    float mLaunchTimer = 0.0f;
    bool mDone = true;
    bool mAllLanded = false;
};
