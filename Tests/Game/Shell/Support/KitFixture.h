#pragma once

#include "Core/File/ImageContainer.h"
#include "Core/Widget/ButtonListener.h"
#include "Core/Widget/Frame.h"
#include "Core/Widget/FrameManager.h"
#include "Tests/Support/DiskFixture.h"
#include "Tests/Support/RecordingRender.h"

#include <memory>
#include <string>
#include <vector>

namespace widget
{
class Widget;
}

namespace test
{

/// Counts the clicks it hears.
class ClickCounter : public widget::ButtonListener
{
public:
    /// One click more.
    OBResultEnum OnClick(widget::Button* /*button*/) override
    {
        ++clicks;
        return OB_OK;
    }

    int clicks = 0; ///< the clicks heard
};

/// A test of the game's widget kit: the layout "data/gui/kit" (flat pictures, listed in
/// KitFixture.cpp with their places) and the effect "scroll" written and loaded with a recording
/// render, a frame over the whole screen shown by a frame manager, the game's button rates (7
/// and 10), and the sounds the kit plays noted in mSounds.
class KitFixture : public DiskFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    /// The layout "data/gui/kit".
    file::ImageContainer* Layout() const { return mLayout.get(); }
    /// Attaches widget (not owned) under the frame; the test fails when it cannot.
    void Attach(widget::Widget* widget);
    /// Sends "event x y" ("move", "drag", "down", "up") through the frame manager; the test
    /// fails when the manager reports an error.
    void Mouse(const std::string& line);
    /// frames ticks of dt seconds of the frame manager's task tree (dialog effects, then frames).
    void Step(float dt, int frames = 1);
    /// seconds (rounded to hundredths) of frames of 1/100 s.
    void Wait(float seconds);
    /// The sounds played since the last call, in order.
    std::vector<std::wstring> TakeSounds();

    /// Set before SetUp: the particle library is not loaded, so no effect exists.
    bool mWithoutEffects = false;

    RecordingRender mRender;
    widget::FrameManager mManager;
    widget::Frame mFrame;

private:
    std::unique_ptr<file::ImageContainer> mLayout;
    std::vector<std::wstring> mSounds;
};

} // namespace test
