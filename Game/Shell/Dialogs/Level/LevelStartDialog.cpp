#include "Game/Shell/Dialogs/Level/LevelStartDialog.h"

#include "Core/Base/LogSite.h"
#include "Core/Layer/ParticlesLayer.h"
#include "Core/Layer/TextLayer.h"
#include "Core/Render/Align.h"
#include "Core/Render/ParticleEmitter.h"
#include "Core/Render/ParticleSystem.h"
#include "Framework/LayoutLayers.h"
#include "Game/Match3/Config/GameConfig.h"
#include "Game/Match3/Config/GameProfile.h"
#include "Game/Shell/Dialogs/DialogNames.h"
#include "Game/Shell/Dialogs/DialogNavigator.h"
#include "Game/Shell/Dialogs/GameFlow.h"
#include "Game/Shell/Dialogs/Level/QuestCell.h"
#include "Game/Shell/Kit/BrannicButton.h"
#include "Game/Shell/Kit/ShellFont.h"

#include <string>

namespace
{

constexpr int kTitleFont = 42;
constexpr int kTextFont = 32;
constexpr const char* kEffect = "btn_ef_0";

/// The quests of level's record as the cells count them: up to the required count, rating
/// nothing. None without a record.
std::vector<LevelResult::Quest> QuestsOf(int level)
{
    std::vector<LevelResult::Quest> quests;
    const GameConfig* config = GameConfig::Current();
    const LevelRecord* record = config != nullptr ? config->GetLevel(level) : nullptr;
    if (record == nullptr)
        return quests;
    for (const LevelRecord::Quest& quest : record->GetQuests())
    {
        const auto count = static_cast<unsigned>(quest.target);
        quests.push_back({count, count, 0.0f, quest.kind});
    }
    return quests;
}

/// The middle of rect.
float MiddleX(const base::Rect& rect)
{
    return static_cast<float>(rect.x) + static_cast<float>(rect.w) * 0.5f;
}

/// The middle of rect.
float MiddleY(const base::Rect& rect)
{
    return static_cast<float>(rect.y) + static_cast<float>(rect.h) * 0.5f;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction and destruction

LevelStartDialog::LevelStartDialog(int level) : mLevel(level), mQuests(QuestsOf(level))
{
    SetName(DialogNames::kLevelStart);
    // A missing effect is logged by the particle system; the button then has none.
    mEmitter = render::ParticleSystem::Instance()->CreateEmitter(kEffect);
}

LevelStartDialog::~LevelStartDialog() = default;

// ---------------------------------------------------------------------------------------------
// Building

OBResultEnum LevelStartDialog::Build()
{
    if (OBResultEnum result = OpenLayouts(); result != OB_OK)
        return result;
    for (const wchar_t* picture : {L"back", L"title", L"start/tale", L"start/quests"})
        AddPicture(picture);
    BuildTexts();
    if (OBResultEnum result = BuildButtons(); result != OB_OK)
        return result;
    BuildParticles();
    AddQuestCells(QuestCellSchedule::DIALOG_START, QuestCell::kStartCell, mQuests,
                  [this](const LevelResult::Quest& quest) {
                      return std::make_unique<QuestCell>(GetFolder(), GetIcons(), GetLayer(), QuestCell::kStartCell,
                                                         quest.kind);
                  });
    return OB_OK;
}

void LevelStartDialog::BuildTexts()
{
    if (const base::Rect* title = FindElement(L"title"))
        mTitle = AddLabel(TitleText(mLevel), GetShellFont(kTitleFont), render::ALIGN_HCENTER, MiddleX(*title),
                          MiddleY(*title), 0.0f, nullptr);
    const base::Rect* tale = FindElement(L"start/tale");
    const base::Rect* text = FindElement(L"start/level_txt");
    if (tale != nullptr && text != nullptr)
        mDescription = AddLabel(gui::GetGuiText(DescriptionKey(mLevel)), GetShellFont(kTextFont), render::ALIGN_HCENTER,
                                MiddleX(*tale), MiddleY(*tale), static_cast<float>(text->w), nullptr);
    const base::Rect* label = FindElement(L"start/level_quest");
    const base::Rect* quests = FindElement(kQuestArea);
    if (label != nullptr && quests != nullptr)
        AddLabel(gui::GetGuiText(L"LevelQuests"), GetShellFont(kTextFont), render::ALIGN_HCENTER, MiddleX(*label),
                 MiddleY(*label), static_cast<float>(quests->w), nullptr);
}

OBResultEnum LevelStartDialog::BuildButtons()
{
    if (OBResultEnum result = AddButton(L"start/menu/in", L"start/menu/ac", L"start/menu/sh", this, mMenuButton);
        result != OB_OK)
        return result;
    if (OBResultEnum result = AddButton(L"start/done/in", L"start/done/ac", L"start/done/sh", this, mDoneButton);
        result != OB_OK)
        return result;
    const GameProfile* profile = GameProfile::Current();
    if (profile == nullptr || profile->GetStoredLevelCount() == 0)
        return OB_OK;
    if (OBResultEnum result =
            AddButton(L"start/upgrades/in", L"start/upgrades/ac", L"start/upgrades/sh", this, mUpgradesButton);
        result != OB_OK)
        return result;
    BuildUpgradesLabel();
    return OB_OK;
}

void LevelStartDialog::BuildUpgradesLabel()
{
    const base::Rect* element = FindElement(L"start/upgrades");
    layer::Layer* button = mUpgradesButton->GetLayer();
    if (element == nullptr || button == nullptr)
        return;
    // The label is the button's top child: it scales with the button's press.
    AddLabel(gui::GetGuiText(L"LevelSelectUpgrades"), GetShellFont(kTextFont), render::ALIGN_HCENTER,
             MiddleX(*element) - button->GetPosition().x, MiddleY(*element) - button->GetPosition().y, 0.0f, button);
}

void LevelStartDialog::BuildParticles()
{
    if (mEmitter == nullptr || mDoneButton->GetLayer() == nullptr)
        return;
    mEmitter->SetLoopMode(1);
    mEmitter->SetPosition(0.0f, 0.0f, 1);
    // The button's layer stands at its centre.
    mParticles.Reset(new layer::ParticlesLayer());
    mParticles->SetEmitter(mEmitter.get(), false);
    mDoneButton->GetLayer()->AddChild(mParticles.Get());
}

// ---------------------------------------------------------------------------------------------
// Frames, buttons and closing

OBResultEnum LevelStartDialog::OnUpdate(float dt)
{
    float rating = 0.0f;
    const bool arrived = UpdateTracks(dt, rating);
    if (mEmitter == nullptr)
        return OB_OK;
    if (arrived)
        mEmitter->SetState(render::ParticleEmitter::STATE_PLAYING);
    mEmitter->Update(dt);
    return OB_OK;
}

OBResultEnum LevelStartDialog::OnClick(widget::Button* button)
{
    if (button == nullptr)
        return OB_OK;
    GameFlow* flow = GameFlow::Current();
    DialogNavigator* navigator = DialogNavigator::Current();
    if (flow == nullptr || navigator == nullptr)
    {
        OB_LOG(L"The level start of level index %d has no game to act in; the click is ignored\n", mLevel);
        return OB_FAIL;
    }
    if (button == mMenuButton)
    {
        if (flow->IsInMenu())
            return navigator->ShowLevelSelect(this);
        mGoToMenu = true;
        return EndDialog(true);
    }
    if (button == mDoneButton)
    {
        if (OBResultEnum result = EndDialog(true); result != OB_OK)
            return result;
        return flow->StartLevel(mLevel) == 0 ? OB_OK : OB_FAIL;
    }
    if (button == mUpgradesButton)
        return navigator->ShowUpgradesForLevel(mLevel, this);
    return OB_OK;
}

OBResultEnum LevelStartDialog::OnClosed()
{
    if (OBResultEnum result = LevelDialog::OnClosed(); result != OB_OK)
        return result;
    return mGoToMenu ? ShowMainMenu() : OB_OK;
}

// ---------------------------------------------------------------------------------------------
// Texts

std::wstring LevelStartDialog::TitleText(int level)
{
    return gui::GetGuiText(L"LevelTitle") + L" " + std::to_wstring(level / GameConfig::kClusterSize + 1) + L"-" +
           std::to_wstring(level % GameConfig::kClusterSize + 1);
}

std::wstring LevelStartDialog::DescriptionKey(int level)
{
    return L"Level_" + std::to_wstring(level / GameConfig::kClusterSize + 1) + L"_" +
           std::to_wstring(level % GameConfig::kClusterSize + 1) + L"_Description";
}
