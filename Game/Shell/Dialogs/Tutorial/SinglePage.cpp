#include "Game/Shell/Dialogs/Tutorial/SinglePage.h"

#include "Game/Shell/Dialogs/Tutorial/TutorialDialog.h"

SinglePage::SinglePage(const Lesson& lesson) : TutorialPage(0), mLesson(lesson)
{
}

OBResultEnum SinglePage::Show(TutorialDialog& dialog)
{
    return dialog.ShowPage(false, StepText(mLesson), DescriptionKey(mLesson.type, L""), mLesson.pictures[0]);
}

OBResultEnum SinglePage::Finish(TutorialDialog& dialog)
{
    return dialog.Complete(mLesson.type);
}
