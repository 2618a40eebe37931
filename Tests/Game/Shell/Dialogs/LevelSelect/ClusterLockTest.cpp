#include "Game/Shell/Dialogs/LevelSelect/ClusterLock.h"
#include "Core/Base/ImageInfo.h"
#include "Core/Layer/ImageLayer.h"
#include "Core/Layer/TextLayer.h"
#include "Core/Render/BMFont.h"
#include "Framework/LayoutLayers.h"
#include "Game/Shell/Dialogs/LevelSelect/LevelSelectDialog.h"
#include "Tests/Game/Shell/Dialogs/LevelSelect/LevelSelectFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

using test::Stars;

class ClusterLockTest : public test::LevelSelectFixture
{
};

TEST_F(ClusterLockTest, TheVeilFadesInOverALockedChapterAndOutAwayFromItWithItsTextOnThePage)
{
    // The second chapter is open (60 stars in the first), the third is locked (20 levels to
    // play in the second). Paging fades the veil in 0.25 s; its text switches with the page's
    // title (0.25 s) and fades in with it.
    LevelSelectDialog* dialog = Open(Stars(20, 3), 1);
    ASSERT_NE(dialog, nullptr);
    const ClusterLock& lock = *dialog->GetLock();
    EXPECT_FALSE(lock.IsLocked());
    EXPECT_FALSE(lock.GetVeil()->IsVisible()) << "an open chapter has no veil";
    const std::wstring text = gui::GetGuiText(L"LevelSelectLock");
    const struct
    {
        const char* step; ///< "right", "left" or a wait in seconds
        float veil;       ///< the veil's alpha
        bool shown;       ///< the veil and its text are visible
        bool written;     ///< the text reads "LevelSelectLock" (else it is empty)
        float textAlpha;  ///< the text's alpha; negative: not looked at
    } rows[] = {
        {"right", 0.0f, true, false, -1.0f},
        {"0.1", 0.4f, true, false, -1.0f},
        {"0.1", 0.8f, true, false, -1.0f},
        {"0.1", 1.0f, true, true, 0.34f}, // the title switched 0.05 s (or a frame more) ago
        {"0.3", 1.0f, true, true, 1.0f},
        {"left", 1.0f, true, true, 1.0f},
        {"0.1", 0.6f, true, true, 0.6f * 0.41f}, // the page three fifths out
        {"0.1", 0.2f, true, true, 0.2f * 0.05f},
        {"0.1", 0.0f, false, false, -1.0f},
        {"0.3", 0.0f, false, false, -1.0f},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(std::string(row.step) + " to " + std::to_string(row.veil));
        const std::string step = row.step;
        if (step == "right" || step == "left")
            Click(step == "right" ? L"arrow_right/in" : L"arrow_left/in");
        else
            Wait(std::stof(step));
        EXPECT_NEAR(lock.GetVeilAlpha(), row.veil, 1e-3f);
        EXPECT_NEAR(lock.GetVeil()->GetAlpha(), row.veil, 1e-3f);
        EXPECT_EQ(lock.GetVeil()->IsVisible(), row.shown);
        EXPECT_EQ(lock.GetText()->IsVisible(), row.shown);
        EXPECT_EQ(lock.GetText()->GetText(), row.written ? text : std::wstring());
        if (row.textAlpha >= 0.0f)
        {
            EXPECT_NEAR(lock.GetText()->GetAlpha(), row.textAlpha, 0.05f);
        }
    }
    EXPECT_EQ(dialog->GetCurrentChapter(), 1);
}

TEST_F(ClusterLockTest, TheVeilsTextStandsInAtMostTwoLinesInsideItsArea)
{
    LevelSelectDialog* dialog = Open({3}, 0);
    ASSERT_NE(dialog, nullptr);
    PageTo("right");
    const layer::TextLayer& text = *dialog->GetLock()->GetText();
    ASSERT_EQ(text.GetText(), gui::GetGuiText(L"LevelSelectLock"));
    dialog->GetLayer()->UpdateBounds();
    const auto area = gui::LoadImageLayer(L"data/gui/level_select", L"unlock_txt", nullptr);
    ASSERT_NE(area.info, nullptr);
    delete area.layer;
    const base::Rect& box = area.info->rect;
    const math::Vector3 at = text.GetPosition();
    EXPECT_GE(at.x + text.GetContentBox().min.x, static_cast<float>(box.x));
    EXPECT_LE(at.x + text.GetContentBox().max.x, static_cast<float>(box.x + box.w));
    EXPECT_GE(at.y + text.GetContentBox().min.y, static_cast<float>(box.y));
    EXPECT_LE(at.y + text.GetContentBox().max.y, static_cast<float>(box.y + box.h));
    const float lineHeight = text.GetFont().GetAs<render::BMFont>()->GetLineAdvance();
    EXPECT_LT(text.GetContentBox().max.y - text.GetContentBox().min.y, 2.5f * lineHeight) << "two lines";
}

TEST_F(ClusterLockTest, PagingBackBeforeThePageSwitchedTurnsTheVeilAndThePageWhereTheyAre)
{
    LevelSelectDialog* dialog = Open(Stars(20, 3), 1);
    ASSERT_NE(dialog, nullptr);
    const ClusterLock& lock = *dialog->GetLock();
    PageTo("right");
    ASSERT_EQ(dialog->GetCurrentChapter(), 2);
    ASSERT_NEAR(lock.GetVeilAlpha(), 1.0f, 1e-3f);
    Click(L"arrow_left/in");
    Wait(0.1f);
    EXPECT_NEAR(lock.GetVeilAlpha(), 0.6f, 1e-3f);
    EXPECT_NEAR(dialog->GetPageAlpha(), 0.6f, 1e-3f);
    Click(L"arrow_right/in");
    Wait(0.05f);
    EXPECT_NEAR(lock.GetVeilAlpha(), 0.8f, 1e-3f) << "back in from where it was";
    EXPECT_NEAR(dialog->GetPageAlpha(), 0.8f, 1e-3f);
    EXPECT_EQ(dialog->GetCurrentChapter(), 2) << "the page never switched";
    EXPECT_EQ(dialog->GetChapterTitle()->GetText(), gui::GetGuiText(L"LevelSelectChapter3"));
    EXPECT_EQ(lock.GetText()->GetText(), gui::GetGuiText(L"LevelSelectLock"));
    Wait(0.3f);
    EXPECT_NEAR(lock.GetVeilAlpha(), 1.0f, 1e-3f);
    EXPECT_EQ(dialog->GetPageAlpha(), 1.0f);
}

} // namespace
