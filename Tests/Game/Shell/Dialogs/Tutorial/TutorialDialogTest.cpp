// The tutorial dialog over the generated layout: its pages per type with their pictures, steps
// and descriptions, back and next, the completion saved once, its buttons once it hides, and a
// tutorial that cannot be built.
#include "Game/Shell/Dialogs/Tutorial/TutorialDialog.h"

#include "Core/Layer/ImageLayer.h"
#include "Core/Layer/TextLayer.h"
#include "Framework/LayoutLayers.h"
#include "Game/Shell/Dialogs/DialogNavigator.h"
#include "Game/Shell/Kit/BrannicButton.h"
#include "Tests/Game/Shell/Support/ProgressFixture.h"
#include "Tests/Game/Support/GeneratedData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

constexpr const wchar_t* kLayout = L"data/gui/tutorial";

class TutorialDialogTest : public test::ProgressFixture
{
protected:
    void SetUp() override
    {
        ProgressFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        CopyGeneratedData(mFolder, {"data/gui/tutorial"});
    }

    /// Opens the tutorial of type through the navigator and runs the frame that shows it; the
    /// dialog, or null with a test failure.
    TutorialDialog* Open(int type)
    {
        EXPECT_EQ(mNavigator->ShowTutorial(type), OB_OK);
        Frame(0.0f);
        TutorialDialog* dialog = FindShown<TutorialDialog>();
        EXPECT_NE(dialog, nullptr);
        return dialog;
    }

    void ClickNext() { ClickOn(kLayout, L"buttons/next/in"); }
    void ClickBack() { ClickOn(kLayout, L"buttons/back/in"); }

    /// The image layers on the dialog's plate besides the picture area's background.
    static int Pictures(const TutorialDialog& dialog)
    {
        int pictures = 0;
        for (const layer::Layer* child : dialog.GetPlate()->GetChildren())
            pictures += dynamic_cast<const layer::ImageLayer*>(child) != nullptr ? 1 : 0;
        return pictures - 1;
    }
};

