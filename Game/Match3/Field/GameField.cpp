#include "Game/Match3/Field/GameField.h"

#include "Core/Animation/AnimData.h"
#include "Core/Base/LogSite.h"
#include "Core/Base/MemberDelegate.h"
#include "Core/Layer/ImageLayer.h"
#include "Core/Layer/ParticlesLayer.h"
#include "Core/Layer/TextLayer.h"
#include "Core/Render/Image.h"
#include "Core/Render/ParticleEmitter.h"
#include "Core/Render/Render.h"
#include "Framework/GuiDefaults.h"
#include "Framework/LayoutLayers.h"
#include "Game/Match3/Board/BrannicBoard.h"
#include "Game/Match3/Bonuses/ShapePanel.h"
#include "Game/Match3/Common/GameFont.h"
#include "Game/Match3/Common/LoadScene.h"
#include "Game/Match3/Common/NextRandom.h"
#include "Game/Match3/Config/GameConfig.h"
#include "Game/Match3/Config/GameProfile.h"
#include "Game/Match3/Field/GameScreen.h"
#include "Game/Match3/Field/LevelTutorial.h"
#include "Game/Match3/Panels/LevelResult.h"
#include "Game/Match3/Panels/QuestPanel.h"
#include "Game/Match3/Panels/ScorePanel.h"
#include "Game/Match3/Panels/TimeLine.h"
#include "Game/Match3/SlotMachine/SlotMachine.h"
#include "Game/Shell/Dialogs/DialogNavigator.h"
#include "Game/Shell/Dialogs/GameFlow.h"
#include "Game/Shell/Dialogs/Level/LevelSummaryDialog.h"
#include "Game/Shell/Dialogs/TutorialTrigger.h"
#include "Game/Shell/Kit/BrannicButton.h"
#include "Game/Shell/Kit/ShellFont.h"

#include <array>
#include <string>

