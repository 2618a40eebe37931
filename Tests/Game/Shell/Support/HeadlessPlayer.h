#pragma once

#include "Core/Math/Vector2.h"
#include "Game/Match3/Grid/CellCoord.h"
#include "Tests/Game/Support/PathChooser.h"
#include "Tests/Support/SdlEvents.h"

#include <functional>
#include <string>
#include <vector>

class Game;
class GameField;

namespace test
{

/// Plays the real game in this process as a person would, through its window: every frame is
/// one tick of the game's window (one pending message, then the game's frame) of a fixed frame
/// time, and every press and drag is an SDL mouse event. Levels are entered through the screen
/// flow; in play the player reads the board and the quests, drags the path PathChooser finds
/// (the longest, leaning towards the colours, figures and bonuses the unfinished quests ask
/// for, and towards the emptiest jar of the slot machine, whose spin pays luck, moves or time,
/// when no quest is served), waits for the move to settle, and leaves the summary by its menu
/// button. A camera, when given, hears of named moments: "splash", "start_text", "mid_move",
/// "bonus" (a bonus chip firing) and "summary".
class HeadlessPlayer
{
public:
    /// What became of a level.
    struct Outcome
    {
        bool finished = false; ///< the summary opened (false: the level stalled)
        int stars = 0;         ///< the stars the level earned
        unsigned score = 0;    ///< its score
        int moves = 0;         ///< paths dragged
        float seconds = 0.0f;  ///< game time from the start to the summary
        /// The share of the level's moves or seconds left when its last quest was done: how
        /// close the win was; 0 when the quests were never all done.
        float spare = 0.0f;
    };
    /// Hears of a named moment.
    using Camera = std::function<void(const std::string& moment)>;
    /// Hears of every tick, after it.
    using TickWatcher = std::function<void()>;

    /// Plays game (started, not owned; it must outlive the player) in frames of frameTime.
    HeadlessPlayer(Game& game, float frameTime);

    /// Sets who hears of the moments.
    void SetCamera(Camera camera) { mCamera = std::move(camera); }
    /// Sets who hears of every tick.
    void SetTickWatcher(TickWatcher watcher) { mTickWatcher = std::move(watcher); }
    /// Sets the shared random counter and the C runtime's sequence to seed.
    static void Seed(unsigned seed);

    /// One tick of the game's window; false (logged) when it or the game's frame fails.
    bool Tick();
    /// Ticks until the splash has gone and the main menu's place stands ("splash" after 1 s);
    /// false when that takes more than 30 s.
    bool PassSplash();
    /// Plays level (0-based) from the main menu's place to its summary, and leaves the summary
    /// for the main menu's place by its menu button; or, with until, only until the camera has
    /// reached that moment (the level is left as it stands, unfinished).
    Outcome PlayLevel(int level, const std::string& until = {});
    /// Plays the level whose screen stands (entered through the level start's play button), its
    /// tutorial pages turned, until its summary has opened, and leaves the summary standing;
    /// finished tells whether it opened.
    Outcome PlayToSummary();

    /// Presses and lets go at a game point.
    void Click(const math::Vector2& point);
    /// Moves the pointer to a game point (with the button held: a drag) and ticks.
    void MoveTo(const math::Vector2& point);
    /// Clicks the middle of the element name of the layout at path; false (a test failure)
    /// without one.
    bool ClickElement(const std::wstring& path, const std::wstring& name);

    /// Ticks for seconds of game time; false when a frame fails.
    bool Wait(float seconds);
    /// Ticks until done holds, for at most seconds of game time; false when it never does
    /// (not a test failure: the caller says what was awaited).
    bool WaitFor(const std::function<bool()>& done, float seconds);
    /// Types text on the keyboard: each character's key goes down, its text is typed and the key
    /// goes up; a '\b' is the backspace key.
    void Type(const std::string& text);
    /// The window gains (true) or loses the system's focus.
    void Focus(bool gained);
    /// Asks the window to close, as its close box does, and ticks until the game ends its
    /// window; false when that takes more than 5 s.
    bool CloseWindow();
    /// Reads the tutorial shown to its end, a page after a moment; false when none shows.
    bool ReadTutorial();

    /// What the unfinished quests of field ask of a path.
    static PathWishes WishesOf(GameField& field);
    /// True when every quest of field is done.
    static bool QuestsDone(GameField& field);

private:
    /// True when field is in play and its board takes a path: nothing moving, nothing held.
    static bool IsReady(GameField& field);
    /// Drags path on field's board with the mouse and lets go on its last cell; true when the
    /// move runs.
    bool Drag(GameField& field, const std::vector<match3::CellCoord>& path);
    /// Presses (down) or lets go of the left button at a game point and ticks.
    void Press(const math::Vector2& point, bool down);
    /// The window's client point showing a game point.
    math::Vector2 ToWindow(const math::Vector2& point) const;
    /// Notes moment and tells the camera of it, once a level.
    void Notice(const std::string& moment);
    /// Plays the level on the game's screen until its field's summary state, or until the camera
    /// has reached until; then, with leave, waits for the summary and leaves it by its menu
    /// button, else ticks until the summary dialog stands.
    Outcome PlayShown(const std::string& until, bool leave);
    /// Turns the page of a tutorial shown over the level after a moment; false when none shows.
    bool TurnTutorialPage();
    /// Fills out's stars and score from field's panels.
    static void Rate(GameField& field, Outcome& out);
    /// Ticks until the summary opens and leaves it; fills out's finish.
    void FinishLevel(Outcome& out);
    /// Ticks until the summary dialog stands; fills out's finish.
    void AwaitSummary(Outcome& out);

    Game& mGame;
    float mFrameTime;
    SdlEvents mEvents;
    Camera mCamera;
    TickWatcher mTickWatcher;
    std::vector<std::string> mNoticed;
    unsigned mTicks = 0;
};

} // namespace test
