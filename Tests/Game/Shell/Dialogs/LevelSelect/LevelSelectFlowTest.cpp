#include "Core/Layer/ImageLayer.h"
#include "Core/Layer/TextLayer.h"
#include "Framework/LayoutLayers.h"
#include "Game/Shell/Dialogs/LevelSelect/ClusterLock.h"
#include "Game/Shell/Dialogs/LevelSelect/LevelSelectDialog.h"
#include "Game/Shell/Kit/ButtonWithHide.h"
#include "Tests/Game/Shell/Dialogs/LevelSelect/LevelSelectFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

using test::Stars;

class LevelSelectFlowTest : public test::LevelSelectFixture
{
protected:
    /// The "last_cluster" attribute of Ann's record on disk.
    std::string SavedLastChapter() const
    {
        const std::string text = mProgress.SavedText();
        const std::string name = "last_cluster=\"";
        const std::size_t at = text.find(name);
        return at == std::string::npos
                   ? "none"
                   : text.substr(at + name.size(), text.find('"', at + name.size()) - at - name.size());
    }
};

TEST_F(LevelSelectFlowTest, APlayerWithTheFirstChapterWonPagesWithTheArrowsAndTheChapterIsKeptOnDisk)
{
    // Ann has played the first chapter's 20 levels with 60 stars; her last chapter is the second.
    // Each step: the player's action, then the chapter shown, its stars, the arrows hidden, the
    // veil over the page, and the last chapter in "profiles.xml".
    const struct
    {
        const char* action; ///< "open", "left", "right", "end"
        int chapter;
        const wchar_t* stars;
        bool leftHidden;
        bool rightHidden;
        bool veiled;
        const char* saved;
    } steps[] = {
        {"open", 1, L"0/60", false, false, false, "1"},
        {"left", 0, L"60/60", true, false, false, "0"},
        {"right", 1, L"0/60", false, false, false, "1"},
        {"right", 2, L"0/60", false, false, true, "2"},
        {"right", 3, L"0/60", false, false, true, "3"},
        {"left", 2, L"0/60", false, false, true, "2"},
        {"end", 2, L"0/60", false, false, true, "2"},
        {"open", 1, L"0/60", false, false, false, "2"}, // the second is the last one open
    };
    ASSERT_TRUE(mProgress.Load(Stars(20, 3), 1));
    LevelSelectDialog* dialog = nullptr;
    for (const auto& step : steps)
    {
        const std::string action = step.action;
        SCOPED_TRACE(action + " to chapter index " + std::to_string(step.chapter));
        if (action == "open")
        {
            ASSERT_EQ(mNavigator->ShowLevelSelect(nullptr), OB_OK);
            Frame(0.0f);
            dialog = FindShown<LevelSelectDialog>();
            ASSERT_NE(dialog, nullptr);
            Wait(0.4f);
        }
        else if (action == "end")
        {
            Click(L"menu/in");
            Wait(0.4f);
            EXPECT_EQ(FindShown<LevelSelectDialog>(), nullptr);
            EXPECT_EQ(SavedLastChapter(), step.saved);
            continue;
        }
        else
        {
            PageTo(action);
        }
        EXPECT_EQ(dialog->GetCurrentChapter(), step.chapter);
        EXPECT_EQ(dialog->GetChapterTitle()->GetText(),
                  gui::GetGuiText(L"LevelSelectChapter" + std::to_wstring(step.chapter + 1)));
        EXPECT_EQ(dialog->GetStarsText()->GetText(), step.stars);
        EXPECT_EQ(dialog->GetLeftArrow()->IsHidden(), step.leftHidden);
        EXPECT_EQ(dialog->GetRightArrow()->IsHidden(), step.rightHidden);
        EXPECT_EQ(dialog->GetLock()->GetVeil()->IsVisible(), step.veiled);
        EXPECT_EQ(SavedLastChapter(), step.saved);
        EXPECT_EQ(mProgress.profile.GetLastCluster(), std::stoi(step.saved));
    }
}

} // namespace
