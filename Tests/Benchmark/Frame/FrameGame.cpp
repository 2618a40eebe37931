#include "Tests/Benchmark/Frame/FrameGame.h"

#include "Game/Match3/Field/GameField.h"
#include "Game/Match3/Field/GameScreen.h"

#include <unistd.h>

#include <algorithm>
#include <string>

namespace bench
{

int FrameGame::LoadSettings()
{
    const int result = Game::LoadSettings();
    SetCaption(L"Tamberlit frame benchmark " + std::to_wstring(::getpid()));
    return result;
}

int FrameGame::DoFrame(float dt)
{
    const int before = FieldState();
    FrameClock::Start();
    const int result = Game::DoFrame(dt);
    const FrameParts parts = FrameClock::Stop();
    if (mFrames != nullptr)
        mFrames->Add(parts, KindOf(before, FieldState()));
    return result;
}

int FrameGame::StartLevel(int level)
{
    const double start = ThreadMilliseconds();
    const int result = Game::StartLevel(level);
    mLevelLoad = ThreadMilliseconds() - start;
    return result;
}

int FrameGame::FieldState()
{
    auto* screen = dynamic_cast<GameScreen*>(GetBoard());
    GameField* field = screen != nullptr ? screen->GetField() : nullptr;
    return field != nullptr ? field->GetState() : -1;
}

FrameKind FrameGame::KindOf(int before, int after)
{
    const auto kindOf = [](int state)
    {
        switch (state)
        {
        case GameField::STATE_SUMMARY:
            return FrameKind::Summary;
        case GameField::STATE_METEORS:
        case GameField::STATE_SWEEP:
            return FrameKind::Sweep;
        case GameField::STATE_START_TEXT:
            return FrameKind::StartText;
        case GameField::STATE_LIMIT_MESSAGE:
        case GameField::STATE_QUESTS_DONE:
        case GameField::STATE_SHUFFLE_MESSAGE:
            return FrameKind::Message;
        case GameField::STATE_BUILT:
        case GameField::STATE_PANELS_IN:
        case GameField::STATE_DROP_IN:
        case GameField::STATE_PANELS_OUT:
        case GameField::STATE_RESTART_OUT:
        case GameField::STATE_RESTART_DUE:
            return FrameKind::Panels;
        default:
            return FrameKind::Play;
        }
    };
    // A frame that leaves or enters a state belongs to the more telling of the two (the frame
    // that opens the summary is the summary's).
    return std::max(kindOf(before), kindOf(after));
}

} // namespace bench
