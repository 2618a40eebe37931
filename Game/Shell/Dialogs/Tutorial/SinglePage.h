#pragma once

#include "Game/Shell/Dialogs/Tutorial/TutorialPage.h"

/// The only page of a lesson of one page: no back button; next completes the lesson and hides
/// the dialog.
class SinglePage : public TutorialPage
{
public:
    /// The page of lesson (of the lesson table, which outlives it).
    explicit SinglePage(const Lesson& lesson);

    /// Shows the page's buttons, step, description and picture.
    OBResultEnum Show(TutorialDialog& dialog) override;
    /// What next does on the page.
    OBResultEnum Finish(TutorialDialog& dialog) override;

private:
    const Lesson& mLesson;
};
