#pragma once

#include "Core/Resource/ResourcePtr.h"
#include "Core/Widget/DialogEffects.h"

#include <memory>

namespace layer
{
class LayerAnim;
}

namespace widget
{

class DialogAnimEffectsData;

/// Dialog effects that play one scene to show the dialog and another to hide it, each scene's
/// one object driving the dialog's own layer (position, rotation, scale, alpha) from the scene's
/// start time to its end time, as the frame time goes by.
class DialogAnimEffects : public DialogEffects
{
public:
    /// Where the effects stand.
    enum State
    {
        STATE_IDLE = 0,    ///< nothing played yet
        STATE_SHOWING = 1, ///< the show scene plays
        STATE_SHOWN = 2,   ///< the show scene ended; the dialog is shown
        STATE_HIDING = 3,  ///< the hide scene plays
        STATE_HIDDEN = 4,  ///< the hide scene ended; the dialog was closed
    };

    /// Effects without scenes, idle.
    DialogAnimEffects();
    /// Deletes the running scene's layer animation.
    ~DialogAnimEffects() override;

    /// Sets the dialog and takes the two scenes of data: shared from data when it preloaded
    /// them, otherwise fetched and loaded now. OB_FAIL (logged) unless both scenes are loaded
    /// and hold exactly one object each.
    virtual OBResultEnum Init(Dialog* dialog, const DialogAnimEffectsData& data);

    /// Starts the show scene on the dialog's layer (applied at its start time at once).
    OBResultEnum Show() override;
    /// Starts the hide scene; while the show scene still plays, the hide scene is only asked
    /// for and starts when the show scene ends.
    OBResultEnum Hide() override;
    /// Plays the running scene on by dt; at its end the dialog is told: the show scene's end
    /// calls the dialog's OnShown (and starts a hide asked for meanwhile), the hide scene's end
    /// closes the dialog and finishes the task.
    int Update(float dt) override;

    /// Where the effects stand.
    State GetState() const { return mState; }
    /// The scene time of the running scene.
    float GetTime() const { return mTime; }

private:
    /// Plays scene on the dialog's layer from its start time and enters state.
    OBResultEnum Start(const resource::ResourcePtr& scene, State state);
    /// The running scene ended: tells the dialog and moves on.
    OBResultEnum End();

    resource::ResourcePtr mShowScene;
    resource::ResourcePtr mHideScene;
    State mState = STATE_IDLE;
    std::unique_ptr<layer::LayerAnim> mAnim;
    float mTime = 0.0f;
    float mEndTime = 0.0f;
    bool mHideRequested = false;
};

} // namespace widget
