#pragma once

#include "Core/Layer/HitTestListener.h"

class SlotBuyUnit;

/// The click listener of the fifth slot's "buy" sign: a press and a release on the sign show the
/// purchase dialog, unless buying is disabled (while the machine spins).
class Buyer : public layer::HitTestListener
{
public:
    /// Shows the offer of unit.
    explicit Buyer(SlotBuyUnit& unit) : mUnit(unit) {}
    /// Remembers the press.
    OBResultEnum OnMouseDown(const math::Vector3& point, int button) override;
    /// A release after a press shows the offer when enabled.
    OBResultEnum OnMouseUp(const math::Vector3& point, int button) override;

    /// Enables or disables the click.
    void SetEnabled(bool enabled) { mEnabled = enabled; }
    /// True when a click shows the offer.
    bool IsEnabled() const { return mEnabled; }

private:
    SlotBuyUnit& mUnit;
    bool mPressed = false;
    bool mEnabled = true;
};
