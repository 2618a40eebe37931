#include "Game/Shell/Dialogs/DialogNavigator.h"

#include "Core/Base/LogSite.h"
#include "Core/Base/StaticDelegate.h"
#include "Core/Base/Strings.h"
#include "Core/Widget/FrameManager.h"
#include "Framework/GameApplication.h"
#include "Game/Match3/Config/GameConfig.h"
#include "Game/Match3/Panels/LevelResult.h"
#include "Game/Shell/Dialogs/CommonDialog.h"
#include "Game/Shell/Dialogs/DialogNames.h"
#include "Game/Shell/Dialogs/FadeFrame.h"
#include "Game/Shell/Dialogs/IngameDialog.h"
#include "Game/Shell/Dialogs/Level/LevelStartDialog.h"
#include "Game/Shell/Dialogs/Level/LevelSummaryDialog.h"
#include "Game/Shell/Dialogs/LevelSelect/LevelSelectDialog.h"
#include "Game/Shell/Dialogs/MainMenuButtons.h"
#include "Game/Shell/Dialogs/Options/OptionsDialog.h"
#include "Game/Shell/Dialogs/Profiles/ProfilesDialog.h"
#include "Game/Shell/Dialogs/Tutorial/TutorialDialog.h"
#include "Game/Shell/Dialogs/Upgrade/UpgradeDialog.h"

