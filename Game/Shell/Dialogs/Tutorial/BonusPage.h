#pragma once

#include "Game/Shell/Dialogs/Tutorial/TutorialPage.h"

/// The upgrades' tutorial: one page without a step; next completes tutorial 0 and hides the
/// dialog.
class BonusPage : public TutorialPage
{
public:
    /// The page.
    BonusPage();

    /// Shows the page's buttons, step, description and picture.
    OBResultEnum Show(TutorialDialog& dialog) override;
    /// What next does on the page.
    OBResultEnum Finish(TutorialDialog& dialog) override;
};
