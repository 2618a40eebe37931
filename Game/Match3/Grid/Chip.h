#pragma once

#include "Core/Math/Vector3.h"
#include "Game/Match3/Grid/CellCoord.h"

namespace match3
{

/// What the grid logic knows of a chip: its kind, compared by the groups and the path, and the
/// hooks the path calls as the chip joins and leaves it. Kind 1 is the wildcard (a bonus chip,
/// or a chip not given a colour yet), compatible with every kind; a chip of colour c has kind
/// c + 2.
class Chip
{
public:
    /// The wildcard kind.
    static constexpr int kWildcardKind = 1;
    /// The kind of colour c is c + kColourKindOffset.
    static constexpr int kColourKindOffset = 2;

    /// A chip of kind.
    explicit Chip(int kind) : mKind(kind) {}
    /// Chips are deleted by the board that made them.
    virtual ~Chip() = default;
    Chip(const Chip&) = delete;
    Chip& operator=(const Chip&) = delete;

    /// The chip joined the path (or left it through a toggle): flips its selection.
    virtual void ToggleSelected() = 0;
    /// The chip left the path.
    virtual void ClearSelected() = 0;
    /// The path reached three chips and this chip, standing in cell, is one of them.
    virtual void ShowBonusArea(const CellCoord& cell) = 0;
    /// The path fell below three chips or left this chip.
    virtual void HideBonusArea() = 0;
    /// The chip's current position in board-layer space.
    virtual math::Vector3 GetPosition() const = 0;

    /// The kind.
    int GetKind() const { return mKind; }
    /// True for the wildcard kind.
    bool IsWildcard() const { return mKind == kWildcardKind; }
    /// True when kinds a and b are equal or either is the wildcard kind.
    static bool AreCompatible(int a, int b) { return a == b || a == kWildcardKind || b == kWildcardKind; }

protected:
    /// Changes the kind (a colour given or taken away).
    void SetKind(int kind) { mKind = kind; }

private:
    int mKind;
};

} // namespace match3
