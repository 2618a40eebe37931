#pragma once

#include "Core/Base/Delegate.h"
#include "Core/Base/SharedPtr.h"
#include "Core/Widget/ButtonListener.h"
#include "Game/Shell/Dialogs/BrannicDialog.h"
#include "Game/Shell/Dialogs/CommonDialogListener.h"

#include <string>

class BrannicButton;

/// A message box of the layout "data/gui/dialog": a title, a text and up to three buttons named
/// menu, back and next. What a button does is up to whoever opens the dialog, through three
/// delegates; a button without one does nothing, and the dialog never ends by itself. The exit
/// confirmation is one (renamed "Exit" for effects of its own).
class CommonDialog : public BrannicDialog, public CommonDialogListener, public widget::ButtonListener
{
public:
    /// What a button calls: the dialog; a non-zero result is an error.
    using ButtonDelegate = base::SharedPtr<base::Delegate1<CommonDialog*, OBResultEnum>>;

    /// A dialog named "Common" showing the "GUI" texts titleKey and textKey, with the buttons
    /// whose flags are set.
    CommonDialog(const std::wstring& titleKey, const std::wstring& textKey, bool hasMenu, bool hasBack, bool hasNext);
    /// The child widgets go with the dialog; the delegates are released.
    ~CommonDialog() override;

    /// Opens the layout and builds the plate, the title, the text and the buttons; the first
    /// failure is returned (logged).
    OBResultEnum Build() override;

    /// Sets what the menu button calls (empty: nothing).
    void SetMenuDelegate(const ButtonDelegate& delegate) { mMenuDelegate = delegate; }
    /// Sets what the back button calls (empty: nothing).
    void SetBackDelegate(const ButtonDelegate& delegate) { mBackDelegate = delegate; }
    /// Sets what the next button calls (empty: nothing).
    void SetNextDelegate(const ButtonDelegate& delegate) { mNextDelegate = delegate; }

    /// The menu button's delegate.
    OBResultEnum OnMenu(CommonDialog* dialog) override;
    /// The back button's delegate.
    OBResultEnum OnBack(CommonDialog* dialog) override;
    /// The next button's delegate.
    OBResultEnum OnNext(CommonDialog* dialog) override;
    /// A click of the menu, back or next button goes to the listener.
    OBResultEnum OnClick(widget::Button* button) override;

    /// The menu button, or null without one.
    BrannicButton* GetMenuButton() const { return mMenuButton; }
    /// The back button, or null without one.
    BrannicButton* GetBackButton() const { return mBackButton; }
    /// The next button, or null without one.
    BrannicButton* GetNextButton() const { return mNextButton; }

private:
    /// Adds the button of the layout's "buttons/<name>/" elements, its hover look doubling as
    /// the shape beneath.
    OBResultEnum AddButton(const std::wstring& name, BrannicButton*& out);
    /// Calls delegate with the dialog; OB_OK when it is empty.
    OBResultEnum Run(const ButtonDelegate& delegate);

    CommonDialogListener* mListener;
    BrannicButton* mMenuButton = nullptr;
    BrannicButton* mBackButton = nullptr;
    BrannicButton* mNextButton = nullptr;
    std::wstring mTitleKey;
    std::wstring mTextKey;
    bool mHasMenu;
    bool mHasBack;
    bool mHasNext;
    ButtonDelegate mMenuDelegate;
    ButtonDelegate mBackDelegate;
    ButtonDelegate mNextDelegate;
};
