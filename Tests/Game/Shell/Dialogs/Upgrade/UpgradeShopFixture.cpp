#include "Tests/Game/Shell/Dialogs/Upgrade/UpgradeShopFixture.h"

#include "Core/Layer/ViewportLayer.h"
#include "Game/Shell/Dialogs/DialogNavigator.h"
#include "Game/Shell/Dialogs/Upgrade/UpgradeDialog.h"
#include "Game/Shell/Dialogs/Upgrade/UpgradeIcon.h"
#include "Game/Shell/Dialogs/Upgrade/UpgradeWidget.h"

#include <gtest/gtest.h>

namespace test
{

UpgradeDialog* UpgradeShopFixture::Open(const std::function<OBResultEnum()>& open)
{
    EXPECT_EQ(open(), OB_OK);
    Frame(0.0f);
    mShop = FindShown<UpgradeDialog>();
    EXPECT_NE(mShop, nullptr) << "the shop opens";
    Frame(0.0f);
    return mShop;
}

UpgradeDialog* UpgradeShopFixture::Open()
{
    return Open([&] { return mNavigator->ShowUpgrades(nullptr); });
}

void UpgradeShopFixture::Drag(int dx, bool release)
{
    const layer::ViewportLayer& strip = *Carousel().GetViewport();
    const std::string y = std::to_string(static_cast<int>(strip.GetPosition().y + strip.GetRectHeight() / 2.0f));
    const std::string press = std::to_string(UpgradeIcon::kMiddle) + " " + y;
    const std::string to = std::to_string(UpgradeIcon::kMiddle + dx) + " " + y;
    Mouse("move " + press);
    Mouse("down " + press);
    Mouse("drag " + to);
    Frame(0.0f);
    if (release)
        Mouse("up " + to);
}

void UpgradeShopFixture::ShowKind(int kind)
{
    const int place = UpgradeIcon::kMiddle - kind * Carousel().GetSpacing();
    Drag(place - Carousel().GetScroll(), true);
    Wait(UpgradeWidget::kSnapSeconds + 0.05f);
    EXPECT_EQ(Carousel().GetScroll(), place);
}

UpgradeWidget& UpgradeShopFixture::Carousel() const
{
    return *mShop->GetCarousel();
}

} // namespace test
