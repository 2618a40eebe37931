#pragma once

namespace layer
{

/// The hit-test message of a turn of the mouse wheel.
struct OnMouseWheel
{
    /// The listener's bubble flag that asks for the bubbled form of this message.
    static constexpr unsigned kBubbleBit = 0x20;

    unsigned short value = 0; ///< the wheel value as the input reported it
};

} // namespace layer