TEST_F(TutorialDialogTest, EachTypeShowsItsPagesWithTheirPicturesStepsAndTextsAndCompletesOnceAtTheEnd)
{
    struct Page
    {
        const wchar_t* picture;
        const wchar_t* step;
        const wchar_t* description;
        bool back;
    };
    struct Case
    {
        int type;
        int completes;
        std::vector<Page> pages;
    };
    const std::wstring pic = L"tutor/tutor_pics/pic";
    const Case cases[] = {
        {1,
         1,
         {{L"1", L"Step 1/6", L"TutorialDescription_1_1", false},
          {L"2", L"Step 1/6", L"TutorialDescription_1_2", true}}},
        {2, 2, {{L"3", L"Step 2/6", L"TutorialDescription_2", false}}},
        {5, 5, {{L"4", L"Step 3/6", L"TutorialDescription_5", false}}},
        {6,
         6,
         {{L"5", L"Step 4/6", L"TutorialDescription_6_1", false},
          {L"6", L"Step 4/6", L"TutorialDescription_6_2", true}}},
        {15,
         15,
         {{L"7", L"Step 5/6", L"TutorialDescription_15_1", false},
          {L"8", L"Step 5/6", L"TutorialDescription_15_2", true}}},
        {16, 16, {{L"9", L"Step 6/6", L"TutorialDescription_16", false}}},
        {0, 0, {{L"10", L"", L"TutorialDescription_bonus", false}}},
        {3, 0, {{L"10", L"", L"TutorialDescription_bonus", false}}},
        {-1, 0, {{L"10", L"", L"TutorialDescription_bonus", false}}},
        {17, 0, {{L"10", L"", L"TutorialDescription_bonus", false}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE("type " + std::to_string(c.type));
        mProfile.Reset();
        const int saves = Saves();
        TutorialDialog* dialog = Open(c.type);
        ASSERT_NE(dialog, nullptr);
        ASSERT_EQ(dialog->GetPageCount(), c.pages.size());
        EXPECT_EQ(dialog->GetTitleText()->GetText(), gui::GetGuiText(L"TutorialTitle"));
        for (std::size_t i = 0; i < c.pages.size(); ++i)
        {
            const Page& page = c.pages[i];
            SCOPED_TRACE("page " + std::to_string(i + 1));
            EXPECT_EQ(dialog->GetPagePosition(), i);
            EXPECT_EQ(dialog->GetPictureName(), pic + page.picture);
            ASSERT_NE(dialog->GetPicture(), nullptr);
            EXPECT_NE(dialog->GetPicture()->GetImage(), nullptr);
            EXPECT_EQ(Pictures(*dialog), 1) << "one picture at a time";
            EXPECT_EQ(dialog->GetStepText()->GetText(), page.step);
            const std::wstring description = gui::GetGuiText(page.description);
            EXPECT_FALSE(description.empty());
            EXPECT_EQ(dialog->GetDescription()->GetText(), description);
            EXPECT_EQ(dialog->GetBackButton()->IsVisible(), page.back);
            EXPECT_TRUE(dialog->GetNextButton()->IsVisible());
            EXPECT_FALSE(mProfile.IsTutorialComplete(c.completes)) << "not before the last next";
            EXPECT_EQ(Saves(), saves);
            ClickNext();
        }
        EXPECT_TRUE(mProfile.IsTutorialComplete(c.completes));
        EXPECT_EQ(Saves(), saves + 1) << "saved once";
        EXPECT_TRUE(dialog->IsHiding());
        Frame(0.0f);
        Frame(0.0f);
        EXPECT_EQ(FindShown<TutorialDialog>(), nullptr) << "it has gone";
    }
}

TEST_F(TutorialDialogTest, BackOnTheSecondPageReturnsToTheFirstWithItsPictureAndNeverLeavesTwo)
{
    TutorialDialog* dialog = Open(6);
    ASSERT_NE(dialog, nullptr);
    for (int round = 0; round < 3; ++round)
    {
        ClickNext();
        EXPECT_EQ(dialog->GetPagePosition(), 1u);
        EXPECT_EQ(dialog->GetPictureName(), L"tutor/tutor_pics/pic6");
        EXPECT_EQ(Pictures(*dialog), 1);
        ClickBack();
        EXPECT_EQ(dialog->GetPagePosition(), 0u);
        EXPECT_EQ(dialog->GetPictureName(), L"tutor/tutor_pics/pic5");
        EXPECT_FALSE(dialog->GetBackButton()->IsVisible()) << "hidden again on the first page";
        EXPECT_EQ(Pictures(*dialog), 1);
    }
    EXPECT_FALSE(mProfile.IsTutorialComplete(6));
    EXPECT_EQ(Saves(), 0);
}

TEST_F(TutorialDialogTest, OnceItHidesItsButtonsAreDisabledAndFurtherClicksChangeNothing)
{
    // The hide effect lasts half a second: clicks during it reach the buttons' places.
    UseSlideEffects({"TutorialDialog"});
    for (const int type : {2, 15})
    {
        SCOPED_TRACE("type " + std::to_string(type));
        mProfile.Reset();
        TutorialDialog* dialog = Open(type);
        ASSERT_NE(dialog, nullptr);
        Wait(1.2f);
        ClickNext();
        if (type == 15)
            ClickNext();
        ASSERT_TRUE(dialog->IsHiding());
        const int saves = Saves();
        const std::size_t position = dialog->GetPagePosition();
        EXPECT_TRUE(dialog->GetNextButton()->IsDisabled());
        EXPECT_TRUE(dialog->GetBackButton()->IsDisabled());
        Wait(0.1f);
        ClickNext();
        ClickBack();
        EXPECT_EQ(dialog->NextPage(), OB_OK) << "past the last page nothing happens";
        EXPECT_EQ(Saves(), saves) << "completed once";
        EXPECT_EQ(dialog->GetPagePosition(), position);
        Wait(2.0f);
        EXPECT_EQ(FindShown<TutorialDialog>(), nullptr);
    }
}

TEST_F(TutorialDialogTest, ATutorialWithoutItsLayoutOrButtonsIsNotShownAndSaysWhy)
{
    struct Case
    {
        const char* removed;
        const wchar_t* logged;
    };
    const Case cases[] = {
        {"data/gui/tutorial", L"cannot open its layout"},
        {"data/gui/tutorial/buttons", L"cannot make its button 'buttons/back'"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.removed);
        CopyGeneratedData(mFolder, {"data/gui/tutorial"});
        std::filesystem::remove_all(mFolder.Path() / c.removed);
        ClearLog();
        EXPECT_NE(mNavigator->ShowTutorial(1), OB_OK);
        Frame(0.0f);
        EXPECT_EQ(FindShown<TutorialDialog>(), nullptr);
        EXPECT_TRUE(LogMentions(c.logged));
        EXPECT_TRUE(LogMentions(L"The tutorial 1 cannot be shown"));
        EXPECT_EQ(mNavigator->GetOpenCount(), 0) << "the navigator's dialogs are not involved";
    }
}

} // namespace
