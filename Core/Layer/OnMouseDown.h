#pragma once

namespace layer
{

/// The hit-test message of a press of a mouse button.
struct OnMouseDown
{
    /// The listener's bubble flag that asks for the bubbled form of this message.
    static constexpr unsigned kBubbleBit = 0x01;

    int button = 0; ///< 1 left, 3 right
};

} // namespace layer
