#pragma once

#include "Core/Widget/FrameManager.h"

#include <vector>

namespace test
{

/// The top-most frame of kind Shown on the frame manager's stack, or null.
template <typename Shown>
Shown* FindShown(const widget::FrameManager& frames)
{
    const std::vector<widget::FrameEntry>& stack = frames.GetStack();
    for (auto entry = stack.rbegin(); entry != stack.rend(); ++entry)
    {
        if (auto* found = dynamic_cast<Shown*>(entry->frame))
            return found;
    }
    return nullptr;
}

} // namespace test
