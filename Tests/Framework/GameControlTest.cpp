#include "Framework/GameControl.h"
#include "Core/Layer/ImageLayer.h"
#include "Tests/Support/ControlLayoutFixture.h"

#include <gtest/gtest.h>

#include <array>

namespace
{

/// A control of three item slots over the layout "data/gui/control".
class ThreeItems : public gui::GameControl
{
public:
    ThreeItems() { SetItemTable(items.data(), items.size()); }

    std::array<layer::ImageLayer*, 3> items{};
};

using GameControlTest = test::ControlLayoutFixture;

TEST_F(GameControlTest, ItemsBoundTheControlWhichCentresOnThemKeepingTheirPlaces)
{
    ThreeItems control;
    ASSERT_EQ(control.Open(kLayout, nullptr, nullptr, nullptr), OB_OK);
    layer::ImageLayer* a = nullptr;
    ASSERT_EQ(control.AddItem(0, L"a", &a), OB_OK);
    ASSERT_EQ(control.AddItem(1, L"b", nullptr), OB_OK);
    ASSERT_EQ(control.AddItem(2, L"", nullptr), OB_OK); // nothing
    EXPECT_EQ(control.items[0], a);
    EXPECT_EQ(control.items[2], nullptr);
    EXPECT_EQ(a->GetParent(), nullptr); // not in the tree yet

    // (10, 10, 20, 20) and (40, 0, 10, 10).
    const base::Rect& bounds = control.GetBounds();
    EXPECT_EQ(bounds.x, 10);
    EXPECT_EQ(bounds.y, 0);
    EXPECT_EQ(bounds.w, 40);
    EXPECT_EQ(bounds.h, 30);

    control.CenterPivot();
    EXPECT_EQ(control.GetPosition(), math::Vector3(30, 15, 0));
    EXPECT_EQ(control.items[0]->GetPosition(), math::Vector3(-20, -5, 0));
    EXPECT_EQ(control.items[1]->GetPosition(), math::Vector3(10, -15, 0));
    EXPECT_EQ(control.GetChildren(), (layer::Layer::Children{control.items[0], control.items[1]}));
}

TEST_F(GameControlTest, AnItemGoesOnlyIntoAFreeSlotOfTheTable)
{
    ThreeItems control;
    ASSERT_EQ(control.Open(kLayout, nullptr, nullptr, nullptr), OB_OK);
    ASSERT_EQ(control.AddItem(0, L"a", nullptr), OB_OK);
    layer::ImageLayer* first = control.items[0];
    layer::ImageLayer* out = nullptr;
    const struct
    {
        std::size_t index;
        const wchar_t* name;
        const wchar_t* logged;
    } cases[] = {
        {3, L"b", L"no item slot 3"},
        {0, L"b", L"slot 0 of a control is taken"},
        {1, L"ghost", L"'ghost' of a control cannot be made"},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(control.AddItem(c.index, c.name, &out), OB_FAIL) << c.index;
        EXPECT_TRUE(LogMentions(c.logged)) << c.index;
    }
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(control.items[0], first);
    EXPECT_EQ(control.items[1], nullptr);
    EXPECT_EQ(control.GetBounds().w, 20); // only "a"
}

TEST_F(GameControlTest, WithoutItemsThereIsNothingToCentreOn)
{
    gui::GameControl control;
    control.SetPosition({7, 8, 0});
    EXPECT_EQ(control.AddItem(0, L"a", nullptr), OB_FAIL); // no table
    control.CenterPivot();
    EXPECT_FALSE(control.HasBounds());
    EXPECT_EQ(control.GetPosition(), math::Vector3(7, 8, 0));
}

} // namespace
