#include "Game/Shell/Dialogs/Tutorial/SecondPage.h"

#include "Game/Shell/Dialogs/Tutorial/TutorialDialog.h"

SecondPage::SecondPage(const Lesson& lesson) : TutorialPage(1), mLesson(lesson)
{
}

OBResultEnum SecondPage::Show(TutorialDialog& dialog)
{
    return dialog.ShowPage(true, StepText(mLesson), DescriptionKey(mLesson.type, L"_2"), mLesson.pictures[1]);
}

OBResultEnum SecondPage::Finish(TutorialDialog& dialog)
{
    return dialog.Complete(mLesson.type);
}
