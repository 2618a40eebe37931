#include "Core/Layer/RectHitLayer.h"
#include "Core/Base/Rect.h"
#include "Core/Layer/HitTestListener.h"
#include "Core/Layer/OnMouseDown.h"
#include "Core/Layer/ViewportLayer.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

/// Presses at (x, y) on root; true when a listener consumed it.
bool Pressed(layer::Layer& root, float x, float y)
{
    bool handled = false;
    EXPECT_EQ(root.DispatchMouseDown({x, y, 0}, layer::OnMouseDown{1}, handled), OB_OK);
    return handled;
}

TEST(RectHitLayerTest, EveryPointOfTheRectangleHitsAndAnEmptyOneNever)
{
    layer::HitTestListener listener; // consumes
    layer::Layer root;
    layer::RectHitLayer rect;
    rect.SetHitTestListener(&listener);
    root.AddChild(&rect);
    rect.SetRect(10, 20, 30, 40);
    EXPECT_TRUE(Pressed(root, 10, 20));
    EXPECT_TRUE(Pressed(root, 39.9f, 59.9f));
    EXPECT_FALSE(Pressed(root, 40, 30));
    EXPECT_FALSE(Pressed(root, 9.9f, 30));

    rect.SetRect(10, 20, 0, 40); // width 0: the half-open range is empty
    EXPECT_FALSE(Pressed(root, 10, 30));
}

TEST(RectHitLayerTest, AViewportJoinsItsParentWithItsRectangle)
{
    layer::HitTestListener listener;
    layer::Layer root;
    auto viewport = std::make_unique<layer::ViewportLayer>(&root, base::Rect(5, 5, 10, 10));
    ASSERT_EQ(root.GetChildren().size(), 1u);
    EXPECT_EQ(root.GetChildren()[0], viewport.get());
    viewport->SetHitTestListener(&listener);
    EXPECT_TRUE(Pressed(root, 14, 14));
    EXPECT_FALSE(Pressed(root, 15, 14));

    layer::ViewportLayer detached(nullptr, base::Rect(0, 0, 1, 1));
    EXPECT_EQ(detached.GetParent(), nullptr);
}

} // namespace
