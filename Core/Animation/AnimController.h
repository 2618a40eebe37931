#pragma once

#include "Core/Base/Result.h"

#include <memory>
#include <vector>

namespace animation
{

class Anim;
class TimeController;

/// Applies a list of anims, which it owns, at the time of one time controller.
class AnimController
{
public:
    /// A controller of no anims, reading time (not owned).
    explicit AnimController(TimeController* time);
    /// Deletes the anims.
    virtual ~AnimController();
    AnimController(const AnimController&) = delete;
    AnimController& operator=(const AnimController&) = delete;

    /// Appends anim.
    void Add(std::unique_ptr<Anim> anim);
    /// Applies every anim at the controller's time, in list order; the first failure is returned.
    virtual OBResultEnum Apply();
    /// Deletes every anim and empties the list.
    void DeleteAnims();

private:
    std::vector<std::unique_ptr<Anim>> mAnims;
    TimeController* mTime;
};

} // namespace animation
