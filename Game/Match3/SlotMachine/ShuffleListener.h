#pragma once

#include <vector>

/// Told of each slot-machine spin's results, once a spin: the result kind of every reel in reel
/// order (0 time, 1 luck, 2 score, 3 crystals).
class ShuffleListener
{
public:
    /// A spin ended with kinds.
    virtual void OnShuffle(const std::vector<int>& kinds) = 0;

protected:
    /// Not deleted through this interface.
    ~ShuffleListener() = default;
};
