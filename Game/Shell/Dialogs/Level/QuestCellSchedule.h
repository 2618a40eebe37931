#pragma once

#include <cstddef>
#include <memory>
#include <vector>

class Animation;
class CountingTextTrack;
class QuestCellFlyTrack;

/// When and where the quest cells of the level start and summary dialogs fly, fade and count.
/// The first cell flies in to the middle of the quest area; each following one flies in from its
/// right end while the earlier ones slide left, so that with three quests the cells end at a
/// quarter, the middle and three quarters of the area. Only one, two or three quests get cells.
///
/// Every x move and every fade lasts 0.3 s, every count 0.5 s; each delay counts from the end of
/// the tween before it in the same queue (from the dialog's show for the first). The first x move
/// of a cell follows the curve "phase_1", every other tween "phase_2". The two dialogs differ in
/// their delays only.
class QuestCellSchedule
{
public:
    /// The places a cell moves between.
    enum Place
    {
        PLACE_START,          ///< the right end of the area
        PLACE_CENTRE,         ///< the middle
        PLACE_THIRD,          ///< a third
        PLACE_QUARTER,        ///< a quarter
        PLACE_TWO_THIRDS,     ///< two thirds
        PLACE_THREE_QUARTERS, ///< three quarters
        PLACE_COUNT,          ///< the number of places
    };
    /// The dialog a schedule is for.
    enum Dialog
    {
        DIALOG_START,   ///< the level start
        DIALOG_SUMMARY, ///< the level summary
    };
    /// One x move of a cell.
    struct Move
    {
        Place from;  ///< where it starts
        Place to;    ///< where it ends
        float delay; ///< seconds from the end of the move before
    };
    /// What one cell does.
    struct Cell
    {
        std::vector<Move> moves; ///< the x moves, in order
        float fadeDelay;         ///< seconds from the show before the cell fades in
        float countDelay;        ///< seconds from the show before the count runs
    };

    /// Seconds of every x move.
    static constexpr float kMoveTime = 0.3f;
    /// Seconds of every fade.
    static constexpr float kFadeTime = 0.3f;
    /// Seconds of every count.
    static constexpr float kCountTime = 0.5f;
    /// The curve of a cell's first x move.
    static constexpr const char* kFirstCurve = "phase_1";
    /// The curve of every other tween.
    static constexpr const char* kCurve = "phase_2";
    /// The most quests that get cells.
    static constexpr std::size_t kMaxCells = 3;

    /// The schedule of dialog for a quest area at x areaX, areaWidth wide, of cells cellWidth
    /// wide (whole pixels; the places are worked out in whole pixels, halves and thirds cut).
    QuestCellSchedule(Dialog dialog, int areaX, int areaWidth, int cellWidth);

    /// The x of place.
    float GetX(Place place) const { return mX[place]; }
    /// What each of count cells does; empty for a count outside 1..3.
    const std::vector<Cell>& GetCells(std::size_t count) const;
    /// Queues the moves and the fade of cell index of count cells on track, and gives counting
    /// its count from 0 to countTo. Nothing for a count outside 1..3 or an index beyond it.
    void Schedule(std::size_t count, std::size_t index, QuestCellFlyTrack& track, CountingTextTrack& counting,
                  float countTo) const;

private:
    Dialog mDialog;
    float mX[PLACE_COUNT];
};
