#pragma once

#include "Core/Base/Result.h"

namespace animation
{

/// Something that writes an animation's state at a time into its target.
class Anim
{
public:
    /// Nothing to set up.
    Anim() = default;
    /// Nothing to release here.
    virtual ~Anim() = default;
    Anim(const Anim&) = delete;
    Anim& operator=(const Anim&) = delete;

    /// Writes the state at time (seconds) into the target.
    virtual OBResultEnum Apply(float time) = 0;
};

} // namespace animation
