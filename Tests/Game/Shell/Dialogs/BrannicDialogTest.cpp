#include "Game/Shell/Dialogs/BrannicDialog.h"
#include "Core/Layer/ImageLayer.h"
#include "Core/Layer/TextLayer.h"
#include "Core/Widget/ButtonListener.h"
#include "Game/Shell/Kit/BrannicButton.h"
#include "Tests/Game/Shell/Support/KitFixture.h"
#include "Tests/Support/DialogScenes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{

/// A dialog of the kit's layout with its button; a click ends it. Counts its ends and notes its
/// deletion.
class KitDialog : public BrannicDialog, public widget::ButtonListener
{
public:
    explicit KitDialog(bool* deleted = nullptr) : mDeleted(deleted) { SetName("Slider"); }
    ~KitDialog() override
    {
        if (mDeleted != nullptr)
            *mDeleted = true;
    }
    OBResultEnum Build() override
    {
        if (OBResultEnum result =
                Open(L"data/gui/kit", this, static_cast<widget::WidgetHitTestListener*>(this), nullptr);
            result != OB_OK)
            return result;
        return AddButton(L"button/in", L"button/ac", L"button/sh", this, button);
    }
    OBResultEnum OnClick(widget::Button* /*button*/) override
    {
        ++ends;
        return EndDialog(true);
    }

    /// The text layer added last.
    layer::TextLayer* LastText() const { return dynamic_cast<layer::TextLayer*>(GetLayer()->GetChildren().back()); }

    BrannicButton* button = nullptr;
    int ends = 0;

private:
    bool* mDeleted;
};

using BrannicDialogTest = test::KitFixture;

TEST_F(BrannicDialogTest, TextsStandOnTheirLayoutElements)
{
    KitDialog dialog;
    ASSERT_EQ(dialog.Build(), OB_OK);
    // Without a font the texts stand exactly where they are put (nothing to snap to pixels).
    const resource::ResourcePtr noFont;
    const struct
    {
        const wchar_t* element;
        bool centred;
        int alignment;
        math::Vector3 position;
        float wrap;
    } rows[] = {
        {L"text/odd", true, 2, {60.0f, 35.0f, 0.0f}, 0.0f},    // 10 + 101 / 2, 20 + 31 / 2
        {L"edit/text", true, 2, {600.0f, 425.0f, 0.0f}, 0.0f}, // 520 + 161 / 2, 410 + 31 / 2
        {L"text/odd", false, 0, {10.0f, 20.0f, 0.0f}, 101.0f}, // the corner, wrapped to the width
        {L"text/odd", false, 2, {10.0f, 20.0f, 0.0f}, 101.0f},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(std::string(row.element, row.element + std::wcslen(row.element)));
        if (row.centred)
        {
            ASSERT_EQ(dialog.AddCenteredText(row.element, L"Hello", noFont), OB_OK);
        }
        else
        {
            ASSERT_EQ(dialog.AddText(row.element, L"Hello", noFont, row.alignment), OB_OK);
        }
        const layer::TextLayer* text = dialog.LastText();
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->GetPosition(), row.position);
        EXPECT_FALSE(text->IsHitTestable());
        EXPECT_EQ(text->GetLayout().lineAlign, row.alignment);
        EXPECT_EQ(text->GetLayout().letterSpacing, 2.0f);
        EXPECT_EQ(text->GetLayout().maxWidth, row.wrap);
        EXPECT_EQ(text->GetLayout().lineSpacing, row.centred ? 0.0f : -5.0f);
    }
}

TEST_F(BrannicDialogTest, AMissingElementAddsNoText)
{
    KitDialog dialog;
    ASSERT_EQ(dialog.Build(), OB_OK);
    const std::size_t layers = dialog.GetLayer()->GetChildren().size();
    EXPECT_NE(dialog.AddCenteredText(L"text/none", L"Hello", resource::ResourcePtr()), OB_OK);
    EXPECT_NE(dialog.AddText(L"text/none", L"Hello", resource::ResourcePtr(), 0), OB_OK);
    EXPECT_EQ(dialog.GetLayer()->GetChildren().size(), layers);
    EXPECT_TRUE(LogMentions(L"text/none"));
}

TEST_F(BrannicDialogTest, TheMouseReachesTheDialogOnlyBetweenItsShowAndItsEnd)
{
    // The effects "slide" show the dialog in 1 s (ending 20 pixels down) and hide it in 0.5 s.
    test::WriteDialogScenes(mFolder);
    ASSERT_EQ(test::LoadDialogEffects(test::kEffects), OB_OK);
    bool deleted = false;
    auto* dialog = new KitDialog(&deleted);
    ASSERT_EQ(dialog->Build(), OB_OK);
    EXPECT_TRUE(dialog->IsDisabled()) << "from its construction";
    ASSERT_EQ(mManager.ShowModal(dialog, false), OB_OK);
    // The button ends its show at (10, 30) to (110, 70); the pointer waits there.
    Mouse("move 60 50");
    Mouse("down 60 50");
    Mouse("up 60 50");
    EXPECT_EQ(dialog->ends, 0) << "still showing";
    Wait(1.05f);
    EXPECT_FALSE(dialog->IsDisabled());
    EXPECT_EQ(dialog->button->GetState(), widget::Button::STATE_HOVER) << "lit without a move";
    for (int click = 0; click < 2; ++click)
    {
        Mouse("down 60 50");
        Mouse("up 60 50");
    }
    EXPECT_EQ(dialog->ends, 1) << "a double click ends it once";
    EXPECT_TRUE(dialog->IsDisabled());
    EXPECT_EQ(dialog->EndDialog(true), OB_OK);
    EXPECT_TRUE(LogMentions(L"ending already"));
    Wait(0.6f);
    EXPECT_TRUE(deleted) << "closed after its hide effect, then deleted";
}

} // namespace
