#include "Game/Shell/Dialogs/Tutorial/BonusPage.h"

#include "Game/Shell/Dialogs/Tutorial/TutorialDialog.h"

BonusPage::BonusPage() : TutorialPage(0)
{
}

OBResultEnum BonusPage::Show(TutorialDialog& dialog)
{
    return dialog.ShowPage(false, std::wstring(), L"TutorialDescription_bonus", L"tutor/tutor_pics/pic10");
}

OBResultEnum BonusPage::Finish(TutorialDialog& dialog)
{
    return dialog.Complete(TutorialDialog::kBonusType);
}
