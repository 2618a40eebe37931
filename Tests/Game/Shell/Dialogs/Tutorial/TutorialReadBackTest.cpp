#include "Core/Layer/ImageLayer.h"
#include "Core/Layer/TextLayer.h"
#include "Framework/GameApplication.h"
#include "Game/Shell/Dialogs/DialogNavigator.h"
#include "Game/Shell/Dialogs/Tutorial/TutorialDialog.h"
#include "Tests/Game/Shell/Support/PictureBoard.h"
#include "Tests/Game/Shell/Support/ProgressFixture.h"
#include "Tests/Game/Shell/Support/ReadBackFixture.h"
#include "Tests/Game/Support/GeneratedData.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

/// Every tutorial page drawn through the whole road over a level's interface, left in the
/// tests' build folder as "tutorial_<type>_<page>.png" for a person to look at.
class TutorialReadBackTest : public test::ReadBackFixture<test::ProgressFixture>
{
};

TEST_F(TutorialReadBackTest, EveryTutorialPageOverALevel)
{
    CopyGeneratedData(mFolder, {"data/gui/tutorial"});
    ASSERT_EQ(mApp->SetBoard(new test::PictureBoard(
                  L"data/gui/interface", {L"field/chess/chees", L"quests/quests_back", L"time_score/score_back",
                                          L"frame/frame__up", L"timer/timer_back", L"frame/frame_bottom", L"menu/in"})),
              0);
    for (const int type : {1, 2, 5, 6, 15, 16, 0})
    {
        SCOPED_TRACE("type " + std::to_string(type));
        ASSERT_EQ(mNavigator->ShowTutorial(type), OB_OK);
        Wait(1.0f);
        TutorialDialog* dialog = FindShown<TutorialDialog>();
        ASSERT_NE(dialog, nullptr);
        for (std::size_t page = 0; page < dialog->GetPageCount(); ++page)
        {
            const std::string name = "tutorial_" + std::to_string(type) + "_" + std::to_string(page + 1) + ".png";
            const test::SurfacePixels frame = mScreen.Shoot(Frames(), name);
            ASSERT_EQ(frame.width, test::ReadBackScreen::kWidth);
            // The description stays on the plate, above the buttons.
            dialog->GetPlate()->UpdateBounds();
            const layer::TextLayer* description = dialog->GetDescription();
            const float bottom =
                dialog->GetPlate()->GetPosition().y + description->GetPosition().y + description->GetContentBox().max.y;
            EXPECT_LT(bottom, 616.0f) << name;
            if (page + 1 < dialog->GetPageCount())
            {
                ASSERT_EQ(dialog->NextPage(), OB_OK);
                Wait(0.1f);
            }
        }
        ASSERT_EQ(dialog->Hide(true), OB_OK);
        Wait(1.0f);
        ASSERT_EQ(FindShown<TutorialDialog>(), nullptr);
    }
}

} // namespace
