#pragma once

#include <cstdint>

namespace widget
{

/// A compact class identifier for widget classes with an is-kind-of test. The root (the id of
/// Widget) is all zero; the n-th class derived from a class gets the ordinal n (up to 255),
/// placed in the byte of its depth above the parent's id: the first class below the root is 1,
/// the first one below 2 is 0x102. Classes deeper than four levels below the root get id 0.
class TypeId
{
public:
    /// The root id: all zero.
    TypeId() = default;

    /// The id of the next class derived from parent; counts the derivation in parent.
    explicit TypeId(TypeId& parent);

    /// True when this id is other's or derives from it.
    bool IsKindOf(const TypeId& other) const;

    /// The identifier bytes, one ordinal per level, the first level lowest.
    std::uint32_t GetId() const { return mId; }
    /// Levels below the root (0 for the root).
    std::uint8_t GetDepth() const { return mDepth; }

private:
    std::uint32_t mId = 0;
    std::uint8_t mDepth = 0;
    std::uint8_t mChildCounter = 0;
};

} // namespace widget
