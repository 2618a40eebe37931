#pragma once

#include "Core/Base/Result.h"
#include "Core/Widget/BaseBoard.h"

#include <memory>
#include <string>

namespace file
{
class ImageContainer;
}

class GameField;
class GameMovie;
class ShadowFrame;

/// The screen of a level, named "Game" (the game plays its music by that name): the chapter's
/// animated background behind the level's game field, built from the interface layouts
/// "data/gui/interface" and "data/gui/quest_icons", which the screen keeps open. Each frame it
/// updates the field, except while the game is paused (the published profile's pause): then the
/// pause veil shows, once a pause, and the field stands still until the veil has gone.
class GameScreen : public widget::BaseBoard
{
public:
    /// The screen of level (0-based); nothing is built before Init.
    explicit GameScreen(int level);
    /// Deletes the background, the field, the pause veil and the layouts, in this order.
    ~GameScreen() override;
    GameScreen(const GameScreen&) = delete;
    GameScreen& operator=(const GameScreen&) = delete;

    /// Opens the layouts, loads the background of the level's chapter and builds the field with
    /// the level started. The first failure is returned (logged); a missing layout fails.
    OBResultEnum Init() override;
    /// "Game".
    std::string GetName() const override { return "Game"; }
    /// The field's frame, or the pause veil while the game is paused.
    OBResultEnum OnUpdate(float dt) override;
    /// Before another board than a level: lets go of the pictures of its image layers, the
    /// background and the summary's pictures held for it. A level that follows shares them
    /// (its chapter's background, the panels), so for one they are kept.
    void ReleasePictures(const widget::BaseBoard& next) override;

    /// The level index the screen was made with.
    int GetLevel() const { return mLevel; }
    /// The layout "data/gui/interface", or null before Init opened it.
    file::ImageContainer* GetInterfaceLayout() const { return mInterface.get(); }
    /// The layout "data/gui/quest_icons", or null before Init opened it.
    file::ImageContainer* GetQuestIcons() const { return mQuestIcons.get(); }
    /// The field, or null before Init made it.
    GameField* GetField() const { return mField.get(); }
    /// The background, or null before Init made it.
    GameMovie* GetMovie() const { return mMovie.get(); }
    /// The pause veil, or null before Init made it.
    ShadowFrame* GetPauseFrame() const { return mPause.get(); }
    /// True while the veil has been shown for the current pause.
    bool IsPauseShown() const;

private:
    /// out := the layout at path; OB_FAIL (logged) when it cannot be opened.
    static OBResultEnum OpenLayout(const std::wstring& path, std::unique_ptr<file::ImageContainer>& out);

    int mLevel;
    std::unique_ptr<GameMovie> mMovie;
    std::unique_ptr<GameField> mField;
    std::unique_ptr<ShadowFrame> mPause;
    std::unique_ptr<file::ImageContainer> mInterface;
    std::unique_ptr<file::ImageContainer> mQuestIcons;
};
