#pragma once

namespace layer
{

/// The hit-test message of a release of a mouse button.
struct OnMouseUp
{
    /// The listener's bubble flag that asks for the bubbled form of this message.
    static constexpr unsigned kBubbleBit = 0x02;

    int button = 0; ///< 1 left, 3 right
};

} // namespace layer
