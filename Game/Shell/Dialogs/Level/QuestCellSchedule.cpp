#include "Game/Shell/Dialogs/Level/QuestCellSchedule.h"

#include "Game/Shell/Dialogs/Level/Animation.h"
#include "Game/Shell/Dialogs/Level/CountingTextTrack.h"
#include "Game/Shell/Dialogs/Level/QuestCellFlyTrack.h"

namespace
{

using Schedule = QuestCellSchedule;

/// The cells of 1, 2 and 3 quests in the level start.
const std::vector<Schedule::Cell> kStart[] = {
    {{{{Schedule::PLACE_START, Schedule::PLACE_CENTRE, 0.0f}}, 0.0f, 0.3f}},
    {{{{Schedule::PLACE_START, Schedule::PLACE_CENTRE, 0.0f}, {Schedule::PLACE_CENTRE, Schedule::PLACE_THIRD, 0.8f}},
      0.0f,
      0.3f},
     {{{Schedule::PLACE_START, Schedule::PLACE_TWO_THIRDS, 1.0f}}, 1.0f, 1.5f}},
    {{{{Schedule::PLACE_START, Schedule::PLACE_CENTRE, 0.0f},
       {Schedule::PLACE_CENTRE, Schedule::PLACE_THIRD, 0.8f},
       {Schedule::PLACE_THIRD, Schedule::PLACE_QUARTER, 0.8f}},
      0.0f,
      0.3f},
     {{{Schedule::PLACE_START, Schedule::PLACE_TWO_THIRDS, 0.8f},
       {Schedule::PLACE_TWO_THIRDS, Schedule::PLACE_CENTRE, 0.8f}},
      0.8f,
      1.5f},
     {{{Schedule::PLACE_START, Schedule::PLACE_THREE_QUARTERS, 1.8f}}, 1.8f, 1.9f}},
};

/// The cells of 1, 2 and 3 quests in the level summary.
const std::vector<Schedule::Cell> kSummary[] = {
    {{{{Schedule::PLACE_START, Schedule::PLACE_CENTRE, 0.0f}}, 0.0f, 0.4f}},
    {{{{Schedule::PLACE_START, Schedule::PLACE_CENTRE, 0.0f}, {Schedule::PLACE_CENTRE, Schedule::PLACE_THIRD, 0.5f}},
      0.0f,
      0.4f},
     {{{Schedule::PLACE_START, Schedule::PLACE_TWO_THIRDS, 0.8f}}, 0.8f, 0.9f}},
    {{{{Schedule::PLACE_START, Schedule::PLACE_CENTRE, 0.0f},
       {Schedule::PLACE_CENTRE, Schedule::PLACE_THIRD, 0.8f},
       {Schedule::PLACE_THIRD, Schedule::PLACE_QUARTER, 0.8f}},
      0.0f,
      0.4f},
     {{{Schedule::PLACE_START, Schedule::PLACE_TWO_THIRDS, 0.8f},
       {Schedule::PLACE_TWO_THIRDS, Schedule::PLACE_CENTRE, 0.8f}},
      0.8f,
      0.9f},
     {{{Schedule::PLACE_START, Schedule::PLACE_THREE_QUARTERS, 1.8f}}, 1.8f, 1.9f}},
};

const std::vector<Schedule::Cell> kNone;

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction

QuestCellSchedule::QuestCellSchedule(Dialog dialog, int areaX, int areaWidth, int cellWidth) : mDialog(dialog)
{
    mX[PLACE_START] = static_cast<float>(areaX + areaWidth - cellWidth);
    mX[PLACE_CENTRE] = static_cast<float>(areaX + (areaWidth - cellWidth) / 2);
    mX[PLACE_THIRD] = static_cast<float>(areaX + areaWidth / 3 - cellWidth / 2);
    mX[PLACE_QUARTER] = static_cast<float>(areaX + areaWidth / 4 - cellWidth / 2);
    mX[PLACE_TWO_THIRDS] = static_cast<float>(areaX + (2 * areaWidth) / 3 - cellWidth / 2);
    mX[PLACE_THREE_QUARTERS] = static_cast<float>(areaX + (3 * areaWidth) / 4 - cellWidth / 2);
}

// ---------------------------------------------------------------------------------------------
// Public operations

const std::vector<QuestCellSchedule::Cell>& QuestCellSchedule::GetCells(std::size_t count) const
{
    if (count < 1 || count > kMaxCells)
        return kNone;
    return (mDialog == DIALOG_START ? kStart : kSummary)[count - 1];
}

void QuestCellSchedule::Schedule(std::size_t count, std::size_t index, QuestCellFlyTrack& track,
                                 CountingTextTrack& counting, float countTo) const
{
    const std::vector<Cell>& cells = GetCells(count);
    if (index >= cells.size())
        return;
    const Cell& cell = cells[index];
    for (const Move& move : cell.moves)
    {
        const char* curve = &move == &cell.moves.front() ? kFirstCurve : kCurve;
        track.PushX(std::make_unique<Animation>(curve, mX[move.from], mX[move.to], kMoveTime, move.delay));
    }
    track.PushAlpha(std::make_unique<Animation>(kCurve, 0.0f, 1.0f, kFadeTime, cell.fadeDelay));
    counting.SetCountAnimation(std::make_unique<Animation>(kCurve, 0.0f, countTo, kCountTime, cell.countDelay));
}
