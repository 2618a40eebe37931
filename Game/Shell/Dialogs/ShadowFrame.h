#pragma once

#include "Game/Shell/Dialogs/FadeFrame.h"

namespace layer
{
class TextLayer;
}

/// The pause veil, shown while the game is paused because its window lost the focus: the dim's
/// veil over the whole screen with the words "Pause" and, below them, "PauseHint". Its owner (a
/// screen) shows it once per pause and switches it on; it fades in, a click (press and release
/// on it) fades it out, and faded out it leaves the frame manager, stays with its owner and
/// clears the published profile's pause, so the owner goes on.
class ShadowFrame : public FadeFrame
{
public:
    /// Pixels between the title's centre and the hint's.
    static constexpr float kHintOffset = 50.0f;

    /// A veil over the application's screen with its two texts, off and transparent.
    ShadowFrame();
    /// Deletes the texts.
    ~ShadowFrame() override;
    ShadowFrame(const ShadowFrame&) = delete;
    ShadowFrame& operator=(const ShadowFrame&) = delete;

    /// The fade's step; the texts are as opaque as the fade is far.
    OBResultEnum OnUpdate(float dt) override;
    /// Shown anew: it may fade out again.
    OBResultEnum OnShow() override;
    /// A press on the veil.
    OBResultEnum OnWidgetMouseDown(const math::Vector3& point, int button) override;
    /// The release of a press on the veil switches it off.
    OBResultEnum OnWidgetMouseUp(const math::Vector3& point, int button) override;

    /// The title, "Pause".
    layer::TextLayer* GetTitle() const { return mTitle; }
    /// The hint below it.
    layer::TextLayer* GetHint() const { return mHint; }

protected:
    /// Leaves the frame manager without being deleted and clears the profile's pause.
    OBResultEnum OnFadedOut(widget::FrameManager& manager) override;

private:
    layer::TextLayer* mTitle = nullptr;
    layer::TextLayer* mHint = nullptr;
    bool mPressed = false;
};
