#include "Game/Shell/Dialogs/LevelSelect/LevelSelectDialog.h"
#include "Core/Base/ImageInfo.h"
#include "Core/Layer/ImageLayer.h"
#include "Core/Layer/TextLayer.h"
#include "Core/Render/Image.h"
#include "Framework/LayoutLayers.h"
#include "Game/Shell/Dialogs/LevelSelect/ClusterLock.h"
#include "Game/Shell/Dialogs/LevelSelect/LevelButton.h"
#include "Game/Shell/Kit/ButtonWithHide.h"
#include "Tests/Game/Shell/Dialogs/LevelSelect/LevelSelectFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace
{

using test::Stars;

class LevelSelectDialogTest : public test::LevelSelectFixture
{
};

TEST_F(LevelSelectDialogTest, ItOpensOnTheLastChapterClampedOrTheNearestOpenOneBeforeIt)
{
    // A chapter opens with 20 more levels played and 35 stars in the one before.
    const struct
    {
        const char* name;
        std::vector<int> stars;
        int last;
        int start;
    } rows[] = {
        {"a new player", {}, 0, 0},
        {"a new player whose last chapter is locked", {}, 3, 0},
        {"the second chapter won with 60 stars", Stars(20, 3), 1, 1},
        {"chapters 3 and 4 locked: the second", Stars(20, 3), 3, 1},
        {"the second chapter with 34 stars: the third stays locked",
         Stars(20, 3, Stars(14, 2, Stars(6, 1, Stars(5, 3)))), 2, 1},
        {"the second chapter with 35 stars: the third is open", Stars(20, 3, Stars(15, 2, Stars(5, 1, Stars(5, 3)))), 2,
         2},
        {"after the last level of the game: the eighth", Stars(160, 3), 8, 7},
        {"everything won, the first chosen last", Stars(160, 3), 0, 0},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(mProgress.Load(row.stars, row.last));
        EXPECT_EQ(LevelSelectDialog::StartChapter(mProgress.profile), row.start);
    }
}

TEST_F(LevelSelectDialogTest, LevelsAreOpenUpToTheNextToPlayInAnOpenChapterWithAConfiguredRecord)
{
    // Each page as its buttons show it: "x" locked, else the level's stars.
    const struct
    {
        const char* name;
        int configured; ///< level records of the configuration; -1: all 160
        std::vector<int> stars;
        std::vector<std::string> pages; ///< "right" and "left" page before the expected looks
        std::string looks;
    } rows[] = {
        {"a new player: the first level only", -1, {}, {}, "0xxxxxxxxxxxxxxxxxxx"},
        {"five played: the sixth is next", -1, {3, 2, 1, 0, 3}, {}, "321030xxxxxxxxxxxxxx"},
        {"a whole chapter with a level left at 0 stars", -1, Stars(19, 2, {0}), {}, "22222222222222222220"},
        {"the next chapter opens on its first level", -1, Stars(20, 2), {"right"}, "0xxxxxxxxxxxxxxxxxxx"},
        {"a locked chapter locks every level", -1, Stars(20, 1), {"right"}, "xxxxxxxxxxxxxxxxxxxx"},
        {"levels without a record are locked", 3, {3, 3, 3, 3, 3}, {}, "333xxxxxxxxxxxxxxxxx"},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(mProgress.Start(mFolder, row.configured));
        LevelSelectDialog* dialog = Open(row.stars, 0);
        ASSERT_NE(dialog, nullptr);
        for (const std::string& side : row.pages)
            PageTo(side);
        EXPECT_EQ(Looks(*dialog), row.looks);
        // Every chapter's buttons read 1 to 20.
        EXPECT_EQ(dialog->GetButton(0)->GetLabel()->GetText(), gui::GetGuiText(L"LevelSelectLevel1"));
        EXPECT_EQ(dialog->GetButton(19)->GetLabel()->GetText(), gui::GetGuiText(L"LevelSelectLevel20"));
        dialog->EndDialog(true);
        Wait(1.0f);
    }
}

TEST_F(LevelSelectDialogTest, TheArrowsAreHiddenWhereThereIsNoChapterToPageTo)
{
    const struct
    {
        const char* name;
        int last;
        std::vector<std::string> pages;
        bool leftHidden;
        bool rightHidden;
    } rows[] = {
        {"the first chapter", 0, {}, true, false},
        {"the eighth chapter", 7, {}, false, true},
        {"the seventh, then right", 6, {"right"}, false, true},
        {"the second, then left", 1, {"left"}, true, false},
        {"the first, right and left again", 0, {"right", "left"}, true, false},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        LevelSelectDialog* dialog = Open(Stars(160, 3), row.last);
        ASSERT_NE(dialog, nullptr);
        for (const std::string& side : row.pages)
            PageTo(side);
        EXPECT_EQ(dialog->GetLeftArrow()->IsHidden(), row.leftHidden);
        EXPECT_EQ(dialog->GetRightArrow()->IsHidden(), row.rightHidden);
        EXPECT_EQ(dialog->GetLeftArrow()->IsVisible(), !row.leftHidden);
        EXPECT_EQ(dialog->GetRightArrow()->IsVisible(), !row.rightHidden);
        dialog->EndDialog(true);
        Wait(1.0f);
    }
}

TEST_F(LevelSelectDialogTest, TheChapterShowsItsTitlePictureAndStarsOutOfSixty)
{
    const struct
    {
        const char* name;
        std::vector<int> stars;
        int last;
        int chapter;
        const wchar_t* starsText;
    } rows[] = {
        {"a new player", {}, 0, 0, L"0/60"},
        {"17 stars", {3, 3, 3, 2, 2, 1, 1, 0, 2}, 0, 0, L"17/60"},
        {"the second chapter begun", Stars(20, 3, {3, 2}), 1, 1, L"5/60"},
        {"the last chapter won", Stars(160, 3), 8, 7, L"60/60"},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        LevelSelectDialog* dialog = Open(row.stars, row.last);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->GetCurrentChapter(), row.chapter);
        EXPECT_EQ(dialog->GetStarsText()->GetText(), row.starsText);
        const std::wstring number = std::to_wstring(row.chapter + 1);
        EXPECT_EQ(dialog->GetChapterTitle()->GetText(), gui::GetGuiText(L"LevelSelectChapter" + number));
        const auto chapterPicture =
            gui::LoadImageLayer(L"data/gui/level_select", L"pictures/chapter_" + number, nullptr);
        ASSERT_NE(chapterPicture.layer, nullptr);
        EXPECT_EQ(dialog->GetPicture()->GetImage()->GetResource().Get(),
                  chapterPicture.layer->GetImage()->GetResource().Get());
        delete chapterPicture.layer;
        dialog->EndDialog(true);
        Wait(1.0f);
    }
}

