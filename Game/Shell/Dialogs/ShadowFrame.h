#pragma once

#include "Game/Shell/Dialogs/FadeFrame.h"

#include <memory>

namespace layer
{
class TextLayer;
}

class PauseShadow;

/// The pause veil, shown while the game is paused because its window lost the focus: a shade
/// (PauseShadow) in the dim's colour over the whole screen with the words "Pause" and, below
/// them, "PauseHint". It fades in, a click (press and release on the shade) fades it out, and
/// faded out it leaves the frame manager, stays with its owner and clears the published
/// profile's pause, so the owner goes on.
///
/// An owner (a screen: the game screen, the main menu) makes one veil, keeps it and calls
/// HoldsOwner at the start of each of its updates, skipping the update while it returns true.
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

    /// The owner's side of a pause. While the published profile is paused the veil is shown
    /// modally in frames and switched on, once a pause, and true is returned: the owner stands
    /// still. Without frames (the owner is not shown) the owner stands still and nothing is
    /// shown. A veil that cannot be shown ends the pause (logged) rather than freeze the owner.
    /// Once the pause has ended false is returned and the next pause shows the veil again.
    bool HoldsOwner(widget::FrameManager* frames);
    /// True while the veil has been shown for the current pause.
    bool IsShownForPause() const { return mShownForPause; }

    /// The fade's step; the shade is as deep as the dim, the texts as opaque as the fade is far.
    OBResultEnum OnUpdate(float dt) override;
    /// Draws nothing itself: the shade draws the veil.
    OBResultEnum OnPreDraw(render::Graphics* graphics, layer::Layer* layer) override;
    /// Shown anew: it may fade out again.
    OBResultEnum OnShow() override;
    /// A press on the veil.
    OBResultEnum OnWidgetMouseDown(const math::Vector3& point, int button) override;
    /// The release of a press on the veil switches it off.
    OBResultEnum OnWidgetMouseUp(const math::Vector3& point, int button) override;

    /// The shade under the texts.
    PauseShadow* GetShade() const { return mShade.get(); }
    /// The title, "Pause".
    layer::TextLayer* GetTitle() const { return mTitle; }
    /// The hint below it.
    layer::TextLayer* GetHint() const { return mHint; }

protected:
    /// Leaves the frame manager without being deleted and clears the profile's pause.
    OBResultEnum OnFadedOut(widget::FrameManager& manager) override;

private:
    std::unique_ptr<PauseShadow> mShade;
    layer::TextLayer* mTitle = nullptr;
    layer::TextLayer* mHint = nullptr;
    bool mPressed = false;
    bool mShownForPause = false;
};
