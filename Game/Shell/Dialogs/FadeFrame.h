#pragma once

#include "Core/Math/Color.h"
#include "Core/Widget/Frame.h"
#include "Core/Widget/WidgetMediator.h"

namespace widget
{
class FrameManager;
}

/// The dim behind the navigator's dialogs: a frame over the whole screen, drawn as a dark blue
/// veil of at most half opacity, that fades in while it is on and out while it is off, each way
/// in 0.8 s. Off and fully faded out, it removes and deletes itself. A hit on it ends the frame
/// manager's walk: while the dim fades out after the last dialog, clicks stop at it and do not
/// reach the screen below. It tells the navigator when it goes.
class FadeFrame : public widget::Frame, public widget::WidgetMediator
{
public:
    /// Seconds of a full fade in or out.
    static constexpr float kFadeTime = 0.8f;
    /// The veil's opacity when fully faded in.
    static constexpr float kMaxAlpha = 0.5f;

    /// A frame listening to itself, off and transparent.
    FadeFrame();
    /// Tells the navigator that the dim is gone.
    ~FadeFrame() override;

    /// Fades in (on) or out (off) from wherever the fade is.
    void SetOn(bool on) { mOn = on; }
    /// A step of the fade; off and at 0, the frame asks to be removed and deleted, once.
    OBResultEnum OnUpdate(float dt) override;
    /// Draws the veil over the frame's hit rectangle before the frame's layers.
    OBResultEnum OnPreDraw(render::Graphics* graphics, layer::Layer* layer) override;

    /// The veil's dark blue at alpha.
    static math::Color VeilColour(float alpha);

    /// True while fading in or in.
    bool IsOn() const { return mOn; }
    /// How far the fade is: 0 transparent, 1 fully dimmed.
    float GetProgress() const { return mProgress; }
    /// The veil's opacity: half of the eased progress.
    float GetAlpha() const;
    /// True once the frame has asked to be removed: it goes at the frame manager's next update.
    bool IsLeaving() const { return mLeaving; }

protected:
    /// The fade is off and at 0 in manager: removes and deletes the frame (deferred). Called once
    /// until Rearm.
    virtual OBResultEnum OnFadedOut(widget::FrameManager& manager);
    /// Lets the fade end again, for a frame that is shown anew after it left.
    void Rearm() { mLeaving = false; }

private:
    bool mOn = false;
    float mProgress = 0.0f;
    bool mLeaving = false;
};
