#include "Game/Shell/Dialogs/Tutorial/FirstPage.h"

#include "Game/Shell/Dialogs/Tutorial/TutorialDialog.h"

FirstPage::FirstPage(const Lesson& lesson) : TutorialPage(0), mLesson(lesson)
{
}

OBResultEnum FirstPage::Show(TutorialDialog& dialog)
{
    return dialog.ShowPage(false, StepText(mLesson), DescriptionKey(mLesson.type, L"_1"), mLesson.pictures[0]);
}

OBResultEnum FirstPage::Finish(TutorialDialog& /*dialog*/)
{
    return OB_OK; // the second page follows
}
