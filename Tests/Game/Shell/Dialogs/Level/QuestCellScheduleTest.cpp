#include "Game/Shell/Dialogs/Level/QuestCellSchedule.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

TEST(QuestCellScheduleTest, ThePlacesAreCutToWholePixelsOfTheAreaAndTheCell)
{
    const struct
    {
        int x;
        int width;
        int cell;
        std::vector<float> places; ///< start, centre, third, quarter, two thirds, three quarters
    } areas[] = {
        {192, 640, 120, {712, 452, 345, 292, 558, 612}}, // the generated layout's quest area
        {10, 101, 21, {90, 50, 33, 25, 67, 75}},         // halves and thirds cut
        {0, 10, 3, {7, 3, 2, 1, 5, 6}},
    };
    for (const auto& area : areas)
    {
        SCOPED_TRACE(testing::Message() << area.x << " " << area.width << " " << area.cell);
        const QuestCellSchedule schedule(QuestCellSchedule::DIALOG_START, area.x, area.width, area.cell);
        std::vector<float> places;
        for (int place = 0; place < QuestCellSchedule::PLACE_COUNT; ++place)
            places.push_back(schedule.GetX(static_cast<QuestCellSchedule::Place>(place)));
        EXPECT_EQ(places, area.places);
    }
}

TEST(QuestCellScheduleTest, OnlyOneTwoOrThreeQuestsGetCells)
{
    for (QuestCellSchedule::Dialog dialog : {QuestCellSchedule::DIALOG_START, QuestCellSchedule::DIALOG_SUMMARY})
    {
        const QuestCellSchedule schedule(dialog, 0, 640, 120);
        for (std::size_t count = 0; count <= 4; ++count)
            EXPECT_EQ(schedule.GetCells(count).size(), count >= 1 && count <= 3 ? count : 0u) << count;
    }
}

} // namespace
