#include "Game/Shell/Dialogs/CommonDialog.h"
#include "Core/Base/StaticDelegate.h"
#include "Core/Layer/TextLayer.h"
#include "Core/Resource/Resource.h"
#include "Core/Widget/FrameManager.h"
#include "Game/Shell/Dialogs/DialogNavigator.h"
#include "Game/Shell/Kit/BrannicButton.h"
#include "Tests/Game/Shell/Support/ShellFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{

/// A common dialog of the generated layout "data/gui/dialog", opened by the navigator; it shows
/// and hides at once.
class CommonDialogTest : public test::ShellFixture
{
protected:
    /// Opens a common dialog with the exit texts and the buttons of the flags; null (with a test
    /// failure) when it does not open.
    CommonDialog* Open(bool menu, bool back, bool next)
    {
        auto dialog = std::make_unique<CommonDialog>(L"ExitTitle", L"ExitText", menu, back, next);
        CommonDialog* opened = dialog.get();
        EXPECT_EQ(mNavigator->Show(std::move(dialog), nullptr), OB_OK);
        Frame(0.0f);
        return opened;
    }

    /// The dialog's text layers, in order.
    static std::vector<const layer::TextLayer*> Texts(const CommonDialog& dialog)
    {
        std::vector<const layer::TextLayer*> texts;
        for (const layer::Layer* child : dialog.GetLayer()->GetChildren())
        {
            if (const auto* text = dynamic_cast<const layer::TextLayer*>(child))
                texts.push_back(text);
        }
        return texts;
    }
};

TEST_F(CommonDialogTest, WithoutDelegatesItsButtonsDoNothingAndItStaysOpen)
{
    CommonDialog* dialog = Open(true, true, true);
    for (const wchar_t* button : {L"buttons/menu/in", L"buttons/back/in", L"buttons/next/in"})
        ClickOn(L"data/gui/dialog", button);
    Frame(0.0f);
    EXPECT_EQ(FindShown<CommonDialog>(), dialog);
    EXPECT_EQ(mNavigator->GetOpenCount(), 1);
}

TEST_F(CommonDialogTest, OnlyTheButtonsAskedForAreMadeAndEachCallsItsOwnDelegate)
{
    CommonDialog* dialog = Open(true, false, true);
    EXPECT_EQ(dialog->GetBackButton(), nullptr);
    ASSERT_NE(dialog->GetMenuButton(), nullptr);
    ASSERT_NE(dialog->GetNextButton(), nullptr);
    static std::vector<std::string> calls;
    calls.clear();
    dialog->SetMenuDelegate(CommonDialog::ButtonDelegate(new base::StaticDelegate1<CommonDialog*, OBResultEnum>(
        [](CommonDialog*) { return calls.push_back("menu"), OB_OK; })));
    dialog->SetNextDelegate(CommonDialog::ButtonDelegate(new base::StaticDelegate1<CommonDialog*, OBResultEnum>(
        [](CommonDialog*) { return calls.push_back("next"), OB_OK; })));
    ClickOn(L"data/gui/dialog", L"buttons/back/in"); // where back would be: the plate
    ClickOn(L"data/gui/dialog", L"buttons/next/in");
    ClickOn(L"data/gui/dialog", L"buttons/menu/in");
    EXPECT_EQ(calls, (std::vector<std::string>{"next", "menu"}));
}

TEST_F(CommonDialogTest, TheTitleAndTheTextStandOnTheirAreasInTheLargeFont)
{
    CommonDialog* dialog = Open(true, false, true);
    const std::vector<const layer::TextLayer*> texts = Texts(*dialog);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0]->GetText(), L"Leaving?");
    // The title's middle is that of "defolt_menu/def_title" (352, 184, 320 × 60), within the
    // snap to whole pixels.
    EXPECT_NEAR(texts[0]->GetPosition().x, 512.0f, 1.0f);
    EXPECT_NEAR(texts[0]->GetPosition().y, 214.0f, 1.0f);
    // The text starts at the corner of "defolt_menu/def_txt" (262, 290, 500 wide).
    EXPECT_NEAR(texts[1]->GetPosition().x, 262.0f, 1.0f);
    EXPECT_NEAR(texts[1]->GetPosition().y, 290.0f, 1.0f);
    EXPECT_EQ(texts[1]->GetLayout().maxWidth, 500.0f);
    for (const layer::TextLayer* text : texts)
        EXPECT_EQ(text->GetFont()->GetName(), L"data/font/42");
}

} // namespace
