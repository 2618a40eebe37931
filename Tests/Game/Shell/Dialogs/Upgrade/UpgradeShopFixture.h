#pragma once

#include "Tests/Game/Shell/Support/ProgressFixture.h"

#include <functional>
#include <string>

class UpgradeDialog;
class UpgradeWidget;

namespace test
{

/// The upgrade shop of the generated layout "data/gui/upgrade", opened by the navigator over the
/// player's published progress, and the mouse that drags its carousel.
class UpgradeShopFixture : public ProgressFixture
{
protected:
    /// Opens the shop through open (a navigator factory), lets it show and lays it out once;
    /// null, with a test failure, when it does not open.
    UpgradeDialog* Open(const std::function<OBResultEnum()>& open);
    /// Opens the shop that leaves for the level select (see Open).
    UpgradeDialog* Open();
    /// Presses the middle of the carousel's strip, drags the pointer dx pixels sideways and lays
    /// the carousel out; with release, lets go.
    void Drag(int dx, bool release);
    /// Drags the carousel so that kind stands in the middle and lets its glide end.
    void ShowKind(int kind);
    /// The open shop's carousel.
    UpgradeWidget& Carousel() const;

    UpgradeDialog* mShop = nullptr;
};

} // namespace test
