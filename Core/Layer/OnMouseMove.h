#pragma once

namespace layer
{

/// The hit-test message of a move of the pointer with no button held.
struct OnMouseMove
{
    /// The listener's bubble flag that asks for the bubbled form of this message.
    static constexpr unsigned kBubbleBit = 0x08;
};

} // namespace layer
