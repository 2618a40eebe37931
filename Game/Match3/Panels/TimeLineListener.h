#pragma once

class ParticlesController;

/// The level as its time line sees it: told once when the time runs out, and the owner of the
/// effects the bar's marker plays on.
class TimeLineListener
{
public:
    /// Listeners are deleted by their owners.
    virtual ~TimeLineListener() = default;

    /// The seconds of a time level have run out.
    virtual void OnTimeOut() = 0;
    /// The particle effects drawn above everything of the field; may be null.
    virtual ParticlesController* GetOverlayEffects() = 0;
};
