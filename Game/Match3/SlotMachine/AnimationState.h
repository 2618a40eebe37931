#pragma once

/// One step of a slot-machine animation (a reel's fade and scroll, a result icon's growth or
/// flight), advanced every frame.
class AnimationState
{
public:
    /// States are deleted by their owners.
    virtual ~AnimationState() = default;
    /// Advances the state by dt seconds.
    virtual void Update(float dt) = 0;
};
