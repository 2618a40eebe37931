#pragma once

#include "Core/Base/Rect.h"
#include "Core/Widget/ButtonListener.h"
#include "Core/Widget/Dialog.h"
#include "Game/Match3/Common/LayerHolder.h"

#include <memory>
#include <string>
#include <vector>

namespace file
{
class ImageContainer;
}

namespace layer
{
class ImageLayer;
class TextLayer;
} // namespace layer

class BrannicButton;
class TutorialPage;

/// A short illustrated explanation from "data/gui/tutorial": one or two pages, each with a
/// picture, a description and a step ("Step 3/6"), with back and next buttons. The type is the
/// tutorial's: a level's index + 1 for the levels that bring something new (1, 2, 5, 6, 15 and
/// 16), any other (kBonusType) for the upgrades' page. Next on the last page records the
/// tutorial as complete in the published progress (saved there) and hides the dialog, which the
/// frame manager deletes once its hide effect ends; from then on its buttons are disabled.
///
/// Shown modally over the screen without the navigator's dim and not counted among its dialogs;
/// it takes clicks while its show effect plays. Everything on it is a child of the plate
/// ("title") and placed relative to it, so it moves with the dialog's effects.
class TutorialDialog : public widget::Dialog, public widget::ButtonListener
{
public:
    /// The type of the upgrades' tutorial.
    static constexpr int kBonusType = 0;

    /// The upgrades' tutorial; nothing is built before Build.
    TutorialDialog();
    /// The tutorial of type; nothing is built before Build.
    explicit TutorialDialog(int type);
    /// Deletes the pages, the buttons, the layers and the layout.
    ~TutorialDialog() override;
    TutorialDialog(const TutorialDialog&) = delete;
    TutorialDialog& operator=(const TutorialDialog&) = delete;

    /// Opens the layout and builds the plate, the texts, the buttons and the pages, and shows the
    /// first page. A missing layout, plate or button fails (logged): a tutorial without a way to
    /// close it is never shown.
    OBResultEnum Build() override;
    /// The back button: the previous page; the next button: NextPage. Nothing once hiding.
    OBResultEnum OnClick(widget::Button* button) override;
    /// The page's frame.
    OBResultEnum OnUpdate(float dt) override;
    /// Disables both buttons, then hides as a dialog does.
    OBResultEnum Hide(bool deleteOnClose) override;

    /// Finishes the page shown (a last page completes the tutorial) and shows the next one when
    /// there is one. Nothing past the last page.
    OBResultEnum NextPage();
    /// Shows the page before the one shown; nothing on the first.
    OBResultEnum PreviousPage();

    /// What a page shows: the back button when back (the next button always), the step text,
    /// the "GUI" text of descriptionKey and the picture of element picture in place of the
    /// previous one. The picture's failure is returned (logged).
    OBResultEnum ShowPage(bool back, const std::wstring& step, const std::wstring& descriptionKey,
                          const std::wstring& picture);
    /// Records tutorial type as complete in the published progress (saved), then hides the
    /// dialog to be deleted.
    OBResultEnum Complete(int type);

    /// The tutorial's type.
    int GetType() const { return mType; }
    /// The number of pages.
    std::size_t GetPageCount() const { return mPages.size(); }
    /// The position of the page shown (GetPageCount once past the last).
    std::size_t GetPagePosition() const { return mCurrent; }
    /// The page shown, or null.
    const TutorialPage* GetPage() const;
    /// The title text, or null before Build.
    layer::TextLayer* GetTitleText() const { return mTitleText.Get(); }
    /// The step text, or null before Build.
    layer::TextLayer* GetStepText() const { return mStepText.Get(); }
    /// The description, or null before Build.
    layer::TextLayer* GetDescription() const { return mDescription.Get(); }
    /// The page's picture, or null.
    layer::ImageLayer* GetPicture() const { return mPicture.Get(); }
    /// The layout element of the page's picture (empty before the first page).
    const std::wstring& GetPictureName() const { return mPictureName; }
    /// The plate every other layer lies on, or null before Build.
    layer::ImageLayer* GetPlate() const { return mPlate.Get(); }
    /// The back button, or null before Build.
    BrannicButton* GetBackButton() const { return mBack; }
    /// The next button, or null before Build.
    BrannicButton* GetNextButton() const { return mNext; }
    /// True once the dialog began to hide.
    bool IsHiding() const { return mHiding; }

private:
    /// The image layer of element name under the plate, placed relative to it; null (logged)
    /// when the layout has no such picture.
    layer::ImageLayer* MakePicture(const std::wstring& name);
    /// A text in the game font of size centred on element name (relative to the plate), wrapped
    /// to the element's width when wrap; null (logged) without the element.
    layer::TextLayer* MakeText(const std::wstring& name, int size, bool wrap, const std::wstring& text);
    /// The two buttons, attached to the dialog. The first failure is returned.
    OBResultEnum BuildButtons();
    /// Makes the button of prefix's elements, attached to the dialog.
    OBResultEnum AddButton(const std::wstring& prefix, BrannicButton*& out);
    /// The pages of the type, the first shown.
    OBResultEnum BuildPages();

    int mType = kBonusType;
    std::unique_ptr<file::ImageContainer> mFolder;
    base::Rect mPlateRect;
    LayerHolder<layer::ImageLayer> mPlate;
    LayerHolder<layer::ImageLayer> mBackground;
    LayerHolder<layer::ImageLayer> mPicture;
    LayerHolder<layer::TextLayer> mTitleText;
    LayerHolder<layer::TextLayer> mStepText;
    LayerHolder<layer::TextLayer> mDescription;
    std::wstring mPictureName;
    BrannicButton* mBack = nullptr;
    BrannicButton* mNext = nullptr;
    std::vector<std::unique_ptr<TutorialPage>> mPages;
    std::size_t mCurrent = 0;
    bool mHiding = false;
};
