#pragma once

#include "Core/File/ImageContainer.h"
#include "Core/Resource/ResourcePtr.h"
#include "Game/Match3/Effects/ParticlesController.h"
#include "Game/Match3/Panels/TimeLineListener.h"
#include "Game/Match3/SlotMachine/ShuffleListener.h"
#include "Tests/Game/Match3/Config/ConfigFixture.h"
#include "Tests/Support/RecordingRender.h"

#include <memory>
#include <vector>

namespace render
{
class Render;
}

namespace test
{

/// The game field as the panels see it: it records the slot machine's reports and the time
/// line's time-outs and owns the overlay effects the time line's marker plays on.
class PanelField : public ShuffleListener, public TimeLineListener
{
public:
    /// Records the kinds.
    void OnShuffle(const std::vector<int>& kinds) override { shuffles.push_back(kinds); }
    /// Counts the time-out.
    void OnTimeOut() override { ++timeOuts; }
    /// overlay.
    ParticlesController* GetOverlayEffects() override { return &overlay; }

    std::vector<std::vector<int>> shuffles; ///< every report, in order
    int timeOuts = 0;                       ///< OnTimeOut calls
    ParticlesController overlay;            ///< above everything
};

/// A test of the panels: the configuration and progress of ConfigFixture (jars of capacity 10),
/// the panels' layouts, effects and fonts written by WritePanelData and loaded with a render
/// (a recording one unless UseRender gives another), and both random sequences at their start.
class PanelFixture : public ConfigFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    /// Loads the effects and fonts with render instead of the recording one.
    void UseRender(render::Render* render);
    /// The layout at path ("data/gui/interface", "data/gui/quest_icons").
    static std::unique_ptr<file::ImageContainer> Open(const wchar_t* path);

    RecordingRender mRecording;
    PanelField mField;
    /// Set before SetUp: the particle library is not loaded, so no effect exists.
    bool mWithoutEffects = false;

private:
    /// Loads the particle library and the two fonts with render.
    void LoadAssets(render::Render* render);
    /// Lets go of the fonts and the particle atlases.
    void ReleaseAssets();

    std::vector<resource::ResourcePtr> mFonts;
};

} // namespace test
