#pragma once

#include "Game/Shell/Dialogs/Tutorial/TutorialPage.h"

/// The first page of a lesson of two pages: no back button; next moves on to the second page.
class FirstPage : public TutorialPage
{
public:
    /// The page of lesson (of the lesson table, which outlives it).
    explicit FirstPage(const Lesson& lesson);

    /// Shows the page's buttons, step, description and picture.
    OBResultEnum Show(TutorialDialog& dialog) override;
    /// What next does on the page.
    OBResultEnum Finish(TutorialDialog& dialog) override;

private:
    const Lesson& mLesson;
};
