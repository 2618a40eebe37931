#pragma once

/// The main menu as the dialog navigator sees it: its buttons go while a dialog is open and come
/// back when the last one ends.
class MainMenuButtons
{
public:
    /// Nothing to release.
    virtual ~MainMenuButtons() = default;
    /// Shows or hides the menu's buttons.
    virtual void SetButtonsVisible(bool visible) = 0;
};
