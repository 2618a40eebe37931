#pragma once

#include "Game/Shell/Kit/BrannicButton.h"

/// A game button that fades out and back in (the level-select page arrows). Its phases: shown
/// (enabled, opaque), hiding (disabled at once, fading out), hidden (invisible) and showing
/// (visible at once, fading in, enabled only once fully in). Hide and Show set the target; the
/// update runs the fade from wherever it is, so a reversal half-way has no jump.
class ButtonWithHide : public BrannicButton
{
public:
    /// A button whose full fade takes fadeTime seconds; created hidden when startHidden.
    ButtonWithHide(float fadeTime, bool startHidden);

    /// Starts fading out and disables the button at once; nothing when already hidden or hiding.
    OBResultEnum Hide();
    /// Makes the button visible and starts fading in; it stays disabled until fully in. Nothing
    /// when already shown or showing.
    OBResultEnum Show();
    /// The button's glow and press, then a step of the fade.
    OBResultEnum OnUpdate(float dt) override;

    /// True while hiding or hidden.
    bool IsHidden() const { return mHidden; }
    /// How far the button has faded out: 0 shown, 1 hidden.
    float GetHideAmount() const { return mHideAmount; }

private:
    float mFadeTime;
    bool mHidden;
    float mHideAmount = 0.0f;
};
