#include "Tests/Game/Shell/Support/HeadlessPlayer.h"

#include "Core/Base/CrtRand.h"
#include "Core/Base/ImageInfo.h"
#include "Core/File/FileManager.h"
#include "Core/File/ImageContainer.h"
#include "Core/Math/Random.h"
#include "Framework/GameWindow.h"
#include "Game/Match3/Board/BrannicBoard.h"
#include "Game/Match3/Chips/BrannicChip.h"
#include "Game/Match3/Field/GameField.h"
#include "Game/Match3/Field/GameScreen.h"
#include "Game/Match3/Panels/LevelResult.h"
#include "Game/Match3/Panels/QuestPanel.h"
#include "Game/Match3/Panels/ScorePanel.h"
#include "Game/Match3/Panels/TimeLine.h"
#include "Game/Match3/SlotMachine/ColourJar.h"
#include "Game/Match3/SlotMachine/SlotMachine.h"
#include "Game/Shell/App/Game.h"
#include "Game/Shell/App/SplashScreen.h"
#include "Game/Shell/Dialogs/GameFlow.h"
#include "Game/Shell/Dialogs/Level/LevelSummaryDialog.h"
#include "Game/Shell/Dialogs/Tutorial/TutorialDialog.h"
#include "Tests/Game/Shell/Support/FindShown.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace test
{

namespace
{

/// Game time a level may take before the player gives up on it.
constexpr float kLevelSeconds = 1200.0f;
/// Game time after a release at which a move is in its middle.
constexpr float kMidMoveSeconds = 0.15f;
/// Game time the start text shows before its picture.
constexpr float kStartTextSeconds = 1.0f;
/// Game time the summary shows before the player leaves it, without and with a camera (whose
/// picture waits for the stars and the score).
constexpr float kSummarySeconds = 0.6f;
/// How long a tutorial page is shown before the player turns it.
constexpr float kTutorialPageSeconds = 0.8f;
constexpr float kSummaryPictureSeconds = 3.5f;

/// Worth of each wish of a path (PathChooser::kCellWorth for a cell).
constexpr int kFigureWorth = 5;
constexpr int kQuestColourWorth = 8;
constexpr int kQuestFigureWorth = 30;
constexpr int kQuestBonusWorth = 20;
constexpr int kBonusFigureWorth = 10;
constexpr int kJarWorth = 2;
constexpr int kSpinJarWorth = 8;

/// The moves or seconds field has left.
float Left(const GameField& field)
{
    const TimeLine* line = field.GetTimeLine();
    if (line == nullptr)
        return 0.0f;
    return field.IsTimeMode() ? line->GetRemainingSeconds() : static_cast<float>(line->GetRemainingMoves());
}

/// The jar of machine that is furthest from full, or null.
const ColourJar* EmptiestJar(const SlotMachine& machine)
{
    const ColourJar* emptiest = nullptr;
    for (const auto& jar : machine.GetJars())
    {
        if (emptiest == nullptr || jar->GetValue() < emptiest->GetValue())
            emptiest = jar.get();
    }
    return emptiest;
}

} // namespace

HeadlessPlayer::HeadlessPlayer(Game& game, float frameTime)
    : mGame(game), mFrameTime(frameTime), mEvents(game.GetWindow()->GetHandle())
{
}

void HeadlessPlayer::Seed(unsigned seed)
{
    *math::RandomSeed() = seed;
    base::CrtSeedRand(seed);
}

// ---------------------------------------------------------------------------------------------
// Frames

bool HeadlessPlayer::Tick()
{
    ++mTicks;
    const int result = mGame.GetWindow()->Update(mFrameTime);
    EXPECT_EQ(result, 0) << "a frame of the game failed";
    if (mTickWatcher)
        mTickWatcher();
    return result == 0;
}

bool HeadlessPlayer::PassSplash()
{
    const auto frames = static_cast<unsigned>(std::lround(30.0f / mFrameTime));
    const unsigned start = mTicks;
    for (unsigned frame = 0; frame < frames; ++frame)
    {
        if (static_cast<float>(mTicks - start) * mFrameTime >= kStartTextSeconds)
            Notice("splash");
        if (mGame.GetBoard() != nullptr && FindShown<SplashScreen>(*mGame.GetFrameManager()) == nullptr)
            return true;
        if (!Tick())
            return false;
    }
    return false;
}

// ---------------------------------------------------------------------------------------------
// A level

HeadlessPlayer::Outcome HeadlessPlayer::PlayLevel(int level, const std::string& until)
{
    mNoticed.clear();
    if (GameFlow::Current()->StartLevel(level) != 0)
        return {};
    return PlayShown(until, true);
}

HeadlessPlayer::Outcome HeadlessPlayer::PlayToSummary()
{
    mNoticed.clear();
    return PlayShown({}, false);
}

HeadlessPlayer::Outcome HeadlessPlayer::PlayShown(const std::string& until, bool leave)
{
    Outcome out;
    auto* screen = dynamic_cast<GameScreen*>(mGame.GetBoard());
    if (screen == nullptr || screen->GetField() == nullptr)
    {
        ADD_FAILURE() << "no level's screen stands to be played";
        return out;
    }
    GameField& field = *screen->GetField();
    const int level = screen->GetLevel();
    const unsigned start = mTicks;
    const auto limit = static_cast<unsigned>(kLevelSeconds / mFrameTime);
    unsigned inState = 0;
    int lastState = -1;
    unsigned sinceRelease = 0;
    bool bonusMove = false;
    int failedDrags = 0;
    float budget = 0.0f; // the level's moves or seconds, read as play starts
    while (mTicks - start < limit)
    {
        if (!until.empty() && std::find(mNoticed.begin(), mNoticed.end(), until) != mNoticed.end())
            return out;
        const int state = field.GetState();
        inState = state == lastState ? inState + 1 : 0;
        lastState = state;
        const float stateSeconds = static_cast<float>(inState) * mFrameTime;
        if (state == GameField::STATE_SUMMARY)
        {
            out.seconds = static_cast<float>(mTicks - start) * mFrameTime;
            Rate(field, out);
            if (leave)
                FinishLevel(out);
            else
                AwaitSummary(out);
            return out;
        }
        if (state == GameField::STATE_START_TEXT && stateSeconds >= kStartTextSeconds)
            Notice("start_text");
        if (budget <= 0.0f && state == GameField::STATE_PLAY)
            budget = Left(field);
        if (budget > 0.0f && out.spare <= 0.0f && QuestsDone(field))
            out.spare = std::min(1.0f, Left(field) / budget);
        if (state == GameField::STATE_SWEEP && field.GetBoard()->IsExecuting() && stateSeconds >= kMidMoveSeconds)
            Notice("bonus");
        if (sinceRelease > 0 && static_cast<float>(++sinceRelease) * mFrameTime >= kMidMoveSeconds)
        {
            Notice("mid_move");
            if (bonusMove)
                Notice("bonus");
            sinceRelease = 0;
        }
        if (TurnTutorialPage())
            continue;
        if (IsReady(field))
        {
            BrannicBoard& board = *field.GetBoard();
            const std::vector<match3::CellCoord> path = PathChooser(WishesOf(field)).Choose(board);
            if (!path.empty())
            {
                bonusMove =
                    std::any_of(path.begin(), path.end(),
                                [&](const match3::CellCoord& cell) { return board.GetChipAt(cell)->IsBonus(); });
                if (!Drag(field, path))
                {
                    EXPECT_LT(++failedDrags, 3) << "the board takes none of the player's paths";
                    if (failedDrags >= 3)
                        return out;
                    continue;
                }
                failedDrags = 0;
                ++out.moves;
                sinceRelease = 1;
                continue;
            }
        }
        if (!Tick())
            return out;
    }
    ADD_FAILURE() << "level index " << level << " did not reach its summary in " << kLevelSeconds << " s";
    return out;
}

bool HeadlessPlayer::TurnTutorialPage()
{
    if (FindShown<TutorialDialog>(*mGame.GetFrameManager()) == nullptr)
        return false;
    for (float shown = 0.0f; shown < kTutorialPageSeconds; shown += mFrameTime)
    {
        if (!Tick())
            return true;
    }
    // The dialog may have gone meanwhile; one that is hiding takes no more clicks.
    const TutorialDialog* tutorial = FindShown<TutorialDialog>(*mGame.GetFrameManager());
    if (tutorial == nullptr || tutorial->IsHiding())
        return true;
    return ClickElement(L"data/gui/tutorial", L"buttons/next/in");
}

bool HeadlessPlayer::ReadTutorial()
{
    if (FindShown<TutorialDialog>(*mGame.GetFrameManager()) == nullptr)
        return false;
    for (int page = 0; page < 4 && TurnTutorialPage(); ++page)
    {
    }
    return WaitFor([this] { return FindShown<TutorialDialog>(*mGame.GetFrameManager()) == nullptr; }, 5.0f);
}

bool HeadlessPlayer::ClickElement(const std::wstring& path, const std::wstring& name)
{
    const std::unique_ptr<file::ImageContainer> layout = file::FileManager::Instance()->OpenImageContainer(path);
    const base::ImageInfo* element = layout != nullptr ? layout->GetImageInfo(name) : nullptr;
    if (element == nullptr)
    {
        ADD_FAILURE() << "no element " << std::string(name.begin(), name.end()) << " in "
                      << std::string(path.begin(), path.end());
        return false;
    }
    Click(math::Vector2(static_cast<float>(element->rect.x + element->rect.w / 2),
                        static_cast<float>(element->rect.y + element->rect.h / 2)));
    return true;
}

void HeadlessPlayer::Rate(GameField& field, Outcome& out)
{
    LevelResult result(static_cast<int>(field.GetScorePanel()->GetScore()));
    field.GetQuestPanel()->AddToResult(result);
    result.ComputeStars();
    out.stars = result.GetStars();
    out.score = field.GetScorePanel()->GetScore();
}

void HeadlessPlayer::AwaitSummary(Outcome& out)
{
    for (float shown = 0.0f; shown < kSummaryPictureSeconds; shown += mFrameTime)
    {
        if (FindShown<LevelSummaryDialog>(*mGame.GetFrameManager()) != nullptr)
        {
            out.finished = true;
            return;
        }
        if (!Tick())
            return;
    }
    ADD_FAILURE() << "the summary did not open";
}

void HeadlessPlayer::FinishLevel(Outcome& out)
{
    // The summary shows (its stars filled and its score counted for a picture), then its menu
    // button leads back to the main menu's place.
    const float wait = mCamera ? kSummaryPictureSeconds : kSummarySeconds;
    for (float shown = 0.0f; shown < wait; shown += mFrameTime)
    {
        if (!Tick())
            return;
    }
    if (FindShown<LevelSummaryDialog>(*mGame.GetFrameManager()) == nullptr)
    {
        ADD_FAILURE() << "the summary did not open";
        return;
    }
    Notice("summary");
    if (!ClickElement(L"data/gui/start_end", L"end/menu/menu_in"))
        return;
    for (int frame = 0; frame < 100 && FindShown<LevelSummaryDialog>(*mGame.GetFrameManager()) != nullptr; ++frame)
    {
        if (!Tick())
            return;
    }
    out.finished = mGame.IsInMenu() && FindShown<LevelSummaryDialog>(*mGame.GetFrameManager()) == nullptr;
    EXPECT_TRUE(out.finished) << "the summary's menu button leads to the main menu";
}

PathWishes HeadlessPlayer::WishesOf(GameField& field)
{
    PathWishes wishes;
    const std::vector<int> figures = field.GetAvailableFigures();
    for (const int figure : figures)
        wishes.figure[static_cast<std::size_t>(figure)] = kFigureWorth;
    bool spins = false;
    const QuestPanel& quests = *field.GetQuestPanel();
    for (unsigned i = 0; i < quests.GetCount(); ++i)
    {
        const QuestPanel::Entry& quest = quests.GetEntry(i);
        if (quest.progress >= quest.target)
            continue;
        if (quest.kind >= 1 && quest.kind <= 4)
            wishes.colour[static_cast<std::size_t>(quest.kind)] += kQuestColourWorth;
        for (const int figure : figures)
        {
            // Figures for the figure quests, and for the bonuses every fourth figure earns.
            const bool wanted = quest.kind == 5 || quest.kind == 5 + figure;
            if (wanted || (quest.kind >= 10 && quest.kind <= 14))
                wishes.figure[static_cast<std::size_t>(figure)] += wanted ? kQuestFigureWorth : kBonusFigureWorth;
        }
        if (quest.kind >= 10 && quest.kind <= 14)
            wishes.bonus += kQuestBonusWorth;
        spins = spins || quest.kind == QuestPanel::kSpinQuest;
    }
    // The slot machine's spin (moves or time, luck for a quest, points) comes sooner with its
    // emptiest jar filled.
    if (const SlotMachine* machine = field.GetSlotMachine(); machine != nullptr)
    {
        if (const ColourJar* jar = EmptiestJar(*machine);
            jar != nullptr && jar->GetColour() >= 1 && jar->GetColour() <= 4)
            wishes.colour[static_cast<std::size_t>(jar->GetColour())] += spins ? kSpinJarWorth : kJarWorth;
    }
    return wishes;
}

bool HeadlessPlayer::QuestsDone(GameField& field)
{
    const QuestPanel& quests = *field.GetQuestPanel();
    for (unsigned i = 0; i < quests.GetCount(); ++i)
    {
        if (quests.GetEntry(i).progress < quests.GetEntry(i).target)
            return false;
    }
    return quests.GetCount() > 0;
}

bool HeadlessPlayer::IsReady(GameField& field)
{
    BrannicBoard* board = field.GetBoard();
    if (field.GetState() != GameField::STATE_PLAY || field.IsPaused() || board == nullptr)
        return false;
    if (board->IsExecuting() || board->IsInputLocked() || board->IsDisabled() || board->IsHeld() ||
        !board->GetReshuffleWave().IsDone())
        return false;
    return std::none_of(board->GetChips().begin(), board->GetChips().end(),
                        [](const auto& held)
                        {
                            const auto* chip = static_cast<const BrannicChip*>(held.get());
                            return chip->IsRemoving() || chip->IsTurningIntoBonus() || chip->IsFalling() ||
                                   chip->IsPoppingIn();
                        });
}

// ---------------------------------------------------------------------------------------------
// Waiting, the keyboard and the window

bool HeadlessPlayer::Wait(float seconds)
{
    for (float waited = 0.0f; waited < seconds; waited += mFrameTime)
    {
        if (!Tick())
            return false;
    }
    return true;
}

bool HeadlessPlayer::WaitFor(const std::function<bool()>& done, float seconds)
{
    for (float waited = 0.0f; waited < seconds; waited += mFrameTime)
    {
        if (done())
            return true;
        if (!Tick())
            return false;
    }
    return done();
}

void HeadlessPlayer::Type(const std::string& text)
{
    for (const char c : text)
    {
        if (c == '\b')
        {
            mEvents.Key(SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE, true);
            Tick();
            mEvents.Key(SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE, false);
            Tick();
            continue;
        }
        const auto key = static_cast<SDL_Keycode>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        const SDL_Scancode scancode = SDL_GetScancodeFromKey(key);
        const char typed[2] = {c, '\0'};
        mEvents.Key(scancode, key, true);
        mEvents.Text(typed);
        Tick();
        Tick();
        mEvents.Key(scancode, key, false);
        Tick();
    }
}

void HeadlessPlayer::Focus(bool gained)
{
    mEvents.Window(gained ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST);
    Tick();
}

bool HeadlessPlayer::CloseWindow()
{
    mEvents.Window(SDL_WINDOWEVENT_CLOSE);
    return WaitFor([this] { return mGame.GetWindow()->IsFinishing(); }, 5.0f);
}

// ---------------------------------------------------------------------------------------------
// The mouse

bool HeadlessPlayer::Drag(GameField& field, const std::vector<match3::CellCoord>& path)
{
    BrannicBoard& board = *field.GetBoard();
    const auto at = [&](const match3::CellCoord& cell)
    {
        const math::Vector3 point =
            field.GetRightPanels().GetPosition() + board.GetBoardLayer().GetPosition() + board.GetCellCentre(cell);
        return math::Vector2(point.x, point.y);
    };
    MoveTo(at(path.front()));
    Press(at(path.front()), true);
    for (std::size_t i = 1; i < path.size(); ++i)
        MoveTo(at(path[i]));
    Press(at(path.back()), false);
    return board.IsExecuting();
}

void HeadlessPlayer::Click(const math::Vector2& point)
{
    MoveTo(point);
    Press(point, true);
    Press(point, false);
}

void HeadlessPlayer::MoveTo(const math::Vector2& point)
{
    const math::Vector2 window = ToWindow(point);
    mEvents.Motion(static_cast<int>(std::lround(window.x)), static_cast<int>(std::lround(window.y)));
    Tick();
}

void HeadlessPlayer::Press(const math::Vector2& point, bool down)
{
    const math::Vector2 window = ToWindow(point);
    mEvents.Button(SDL_BUTTON_LEFT, down, static_cast<int>(std::lround(window.x)),
                   static_cast<int>(std::lround(window.y)));
    Tick();
}

math::Vector2 HeadlessPlayer::ToWindow(const math::Vector2& point) const
{
    const framework::ScreenMapping& mapping = mGame.GetScreenMapping();
    return math::Vector2(point.x / mapping.inputScaleX - mapping.inputOffsetX,
                         point.y / mapping.inputScaleY - mapping.inputOffsetY);
}

void HeadlessPlayer::Notice(const std::string& moment)
{
    if (std::find(mNoticed.begin(), mNoticed.end(), moment) != mNoticed.end())
        return;
    mNoticed.push_back(moment);
    if (mCamera)
        mCamera(moment);
}

} // namespace test
