#include "Game/Shell/Dialogs/Level/LevelSummaryDialog.h"

#include "Core/Base/LogSite.h"
#include "Core/Layer/TextLayer.h"
#include "Core/Render/Align.h"
#include "Framework/LayoutLayers.h"
#include "Framework/LayoutPictures.h"
#include "Game/Match3/Config/GameConfig.h"
#include "Game/Match3/Config/GameProfile.h"
#include "Game/Shell/Dialogs/DialogNames.h"
#include "Game/Shell/Dialogs/DialogNavigator.h"
#include "Game/Shell/Dialogs/Level/Animation.h"
#include "Game/Shell/Dialogs/Level/NumberTextTrack.h"
#include "Game/Shell/Dialogs/Level/QuestCellSchedule.h"
#include "Game/Shell/Dialogs/Level/SummaryQuestCell.h"
#include "Game/Shell/Dialogs/Level/SummaryStar.h"
#include "Game/Shell/Dialogs/LevelSummaryDialogListener.h"
#include "Game/Shell/Kit/BrannicButton.h"
#include "Game/Shell/Kit/ShellFont.h"

#include <cstdint>
#include <string>

namespace
{

constexpr int kTitleFont = 42;
/// The labels and counts are in the game's text font.
constexpr int kTextFont = 24;
constexpr int kStarCount = 3;

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction and destruction

LevelSummaryDialog::LevelSummaryDialog(int level, const LevelResult& result)
    : mLevel(level), mLevelResult(result), mCrystalsEarned(AwardStars())
{
    SetName(DialogNames::kLevelSummary);
}

LevelSummaryDialog::~LevelSummaryDialog() = default;

// ---------------------------------------------------------------------------------------------
// Building

OBResultEnum LevelSummaryDialog::HoldPictures(gui::LayoutPictures& pictures)
{
    // Every picture the summary may show: the pictures under "end/" are the summary's alone.
    return pictures.Hold(kLayout, {L"back", L"title", L"end/"});
}

OBResultEnum LevelSummaryDialog::Build()
{
    if (OBResultEnum result = OpenLayouts(); result != OB_OK)
        return result;
    for (const wchar_t* picture : {L"back", L"title", L"end/stars", L"end/score", L"end/gems", L"end/goals"})
        AddPicture(picture);
    BuildTexts();
    if (OBResultEnum result = BuildButtons(); result != OB_OK)
        return result;
    AddQuestCells(QuestCellSchedule::DIALOG_SUMMARY, QuestCell::kSummaryCell, mLevelResult.GetQuests(),
                  [this](const LevelResult::Quest& quest)
                  { return std::make_unique<SummaryQuestCell>(GetFolder(), GetIcons(), GetLayer(), quest); });
    mScoreTrack = std::make_unique<NumberTextTrack>(mScore);
    mScoreTrack->SetAnimation(std::make_unique<Animation>(
        QuestCellSchedule::kCurve, 0.0f, static_cast<float>(mLevelResult.GetScore()), kScoreTime, kScoreDelay));
    for (int number = 1; number <= kStarCount; ++number)
        mStars.push_back(std::make_unique<SummaryStar>(GetFolder(), GetLayer(), number, 0u, kStarUnits));
    return OB_OK;
}

void LevelSummaryDialog::BuildTexts()
{
    const wchar_t* title = mLevelResult.IsWon() ? L"WinnerTitle" : L"LoserTitle";
    mTitle = AddElementLabel(L"start/title_txt", gui::GetGuiText(title), kTitleFont, render::ALIGN_HCENTER, false);
    AddElementLabel(L"end/gems_txt", gui::GetGuiText(L"SummaryGemsLabel"), kTextFont, render::ALIGN_HCENTER, false);
    mCrystals =
        AddElementLabel(L"end/gems_count", std::to_wstring(mCrystalsEarned), kTextFont, render::ALIGN_LEFT, false);
    AddElementLabel(L"end/score_txt", gui::GetGuiText(L"SummaryScoreLabel"), kTextFont, render::ALIGN_RIGHT, false);
    mScore = AddElementLabel(L"end/score_count", std::wstring(), kTextFont, render::ALIGN_LEFT, false);
    AddElementLabel(L"end/quests_competed", gui::GetGuiText(L"SummaryQuestComplete"), kTextFont, render::ALIGN_HCENTER,
                    true);
}

layer::TextLayer* LevelSummaryDialog::AddElementLabel(const std::wstring& name, const std::wstring& text, int size,
                                                      int horizontal, bool wrapped)
{
    const base::Rect* element = FindElement(name);
    if (element == nullptr)
        return nullptr;
    float x = static_cast<float>(element->x);
    if (horizontal == render::ALIGN_RIGHT)
        x += static_cast<float>(element->w);
    else if (horizontal == render::ALIGN_HCENTER)
        x += static_cast<float>(element->w) * 0.5f;
    const float y = static_cast<float>(element->y) + static_cast<float>(element->h) * 0.5f;
    return AddLabel(text, GetShellFont(size), horizontal, x, y, wrapped ? static_cast<float>(element->w) : 0.0f,
                    nullptr);
}

OBResultEnum LevelSummaryDialog::BuildButtons()
{
    if (OBResultEnum result =
            AddButton(L"end/menu/menu_in", L"end/menu/menu_ac", L"end/menu/menu_sh", this, mMenuButton);
        result != OB_OK)
        return result;
    if (OBResultEnum result = AddButton(L"end/restart/restart_in", L"end/restart/restart_ac", L"end/restart/restart_sh",
                                        this, mRestartButton);
        result != OB_OK)
        return result;
    if (!OffersNext())
        return OB_OK;
    return AddButton(L"end/next/next_in", L"end/next/next_ac", L"end/next/next_sh", this, mNextButton);
}

// ---------------------------------------------------------------------------------------------
// Frames, buttons and closing

OBResultEnum LevelSummaryDialog::OnShown()
{
    if (OBResultEnum result = LevelDialog::OnShown(); result != OB_OK)
        return result;
    if (mScoreTrack != nullptr)
        mScoreTrack->Activate();
    return OB_OK;
}

OBResultEnum LevelSummaryDialog::OnUpdate(float dt)
{
    for (const std::unique_ptr<SummaryStar>& star : mStars)
        star->Update(dt);
    float rating = 0.0f;
    UpdateTracks(dt, rating);
    if (mScoreTrack != nullptr)
        mScoreTrack->Update(dt);
    unsigned total = 0;
    for (const std::unique_ptr<SummaryStar>& star : mStars)
        total += star->GetMax();
    unsigned units = StarUnits(total, rating);
    for (const std::unique_ptr<SummaryStar>& star : mStars)
        units = star->Fill(units);
    return OB_OK;
}

OBResultEnum LevelSummaryDialog::OnClick(widget::Button* button)
{
    if (button == nullptr)
        return OB_OK;
    if (button == mMenuButton)
    {
        mResult = RESULT_MAIN_MENU;
        return EndDialog(true);
    }
    if (button == mRestartButton)
    {
        mResult = RESULT_RESTART;
        return EndDialog(true);
    }
    if (button == mNextButton)
        return Next();
    return OB_OK;
}

OBResultEnum LevelSummaryDialog::OnClosed()
{
    if (OBResultEnum result = LevelDialog::OnClosed(); result != OB_OK)
        return result;
    if (mResult == RESULT_RESTART && mListener != nullptr)
        return mListener->OnReplay();
    return mResult == RESULT_MAIN_MENU ? ShowMainMenu() : OB_OK;
}

unsigned LevelSummaryDialog::StarUnits(unsigned total, float rating)
{
    if (rating >= 3.0f)
        return total;
    if (rating <= 0.0f)
        return 0;
    return static_cast<std::uint16_t>(static_cast<float>(total) * rating / 3.0f);
}

bool LevelSummaryDialog::OffersNext() const
{
    if (!mLevelResult.IsWon())
        return false;
    const int next = mLevel + 1;
    if (next % GameConfig::kClusterSize == 0)
        return true; // back to the main menu, on the next chapter
    const GameConfig* config = GameConfig::Current();
    // The first level's next is the upgrade shop, which opens the second level's start.
    return config != nullptr && config->GetLevel(next) != nullptr;
}

// ---------------------------------------------------------------------------------------------
// Private helpers

int LevelSummaryDialog::AwardStars() const
{
    const GameConfig* config = GameConfig::Current();
    if (config == nullptr)
    {
        OB_LOG(L"There is no configuration to keep the stars of level index %d with\n", mLevel);
        return 0;
    }
    return config->AwardLevelStars(mLevel, mLevelResult.GetStars());
}

OBResultEnum LevelSummaryDialog::Next()
{
    DialogNavigator* navigator = DialogNavigator::Current();
    if (navigator == nullptr)
    {
        OB_LOG(L"There is no dialog navigator to go on from the summary of level index %d with\n", mLevel);
        return OB_FAIL;
    }
    if (mLevel == 0)
        return navigator->ShowUpgradesAfterFirstLevel(this);
    const int next = mLevel + 1;
    if (next % GameConfig::kClusterSize != 0)
        return navigator->ShowLevelStart(next, this);
    GameProfile* profile = GameProfile::Current();
    if (profile == nullptr)
    {
        OB_LOG(L"There is no player's progress to keep the next chapter in\n");
        return OB_FAIL;
    }
    if (OBResultEnum result = profile->SetLastCluster(next / GameConfig::kClusterSize); result != OB_OK)
        return result;
    mResult = RESULT_MAIN_MENU;
    return EndDialog(true);
}
