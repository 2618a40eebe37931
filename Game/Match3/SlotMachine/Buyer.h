#pragma once

#include "Core/Layer/HitTestListener.h"

#include <functional>

/// The click listener of the fifth slot's "buy" sign: a press and a release on the sign ask for
/// the offer, unless buying is disabled (while the machine spins).
class Buyer : public layer::HitTestListener
{
public:
    /// Asks onClick for the offer.
    explicit Buyer(std::function<void()> onClick) : mOnClick(std::move(onClick)) {}
    /// Remembers the press.
    OBResultEnum OnMouseDown(const math::Vector3& point, int button) override;
    /// A release after a press asks for the offer when enabled.
    OBResultEnum OnMouseUp(const math::Vector3& point, int button) override;

    /// Enables or disables the click.
    void SetEnabled(bool enabled) { mEnabled = enabled; }
    /// True when a click asks for the offer.
    bool IsEnabled() const { return mEnabled; }

private:
    std::function<void()> mOnClick;
    bool mPressed = false;
    bool mEnabled = true;
};
