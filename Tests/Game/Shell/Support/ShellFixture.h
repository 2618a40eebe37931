#pragma once

#include "Core/Resource/ResourcePtr.h"
#include "Core/Widget/FrameManager.h"
#include "Tests/Game/Shell/Support/FindShown.h"
#include "Tests/Support/DiskFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace framework
{
class GameApplication;
}

namespace render
{
class Render;
}

class DialogNavigator;

namespace test
{

/// A test of the game's dialogs: the generated data set's dialog layouts, fonts, particle
/// effects, texts, "data/game.xml" and dialog scenes copied into the test's folder (skipped when the build has no data
/// set), a game application with its display on a recording render, its frame manager holding a board that counts the
/// presses reaching it, the fonts, effects and texts loaded, the dialog effects of DialogScenes ("slide": 1 s in, 0.5 s
/// out) for the dialog names given to UseSlideEffects, and a dialog navigator.
class ShellFixture : public DiskFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    /// Gives the dialogs of names the effects "slide"; the others show and hide at once.
    void UseSlideEffects(const std::vector<std::string>& names);
    /// Gives the dialogs the effects of the data set's "data/game.xml" (0.35 s in, 0.25 s out).
    void UseGameEffects();
    /// Loads the fonts and the effects with render instead of the application's.
    void UseRender(render::Render* render);

    /// The application's frame manager.
    widget::FrameManager& Frames() const;
    /// One frame of dt seconds: the frame manager's task tree (dialog effects, then frames).
    void Frame(float dt);
    /// seconds (rounded to hundredths) of frames of 1/100 s.
    void Wait(float seconds);
    /// Sends "event x y" ("move", "drag", "down", "up") through the frame manager; the test
    /// fails when the manager reports an error.
    void Mouse(const std::string& line);
    /// A click (move, press, release) at the middle of the layout element name of layout path.
    void ClickOn(const std::wstring& layout, const std::wstring& name);
    /// The top-most frame of kind Shown on the frame manager's stack, or null.
    template <typename Shown>
    Shown* FindShown() const
    {
        return test::FindShown<Shown>(Frames());
    }
    /// The number of log statements written since the set-up.
    std::size_t LogLines() const { return mLogLines->size(); }
    /// The log statements, in order.
    const std::vector<std::wstring>& LogTexts() const { return *mLogLines; }

    framework::GameApplication* mApp = nullptr;
    std::unique_ptr<DialogNavigator> mNavigator;
    int mBoardPresses = 0; ///< presses that reached the board beneath everything

private:
    /// Loads the three game fonts and the particle library with render.
    void LoadAssets(render::Render* render);
    /// Lets go of the fonts and the particle atlases.
    void ReleaseAssets();

    std::vector<resource::ResourcePtr> mFonts;
    std::shared_ptr<std::vector<std::wstring>> mLogLines = std::make_shared<std::vector<std::wstring>>();
};

} // namespace test