namespace
{

DialogNavigator* gNavigator = nullptr;

/// The dialog's name for the log.
std::wstring NameOf(const BrannicDialog& dialog)
{
    return base::ToWide(dialog.GetName(), base::ENCODING_UTF8);
}

/// A button delegate calling function.
CommonDialog::ButtonDelegate Bind(OBResultEnum (*function)(CommonDialog*))
{
    return CommonDialog::ButtonDelegate(new base::StaticDelegate1<CommonDialog*, OBResultEnum>(function));
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction and destruction

DialogNavigator::DialogNavigator()
{
    gNavigator = this;
}

DialogNavigator::~DialogNavigator()
{
    if (gNavigator == this)
        gNavigator = nullptr;
}

DialogNavigator* DialogNavigator::Current()
{
    return gNavigator;
}

// ---------------------------------------------------------------------------------------------
// Showing and ending

OBResultEnum DialogNavigator::Show(std::unique_ptr<BrannicDialog> dialog, BrannicDialog* replaced)
{
    if (dialog == nullptr)
    {
        OB_LOG(L"The dialog navigator was asked to show no dialog\n");
        return OB_FAIL;
    }
    if (replaced == nullptr)
    {
        // A replacement under way is left alone: its dialogs keep their place in the count.
        if (OBResultEnum result = BeginModal(); result != OB_OK)
            return RollBack(std::move(dialog), result);
        if (OBResultEnum result = BuildAndShow(*dialog); result != OB_OK)
            return RollBack(std::move(dialog), result);
        dialog.release(); // the frame manager's now
        ++mOpenCount;
        return OB_OK;
    }
    if (mPending != nullptr)
    {
        OB_LOG(L"The dialog '%s' is not shown: '%s' is still waiting to take the place of another\n", NameOf(*dialog),
               NameOf(*mPending));
        return OB_FAIL;
    }
    if (replaced->IsEnding())
    {
        OB_LOG(L"The dialog '%s' is not shown: '%s', whose place it was to take, is ending already\n", NameOf(*dialog),
               NameOf(*replaced));
        return OB_FAIL;
    }
    mPending = std::move(dialog);
    mReplaced = replaced;
    const int rollBacks = mRollBacks;
    const OBResultEnum result = replaced->EndDialog(true);
    if (result != OB_OK && mPending != nullptr)
    {
        // The replaced dialog did not end: the waiting one will never be shown.
        mReplaced = nullptr;
        return RollBack(std::move(mPending), result);
    }
    // A replaced dialog without a hide effect closes at once, and the waiting one is built
    // within: its failure is this show's.
    return mRollBacks != rollBacks ? OB_FAIL : result;
}

OBResultEnum DialogNavigator::BeginModal()
{
    widget::FrameManager* frames = Frames();
    if (frames == nullptr)
    {
        OB_LOG(L"The dialog navigator cannot dim the screen: there is no frame manager\n");
        return OB_FAIL;
    }
    // A dim that asked to go is gone at the next update: a new one takes its place.
    if (mFade == nullptr || mFade->IsLeaving())
    {
        auto fade = std::make_unique<FadeFrame>();
        const framework::ScreenRect& screen = framework::GameApplication::GetInstance()->GetScreenRect();
        fade->SetHitRect(screen.x, screen.y, screen.w, screen.h);
        if (OBResultEnum result = frames->ShowFrame(fade.get(), true, false, true); result != OB_OK)
            return result;
        mFade = fade.release(); // the frame manager's now
    }
    mFade->SetOn(true);
    if (mMenu != nullptr)
        mMenu->SetButtonsVisible(false);
    return OB_OK;
}

OBResultEnum DialogNavigator::OnDialogEnding(BrannicDialog* dialog)
{
    if (dialog != nullptr && dialog == mReplaced)
        return OB_OK; // the waiting dialog takes its place in the count
    if (mOpenCount == 0)
    {
        OB_LOG(L"The dialog '%s' ended, though the dialog navigator counts none open\n",
               dialog != nullptr ? NameOf(*dialog) : std::wstring());
        return OB_OK;
    }
    if (--mOpenCount == 0)
        EndModal();
    return OB_OK;
}

OBResultEnum DialogNavigator::OnDialogClosed(BrannicDialog* dialog)
{
    if (dialog == nullptr || dialog != mReplaced || mPending == nullptr)
        return OB_OK;
    mReplaced = nullptr;
    if (OBResultEnum result = BuildAndShow(*mPending); result != OB_OK)
    {
        // The closed dialog has no successor: it leaves the count. The failure is the waiting
        // dialog's, logged and dealt with here; the closed dialog's close went well.
        --mOpenCount;
        RollBack(std::move(mPending), result);
        return OB_OK;
    }
    mPending.release(); // the frame manager's now
    return OB_OK;
}

void DialogNavigator::OnFadeFrameGone(const FadeFrame* fade)
{
    if (fade == mFade)
        mFade = nullptr;
    if (widget::FrameManager* frames = Frames())
        frames->RefreshHover();
}

// ---------------------------------------------------------------------------------------------
// Factories

OBResultEnum DialogNavigator::ShowOptions(BrannicDialog* replaced)
{
    return Show(std::make_unique<OptionsDialog>(), replaced);
}

OBResultEnum DialogNavigator::ShowFirstProfile(BrannicDialog* replaced)
{
    return Show(std::make_unique<ProfilesDialog>(ProfilesDialog::FIRST_PROFILE), replaced);
}

OBResultEnum DialogNavigator::ShowProfiles(BrannicDialog* replaced)
{
    return Show(std::make_unique<ProfilesDialog>(ProfilesDialog::EDIT_PROFILES), replaced);
}

OBResultEnum DialogNavigator::ShowLevelSelect(BrannicDialog* replaced)
{
    return Show(std::make_unique<LevelSelectDialog>(), replaced);
}

OBResultEnum DialogNavigator::ShowUpgrades(BrannicDialog* replaced)
{
    return Show(std::make_unique<UpgradeDialog>(), replaced);
}

OBResultEnum DialogNavigator::ShowUpgradesForLevel(int level, BrannicDialog* replaced)
{
    auto dialog = std::make_unique<UpgradeDialog>();
    dialog->SetReturnLevel(level);
    return Show(std::move(dialog), replaced);
}

OBResultEnum DialogNavigator::ShowUpgradesAfterFirstLevel(BrannicDialog* replaced)
{
    constexpr int secondLevel = 1; // levels are 0-based
    return ShowUpgradesForLevel(secondLevel, replaced);
}

OBResultEnum DialogNavigator::ShowLevelStart(int level, BrannicDialog* replaced)
{
    // A level without a record cannot be played: its start is never offered.
    const GameConfig* config = GameConfig::Current();
    if (config == nullptr || config->GetLevel(level) == nullptr)
    {
        OB_LOG(L"The dialog '%s' is not opened: level index %d has no record in the configuration\n",
               base::ToWide(DialogNames::kLevelStart, base::ENCODING_UTF8), level);
        return OB_FAIL;
    }
    return Show(std::make_unique<LevelStartDialog>(level), replaced);
}

OBResultEnum DialogNavigator::ShowLevelSummary(int level, const LevelResult& result,
                                               LevelSummaryDialogListener* listener, BrannicDialog* replaced)
{
    auto dialog = std::make_unique<LevelSummaryDialog>(level, result);
    dialog->SetListener(listener);
    return Show(std::move(dialog), replaced);
}

OBResultEnum DialogNavigator::ShowIngameDialog(IngameDialogListener* listener, BrannicDialog* replaced)
{
    auto dialog = std::make_unique<IngameDialog>();
    dialog->SetIngameListener(listener);
    return Show(std::move(dialog), replaced);
}

OBResultEnum DialogNavigator::ShowTutorial(int type)
{
    auto dialog = std::make_unique<TutorialDialog>(type);
    if (OBResultEnum result = BuildAndShow(*dialog); result != OB_OK)
    {
        OB_LOG(L"The tutorial %d cannot be shown; it is dropped\n", type);
        return result;
    }
    dialog.release(); // the frame manager's now
    return OB_OK;
}

OBResultEnum DialogNavigator::ShowExitConfirmation(BrannicDialog* replaced)
{
    auto dialog = std::make_unique<CommonDialog>(L"ExitTitle", L"ExitText", true, false, true);
    dialog->SetNextDelegate(Bind(&DialogNavigator::QuitGame));
    dialog->SetMenuDelegate(Bind(&DialogNavigator::CloseDialog));
    dialog->SetName(DialogNames::kExit);
    return Show(std::move(dialog), replaced);
}

OBResultEnum DialogNavigator::QuitGame(CommonDialog* /*dialog*/)
{
    framework::GameApplication* application = framework::GameApplication::GetInstance();
    if (application == nullptr)
    {
        OB_LOG(L"The game cannot quit: there is no game application\n");
        return OB_FAIL;
    }
    application->Finish();
    return OB_OK;
}

OBResultEnum DialogNavigator::CloseDialog(CommonDialog* dialog)
{
    return dialog != nullptr ? dialog->EndDialog(true) : OB_FAIL;
}

// ---------------------------------------------------------------------------------------------
// Private helpers

OBResultEnum DialogNavigator::BuildAndShow(widget::Dialog& dialog)
{
    if (OBResultEnum result = dialog.Build(); result != OB_OK)
        return result;
    widget::FrameManager* frames = Frames();
    if (frames == nullptr)
    {
        OB_LOG(L"The dialog navigator cannot show a dialog: there is no frame manager\n");
        return OB_FAIL;
    }
    return frames->ShowModal(&dialog, true);
}

OBResultEnum DialogNavigator::RollBack(std::unique_ptr<BrannicDialog> dialog, OBResultEnum result)
{
    OB_LOG(L"The dialog '%s' cannot be shown; it is dropped\n", dialog != nullptr ? NameOf(*dialog) : std::wstring());
    dialog.reset();
    ++mRollBacks;
    if (mOpenCount == 0)
        EndModal();
    return result;
}

void DialogNavigator::EndModal()
{
    if (mFade != nullptr)
        mFade->SetOn(false);
    if (mMenu != nullptr)
        mMenu->SetButtonsVisible(true);
}

widget::FrameManager* DialogNavigator::Frames()
{
    framework::GameApplication* application = framework::GameApplication::GetInstance();
    return application != nullptr ? application->GetFrameManager() : nullptr;
}