TEST_F(LevelSelectDialogTest, EveryChaptersTitleStandsInsideItsAreaOnTheRibbon)
{
    LevelSelectDialog* dialog = Open(Stars(160, 3), 0);
    ASSERT_NE(dialog, nullptr);
    const auto area = gui::LoadImageLayer(L"data/gui/level_select", L"chapter_title", nullptr);
    ASSERT_NE(area.info, nullptr);
    delete area.layer;
    const base::Rect& band = area.info->rect;
    for (int chapter = 0; chapter < 8; ++chapter)
    {
        SCOPED_TRACE(chapter);
        ASSERT_EQ(dialog->GetCurrentChapter(), chapter);
        const layer::TextLayer& title = *dialog->GetChapterTitle();
        dialog->GetLayer()->UpdateBounds();
        const float left = title.GetPosition().x + title.GetContentBox().min.x;
        const float right = title.GetPosition().x + title.GetContentBox().max.x;
        EXPECT_GE(left, static_cast<float>(band.x)) << "width " << right - left;
        EXPECT_LE(right, static_cast<float>(band.x + band.w)) << "width " << right - left;
        EXPECT_NEAR((left + right) * 0.5f, static_cast<float>(band.x) + static_cast<float>(band.w) * 0.5f, 1.0f);
        if (chapter < 7)
            PageTo("right");
    }
}