namespace
{

/// The three "fly" effects that drift over the level all the time.
const math::Vector2 kFlies[] = {{300.0f, 300.0f}, {800.0f, 350.0f}, {500.0f, 650.0f}};
/// The message text's offset from the message's centre.
constexpr float kMessageTextY = -5.0f;
/// The label font of the menu button and the font of the messages.
constexpr int kMenuFont = 32;
constexpr int kMessageFont = 42;

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction and destruction

GameField::GameField() = default;

GameField::~GameField()
{
    if (mScreen != nullptr && mMenuButton != nullptr && mMenuButton->widget::Widget::GetParent() == mScreen)
        mScreen->RemoveChild(mMenuButton.get());
    mMenuButton.reset();
    mQuestPanel.Reset();
    mScorePanel.Reset();
    mTimeLine.Reset();
    mShapePanel.Reset();
    mChess.Reset();
    mRightPanels.RemoveChild(&mUnderBoard);
    DropBoard();
    mSlotMachine.reset();
    HideMessage();
    layer::Layer::RemoveFromParent(&mMovies);
    layer::Layer::RemoveFromParent(&mOverlay);
    layer::Layer::RemoveFromParent(&mLeftPanels);
    layer::Layer::RemoveFromParent(&mRightPanels);
    mLeftHolder.Reset();
    mRightHolder.Reset();
}

// ---------------------------------------------------------------------------------------------
// Set-up

OBResultEnum GameField::Init(GameScreen* screen)
{
    if (screen == nullptr || screen->GetLayer() == nullptr || screen->GetInterfaceLayout() == nullptr)
    {
        OB_LOG(L"The game field needs a game screen with its interface layout\n");
        return OB_FAIL;
    }
    mScreen = screen;
    layer::Layer* root = screen->GetLayer();
    root->AddChild(&mRightPanels);
    root->AddChild(&mLeftPanels);
    root->AddChild(&mOverlay);
    root->AddChild(&mMovies);
    gui::LayoutLayer<layer::ImageLayer> chess =
        gui::CreateImageLayer(screen->GetInterfaceLayout(), L"field/chess/chees", &mRightPanels);
    mChess.Reset(chess.layer);
    if (chess.info == nullptr || mChess->GetImage() == nullptr)
        return OB_FAIL;
    mChess->SetHitTestable(false);
    mRightPanels.AddChild(&mUnderBoard);
    if (const OBResultEnum built = BuildMenuButton(); built != OB_OK)
        return built;
    for (const math::Vector2& at : kFlies)
    {
        layer::ParticlesLayer* fly = nullptr;
        if (mOverlay.SpawnNamed("fly", at, &fly) != OB_OK)
            continue; // an effect the particle library lacks is logged there; the level plays without it
        fly->GetEmitter()->SetLoopMode(1);
        fly->GetEmitter()->SetRandomMode(1);
    }
    for (const auto& [path, scene] :
         {std::pair{L"data/scene/l_move.scn", &mLeftScene}, std::pair{L"data/scene/r_move.scn", &mRightScene},
          std::pair{L"data/scene/text_move.scn", &mTextScene}})
    {
        if (const OBResultEnum loaded = LoadScene(path, *scene); loaded != OB_OK)
            return loaded;
    }
    return OB_OK;
}

OBResultEnum GameField::BuildMenuButton()
{
    mMenuButton = std::make_unique<BrannicButton>();
    if (const OBResultEnum built = mMenuButton->Init(mScreen->GetInterfaceLayout(), L"menu/in", L"menu/ac", L"menu/sh");
        built != OB_OK)
        return built;
    mMenuButton->SetButtonListener(this);
    mMenuButton->AddTextLayer(GetShellFont(kMenuFont), gui::GetGuiText(L"InGameMenu"),
                              gui::GameControlHelper::MODE_NOT_HIT, nullptr, nullptr);
    return mScreen->AttachChild(mMenuButton.get(), &mLeftPanels);
}

OBResultEnum GameField::StartLevel(int index)
{
    const GameConfig* config = GameConfig::Current();
    const LevelRecord* record = config != nullptr ? config->GetLevel(index) : nullptr;
    if (mScreen == nullptr || record == nullptr)
    {
        OB_LOG(L"Level index %d cannot start: %s\n", index,
               std::wstring(mScreen == nullptr ? L"the field has no screen" : L"it has no record"));
        return OB_FAIL;
    }
    LeaveStateEarly();
    mLevel = index;
    mLevelEnded = false;
    mEndPending = false;
    mInputDisabled = false;
    mMoveChips = 0;
    std::vector<int> colours;
    record->ResolveChipColours(colours);
    const auto& figures = record->GetAvailableFigures();
    mFigures.assign(figures.begin(), figures.begin() + record->GetAvailableFigureCount());
    if (const OBResultEnum built = BuildShapePanel(); built != OB_OK)
        return built;
    if (const OBResultEnum built = BuildBoard(colours); built != OB_OK)
        return built;
    if (const OBResultEnum built = BuildTimeLine(record->GetMoves(), record->GetTime()); built != OB_OK)
        return built;
    if (const OBResultEnum built = BuildPanels(colours); built != OB_OK)
        return built;
    if (mMenuButton != nullptr)
    {
        mMenuButton->SetButtonListener(this);
        mMenuButton->SetDisabled(false);
    }
    // The summary's pictures load with the level, not in the frame that opens the summary (a
    // failure is logged, and the summary loads them itself).
    LevelSummaryDialog::HoldPictures(mSummaryPictures);
    SetPaused(true);
    mState = STATE_PANELS_IN;
    return PlayPanelsIn();
}

OBResultEnum GameField::BuildShapePanel()
{
    mShapePanel.Reset(new ShapePanel());
    if (const OBResultEnum built = mShapePanel->Init(this, mScreen->GetInterfaceLayout()); built != OB_OK)
        return built;
    mRightPanels.AddChild(mShapePanel.Get());
    return OB_OK;
}

void GameField::DropBoard()
{
    if (mBoard == nullptr)
        return;
    if (mScreen != nullptr && mBoard->GetParent() == mScreen)
    {
        mScreen->ForgetWidget(mBoard.get());
        mScreen->RemoveChild(mBoard.get());
    }
    mBoard->StopChipTrails();
    mBoard.reset();
}

OBResultEnum GameField::BuildBoard(const std::vector<int>& colours)
{
    DropBoard();
    auto board = std::make_unique<BrannicBoard>();
    if (const OBResultEnum built = board->Init(this, kBoardSize, kBoardSize, colours, mScreen->GetInterfaceLayout());
        built != OB_OK)
        return built;
    if (const OBResultEnum attached = mScreen->AttachChild(board.get(), &mRightPanels); attached != OB_OK)
        return attached;
    mBoard = std::move(board);
    return OB_OK;
}

OBResultEnum GameField::BuildTimeLine(int moves, float seconds)
{
    mTimeLine.Reset(new TimeLine());
    mTimeMode = moves == 0;
    const GameConfig* config = GameConfig::Current();
    const GameProfile* profile = GameProfile::Current();
    const int upgrade = profile != nullptr ? profile->GetUpgradeLevel(UpgradeTable::kTime) : 0;
    const UpgradeTable& upgrades = config->GetUpgrades();
    const OBResultEnum built =
        mTimeMode ? mTimeLine->InitTime(this, mScreen->GetInterfaceLayout(), seconds + upgrades.GetTimeSeconds(upgrade))
                  : mTimeLine->InitMoves(this, mScreen->GetInterfaceLayout(),
                                         static_cast<unsigned>(moves + upgrades.GetTimeMoves(upgrade)));
    if (built != OB_OK)
        return built;
    mRightPanels.AddChild(mTimeLine.Get());
    return OB_OK;
}

OBResultEnum GameField::BuildPanels(const std::vector<int>& colours)
{
    const LevelRecord* record = GameConfig::Current()->GetLevel(mLevel);
    mQuestPanel.Reset(new QuestPanel());
    if (const OBResultEnum built =
            mQuestPanel->Init(mScreen->GetInterfaceLayout(), mScreen->GetQuestIcons(), record->GetQuests());
        built != OB_OK)
        return built;
    mLeftPanels.AddChild(mQuestPanel.Get());
    mScorePanel.Reset(new ScorePanel());
    if (const OBResultEnum built = mScorePanel->Init(mScreen->GetInterfaceLayout()); built != OB_OK)
        return built;
    mLeftPanels.AddChild(mScorePanel.Get());
    mSlotMachine.reset();
    if (colours.size() == LevelRecord::kColourCount)
        mSlotMachine = std::make_unique<SlotMachine>(this, &mLeftPanels, mLevel);
    return OB_OK;
}

// ---------------------------------------------------------------------------------------------
// Frame

OBResultEnum GameField::Update(float dt)
{
    if (mSkipNextUpdate)
    {
        mSkipNextUpdate = false;
        return OB_OK;
    }
    if (mTutorialOpen && !IsTutorialShown())
    {
        mTutorialOpen = false;
        ApplyPause();
    }
    for (OBResultEnum updated : {mOverlay.Update(dt), mUnderBoard.Update(dt), mMovies.Update(dt)})
    {
        if (updated != OB_OK)
            return updated;
    }
    if (mShapePanel.Get() != nullptr)
        mShapePanel->Update(dt);
    if (mTimeLine.Get() != nullptr)
        mTimeLine->Update(dt);
    if (mQuestPanel.Get() != nullptr)
        mQuestPanel->Update(dt);
    if (mSlotMachine != nullptr)
    {
        mSlotMachine->Update(dt);
        if (mState == STATE_PLAY && mEndPending && mSlotMachine->IsIdle())
        {
            mEndPending = false;
            if (IsLimitUsedUp())
                EndLevel();
            else
                SetMoveLock(false);
        }
    }
    for (SceneAnimHolder* holder : {&mLeftHolder, &mRightHolder, &mMessageHolder})
    {
        if (const OBResultEnum updated = holder->Update(dt); updated != OB_OK)
            return updated;
    }
    if (mMessage.Get() != nullptr && mMessageEmitter != nullptr)
        mMessageEmitter->GetEmitter()->SetPosition(mMessage->GetPosition().x, mMessage->GetPosition().y, 0);
    switch (mState)
    {
    case STATE_RESTART_DUE:
        if (const OBResultEnum started = StartLevel(mLevel); started != OB_OK)
            return started;
        mSkipNextUpdate = true;
        break;
    case STATE_METEORS:
        mMeteors.Update(dt);
        if (mMeteors.IsDone())
        {
            mSweep.Init(this);
            mState = STATE_SWEEP;
        }
        break;
    case STATE_SWEEP:
        mSweep.Update(dt);
        if (mSweep.IsDone())
        {
            SetInputDisabled(true);
            mState = STATE_PANELS_OUT;
            return PlayPanelsOut();
        }
        break;
    default:
        break;
    }
    return OB_OK;
}

// ---------------------------------------------------------------------------------------------
// The board's reports

unsigned GameField::PointsForChip(unsigned n)
{
    return n <= kFlatChips ? kFlatPoints : 10 * n + 20;
}

void GameField::OnChipCollected(int colour)
{
    if (mSlotMachine != nullptr && colour != 0 && colour != 5 && mState == STATE_PLAY)
        mSlotMachine->AddChips(colour, 1);
    AddPoints(PointsForChip(++mMoveChips));
    if (mQuestPanel.Get() != nullptr)
        mQuestPanel->CountChip(colour);
}

void GameField::OnBonusUsed(int kind)
{
    if (mQuestPanel.Get() != nullptr)
        mQuestPanel->CountBonus(kind);
}

void GameField::OnFigureCollected(int type)
{
    if (mQuestPanel.Get() != nullptr)
        mQuestPanel->CountFigure(type);
}

void GameField::OnMoveMade()
{
    UseMove();
    mMoveChips = 0;
}

void GameField::CheckAfterMove(bool& moveLock)
{
    if (mState != STATE_PLAY)
        return;
    if (!mTimeMode)
    {
        if (mQuestPanel->AreAllDone())
        {
            // The player's part is over: the menu stays shut until the level has ended.
            mMenuButton->SetButtonListener(nullptr);
            mMenuButton->SetDisabled(true);
            ShowQuestsDone(moveLock);
            return;
        }
        if (mTimeLine->IsOutOfMoves())
        {
            if (mSlotMachine == nullptr || mSlotMachine->IsIdle())
                EndLevel();
            else
            {
                mEndPending = true;
                moveLock = true;
            }
            return;
        }
    }
    if (!mBoard->HasMove())
    {
        mState = STATE_SHUFFLE_MESSAGE;
        moveLock = true;
        ShowMessage(L"ShuffleMessage", &GameField::OnShuffleMessageDone);
    }
}

void GameField::OnReshuffleDone()
{
    // A reshuffle outlives the state that started it when the level ended meanwhile.
    if (mState != STATE_RESHUFFLE)
        return;
    mState = STATE_PLAY;
    SetMoveLock(false);
}

void GameField::ShowStartText()
{
    if (mState != STATE_DROP_IN)
        return;
    mState = STATE_START_TEXT;
    ShowMessage(L"StartText", &GameField::OnStartTextDone);
}

void GameField::PlaceRandomBonus(const match3::CellCoord& cell)
{
    const int kind = static_cast<int>(NextRandom() & 3u) + 1;
    // Confirmed at once: the meteors wait for every swap to end, and nothing else would end it.
    if (mBoard != nullptr)
        mBoard->PlaceBonus(cell, kind, true);
}

math::Vector3 GameField::GetMoveCounterCentre()
{
    return mTimeLine.Get() != nullptr ? mTimeLine->GetCounterCentre() : math::Vector3();
}

void GameField::UseMove()
{
    if (mTimeLine.Get() != nullptr)
        mTimeLine->UseMove();
}

// ---------------------------------------------------------------------------------------------
// Time line and slot machine

void GameField::OnTimeOut()
{
    if (mBoard != nullptr)
        mBoard->CancelPath();
    SetMoveLock(true);
    if (mSlotMachine == nullptr || mSlotMachine->IsIdle())
        EndLevel();
    else
        mEndPending = true;
}

void GameField::OnShuffle(const std::vector<int>& kinds)
{
    if (mQuestPanel.Get() != nullptr)
        mQuestPanel->CountSpin();
    std::array<unsigned, SlotMachine::RESULT_CRYSTAL + 1> counts{};
    for (int kind : kinds)
    {
        if (kind >= 0 && kind < static_cast<int>(counts.size()))
            ++counts[static_cast<std::size_t>(kind)];
    }
    for (std::size_t kind = 0; kind < counts.size(); ++kind)
    {
        if (counts[kind] != 0)
            PayIcons(static_cast<int>(kind), counts[kind]);
    }
    // Only play turns into the quests-done sequence: a spin paid while the level ends (or has
    // already begun its quests-done sequence) changes nothing more.
    if (mState != STATE_PLAY || mTimeMode || mLevelEnded || !mQuestPanel->AreAllDone())
        return;
    mEndPending = false;
    mBoard->CancelPath();
    bool moveLock = mBoard->IsInputLocked();
    ShowQuestsDone(moveLock);
    SetMoveLock(moveLock);
}

void GameField::PayIcons(int kind, unsigned count)
{
    const GameConfig* config = GameConfig::Current();
    const int index = static_cast<int>(count) - 1; // column "eq<count>"
    switch (kind)
    {
    case SlotMachine::RESULT_TIME:
        if (!mTimeMode)
        {
            mTimeLine->AddMoves(static_cast<unsigned>(config->GetSlotMoves(index)));
            return;
        }
        // The board opens again only in play: a spin paid during the end keeps it shut.
        if (mState == STATE_PLAY)
            SetMoveLock(false);
        mTimeLine->AddTime(config->GetSlotTime(index));
        return;
    case SlotMachine::RESULT_LUCK:
        if (mQuestPanel->HasOnlyScoreQuestsLeft())
            AddPoints(static_cast<unsigned>(config->GetSlotLuckScore(index)));
        else
            mQuestPanel->AddLuck(static_cast<unsigned>(config->GetSlotLuck(index)));
        return;
    case SlotMachine::RESULT_SCORE:
        AddPoints(static_cast<unsigned>(config->GetSlotScore(index)));
        return;
    default:
        if (GameProfile* profile = GameProfile::Current())
            profile->SetCrystals(profile->GetCrystals() + config->GetSlotCrystals(index));
        else
            OB_LOG(L"No player's progress is published; the crystals of a spin are not kept\n");
        return;
    }
}

void GameField::AddPoints(unsigned points)
{
    if (mScorePanel.Get() != nullptr)
        mScorePanel->AddScore(points);
    if (mQuestPanel.Get() != nullptr)
        mQuestPanel->AddScore(points);
}

void GameField::ShowQuestsDone(bool& moveLock)
{
    mState = STATE_QUESTS_DONE;
    moveLock = true;
    ShowMessage(L"QuestsDone", &GameField::OnQuestsDoneMessageDone);
}

void GameField::EndLevel()
{
    if (mLevelEnded)
        return;
    mLevelEnded = true;
    mEndPending = false;
    SetMoveLock(true);
    SetInputDisabled(true);
    mState = STATE_LIMIT_MESSAGE;
    ShowMessage(mTimeMode ? L"TimeGone" : L"MovesGone", &GameField::OnLimitMessageDone);
}

bool GameField::IsLimitUsedUp() const
{
    if (mTimeLine.Get() == nullptr)
        return true;
    return mTimeMode ? mTimeLine->GetRemainingSeconds() <= 0.0f : mTimeLine->IsOutOfMoves();
}

// ---------------------------------------------------------------------------------------------
// Pause and input

void GameField::SetPaused(bool paused)
{
    mPaused = paused;
    ApplyPause();
}

void GameField::SetInputDisabled(bool disabled)
{
    mInputDisabled = disabled;
    ApplyPause();
}

void GameField::ApplyPause()
{
    const bool paused = IsPaused();
    if (mTimeLine.Get() != nullptr)
        mTimeLine->SetPaused(paused);
    if (mBoard != nullptr)
    {
        mBoard->SetDisabled(paused || mInputDisabled);
        mBoard->SetPaused(paused || mInputDisabled);
    }
}

void GameField::SetMoveLock(bool locked)
{
    if (mBoard != nullptr)
        mBoard->SetInputLocked(locked);
}

// ---------------------------------------------------------------------------------------------
// Messages

SceneAnimHolder::FinishDelegate GameField::Bind(void (GameField::*method)())
{
    return SceneAnimHolder::FinishDelegate(new base::MemberDelegate0<GameField, void>(this, method));
}

OBResultEnum GameField::ShowMessage(const std::wstring& key, void (GameField::*finish)())
{
    HideMessage();
    std::unique_ptr<render::Image> back;
    render::Render* render = gui::GuiDefaults::GetRender();
    if (render == nullptr ||
        render->CreateImage(L"start_end/start_txt_back", mScreen->GetInterfaceLayout(), back, nullptr) != OB_OK)
    {
        // The level goes on as if the message had been read.
        OB_LOG(L"The message '%s' cannot show: its plate 'start_end/start_txt_back' cannot be made\n", key);
        (this->*finish)();
        return OB_FAIL;
    }
    mMessage.Reset(new layer::Layer());
    auto* plate = new layer::ImageLayer();
    plate->SetPosition(
        {-static_cast<float>(back->GetWidth()) / 2.0f, -static_cast<float>(back->GetHeight()) / 2.0f, 0.0f});
    plate->SetImage(back.release(), true);
    mMessage->AddChild(plate);
    layer::TextLayer* text = MakeCentredText(kMessageFont);
    text->SetText(gui::GetGuiText(key));
    text->SetPosition({0.0f, kMessageTextY, 0.0f});
    mMessage->AddChild(text);
    if (mOverlay.SpawnNamed("sshh", {0.0f, 0.0f}, &mMessageEmitter) == OB_OK)
    {
        mMessageEmitter->GetEmitter()->SetLoopMode(1);
        mMessageEmitter->GetEmitter()->SetRandomMode(1);
    }
    mScreen->GetLayer()->AddChild(mMessage.Get());
    mMessageKey = key;
    if (const OBResultEnum started =
            mMessageHolder.Start(mTextScene.GetAs<animation::AnimData>(), mMessage.Get(), false, Bind(finish));
        started != OB_OK)
    {
        (this->*finish)();
        return started;
    }
    if (mMessageEmitter != nullptr)
        mMessageEmitter->GetEmitter()->SetPosition(mMessage->GetPosition().x, mMessage->GetPosition().y, 0);
    return OB_OK;
}

void GameField::HideMessage()
{
    mMessageHolder.Reset();
    mMessageKey.clear();
    if (mMessage.Get() != nullptr)
    {
        mMessage->DeleteChildren(true);
        mMessage.Reset();
    }
    if (mMessageEmitter != nullptr)
        mMessageEmitter->GetEmitter()->SetLoopMode(0);
    mMessageEmitter = nullptr;
}

// ---------------------------------------------------------------------------------------------
// Panel movies and the states' ends

OBResultEnum GameField::PlayPanelsIn()
{
    return PlayPanels(false);
}

OBResultEnum GameField::PlayPanelsOut()
{
    if (mBoard != nullptr)
        mBoard->StopChipTrails();
    if (mTimeLine.Get() != nullptr)
        mTimeLine->StopMarker();
    return PlayPanels(true);
}

OBResultEnum GameField::PlayPanels(bool out)
{
    const SceneAnimHolder::FinishDelegate end = Bind(out ? &GameField::OnPanelsOut : &GameField::OnPanelsIn);
    if (const OBResultEnum started = mLeftHolder.Start(mLeftScene.GetAs<animation::AnimData>(), &mLeftPanels, out, end);
        started != OB_OK)
        return started;
    return mRightHolder.Start(mRightScene.GetAs<animation::AnimData>(), &mRightPanels, out, {});
}

void GameField::OnPanelsIn()
{
    if (mState != STATE_PANELS_IN)
        return;
    mState = STATE_DROP_IN;
    mBoard->DropInChips();
}

void GameField::OnPanelsOut()
{
    if (mState == STATE_RESTART_OUT)
    {
        mState = STATE_RESTART_DUE;
        return;
    }
    mState = STATE_SUMMARY;
    if (ShowLevelSummary() != OB_OK)
        OB_LOG(L"The summary of level index %d cannot open\n", mLevel);
}

void GameField::OnStartTextDone()
{
    mState = STATE_PLAY;
    HideMessage();
    mTimeLine->StartMarker();
    mTutorialOpen = ShowLevelTutorial(mLevel);
    SetPaused(false);
}

void GameField::OnShuffleMessageDone()
{
    mState = STATE_RESHUFFLE;
    mBoard->GetReshuffleWave().Start();
    HideMessage();
}

void GameField::OnLimitMessageDone()
{
    mState = STATE_PANELS_OUT;
    HideMessage();
    SetInputDisabled(true);
    PlayPanelsOut();
}

void GameField::OnQuestsDoneMessageDone()
{
    if (!mFigures.empty())
    {
        mState = STATE_METEORS;
        mMeteors.Start(this, mTimeMode ? 0u : mTimeLine->GetRemainingMoves());
    }
    else
    {
        mState = STATE_PANELS_OUT;
        SetInputDisabled(true);
        PlayPanelsOut();
    }
    HideMessage();
}

OBResultEnum GameField::ShowLevelSummary()
{
    LevelResult result(static_cast<int>(mScorePanel->GetScore()));
    mQuestPanel->AddToResult(result);
    result.ComputeStars();
    DialogNavigator* navigator = DialogNavigator::Current();
    if (navigator == nullptr)
    {
        OB_LOG(L"There is no dialog navigator to open the level summary with\n");
        mSummaryPictures.Release();
        return OB_FAIL;
    }
    const OBResultEnum shown = navigator->ShowLevelSummary(mLevel, result, this, nullptr);
    // The summary holds what it shows by now.
    mSummaryPictures.Release();
    return shown;
}

void GameField::LeaveStateEarly()
{
    HideMessage();
    mMeteors.Stop();
}

// ---------------------------------------------------------------------------------------------
// In-game menu and summary

OBResultEnum GameField::OnClick(widget::Button* button)
{
    if (button == nullptr || button != mMenuButton.get() || mMenuOpen || mState == STATE_BUILT)
        return OB_OK;
    DialogNavigator* navigator = DialogNavigator::Current();
    if (navigator == nullptr)
    {
        OB_LOG(L"There is no dialog navigator to open the in-game menu with\n");
        return OB_FAIL;
    }
    mMenuOpen = true;
    ApplyPause();
    if (const OBResultEnum shown = navigator->ShowIngameDialog(this, nullptr); shown != OB_OK)
    {
        mMenuOpen = false;
        ApplyPause();
        return shown;
    }
    return OB_OK;
}

OBResultEnum GameField::OnResume()
{
    mMenuOpen = false;
    ApplyPause();
    return OB_OK;
}

OBResultEnum GameField::OnRestart()
{
    mMenuOpen = false;
    mPaused = true;
    mEndPending = false;
    if (mBoard != nullptr)
        mBoard->CancelPath();
    SetInputDisabled(true);
    switch (mState)
    {
    case STATE_BUILT:
    case STATE_RESTART_OUT:
    case STATE_RESTART_DUE:
        return OB_OK; // nothing to restart, or the restart is under way
    case STATE_SUMMARY:
        mState = STATE_RESTART_DUE; // the panels are out already
        return OB_OK;
    case STATE_PANELS_OUT:
        LeaveStateEarly();
        mState = STATE_RESTART_OUT; // their slide out ends the restart's
        return OB_OK;
    default:
        LeaveStateEarly();
        mState = STATE_RESTART_OUT;
        return PlayPanelsOut();
    }
}

OBResultEnum GameField::OnMainMenu()
{
    GameFlow* flow = GameFlow::Current();
    if (flow == nullptr)
    {
        OB_LOG(L"There is no game to go back to the main menu with; the level stays paused\n");
        return OB_FAIL;
    }
    return flow->ShowMainMenu(true, true) == 0 ? OB_OK : OB_FAIL;
}

OBResultEnum GameField::OnReplay()
{
    return StartLevel(mLevel);
}