TEST_F(LevelSelectDialogTest, ThePageStandsInSevenColumnsAndThreeRowsWithEqualMarginsInsideTheVeil)
{
    LevelSelectDialog* dialog = Open({}, 0);
    ASSERT_NE(dialog, nullptr);
    const layer::ImageLayer& veil = *dialog->GetLock()->GetVeil();
    const float left = veil.GetPosition().x;
    const float top = veil.GetPosition().y;
    const float right = left + static_cast<float>(veil.GetImage()->GetWidth());
    const float bottom = top + static_cast<float>(veil.GetImage()->GetHeight());
    const LevelButtonTemplate& look = dialog->GetTemplate();
    const float halfWidth = -look.GetOffset(LevelButtonTemplate::PART_NORMAL).x;
    const float above = -look.GetOffset(LevelButtonTemplate::PART_NORMAL).y;
    const float below = look.GetOffset(LevelButtonTemplate::PART_STAR_BACK).y +
                        static_cast<float>(look.GetHeight(LevelButtonTemplate::PART_STAR_BACK));
    std::vector<float> columns;
    std::vector<float> rows;
    for (int position = 0; position < LevelSelectDialog::kPageSize; ++position)
    {
        const math::Vector3& pivot = dialog->GetButton(position)->GetPosition();
        EXPECT_EQ(pivot.x, std::floor(pivot.x)) << "on a whole pixel";
        EXPECT_EQ(pivot.y, std::floor(pivot.y)) << "on a whole pixel";
        if (position < LevelSelectDialog::kColumns)
            columns.push_back(pivot.x);
        if (position % LevelSelectDialog::kColumns == 0)
            rows.push_back(pivot.y);
        EXPECT_EQ(pivot.x, columns[static_cast<std::size_t>(position % LevelSelectDialog::kColumns)]);
        EXPECT_EQ(pivot.y, rows[static_cast<std::size_t>(position / LevelSelectDialog::kColumns)]);
    }
    ASSERT_EQ(rows.size(), 3u) << "rows of 7, 7 and 6";
    EXPECT_NEAR((columns.front() - halfWidth) - left, right - (columns.back() + halfWidth), 1.0f);
    EXPECT_NEAR((rows.front() - above) - top, bottom - (rows.back() + below), 1.0f);
    EXPECT_GT(columns[1] - columns[0], 2.0f * halfWidth) << "the buttons do not touch";
    EXPECT_GT(rows[1] - rows[0], above + below) << "the rows do not touch";
}

TEST_F(LevelSelectDialogTest, AnOpenLevelRoutesToItsLevelStartAndTheOtherButtonsWhereTheySay)
{
    LevelSelectDialog* dialog = Open(Stars(20, 3, {2, 1}), 1);
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(dialog->GetCurrentChapter(), 1);
    const auto at = [&](int position) { return dialog->GetButton(position)->GetPosition(); };
    // The middle of a button's star tray, which stands centred below it.
    const auto tray = [&](int position)
    {
        const LevelButtonTemplate& look = dialog->GetTemplate();
        const float middle = look.GetOffset(LevelButtonTemplate::PART_STAR_BACK).y +
                             0.5f * static_cast<float>(look.GetHeight(LevelButtonTemplate::PART_STAR_BACK));
        return at(position) + math::Vector3(0.0f, middle, 0.0f);
    };

    ClickAt(at(3).x, at(3).y);     // locked: the fourth level is not reached
    ClickAt(tray(1).x, tray(1).y); // the tray of an open level takes no click
    EXPECT_TRUE(mRoutes->routes.empty());
    ClickAt(at(2).x, at(2).y); // the next level to play
    ClickAt(at(0).x, at(0).y);
    Click(L"upgrades/in");
    ASSERT_EQ(mRoutes->routes.size(), 3u);
    const struct
    {
        const char* where;
        int level;
    } expected[] = {{"level start", 22}, {"level start", 20}, {"upgrades", -1}};
    for (std::size_t i = 0; i < 3; ++i)
    {
        EXPECT_EQ(mRoutes->routes[i].where, expected[i].where);
        EXPECT_EQ(mRoutes->routes[i].level, expected[i].level);
        EXPECT_EQ(mRoutes->routes[i].replaced, dialog) << "in the level select's place";
    }
    EXPECT_EQ(mNavigator->GetOpenCount(), 1);
    Click(L"menu/in");
    EXPECT_EQ(mNavigator->GetOpenCount(), 0) << "the menu button ends it";
    EXPECT_EQ(mRoutes->routes.size(), 3u);
    Wait(0.5f);
    EXPECT_EQ(FindShown<LevelSelectDialog>(), nullptr);
}

TEST_F(LevelSelectDialogTest, TheNavigatorOpensItAloneOrInThePlaceOfAnotherAndNotWithoutAPlayer)
{
    LevelSelectDialog* first = Open({3, 3}, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(mNavigator->GetOpenCount(), 1);
    ASSERT_EQ(mNavigator->ShowLevelSelect(first), OB_OK);
    Wait(0.3f);
    LevelSelectDialog* second = FindShown<LevelSelectDialog>();
    EXPECT_NE(second, nullptr);
    EXPECT_NE(second, first) << "the first has gone";
    EXPECT_EQ(mNavigator->GetOpenCount(), 1) << "the count kept through the replacement";
    second->EndDialog(true);
    Wait(1.5f);

    GameProfile::SetCurrent(nullptr);
    const std::size_t before = LogLines();
    EXPECT_NE(mNavigator->ShowLevelSelect(nullptr), OB_OK);
    EXPECT_GT(LogLines(), before);
    EXPECT_TRUE(LogMentions(L"player's progress"));
    Frame(0.0f);
    EXPECT_EQ(FindShown<LevelSelectDialog>(), nullptr);
    EXPECT_EQ(mNavigator->GetOpenCount(), 0);
}

} // namespace
