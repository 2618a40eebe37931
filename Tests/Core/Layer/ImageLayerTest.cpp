#include "Core/Layer/ImageLayer.h"
#include "Core/Layer/HitTestListener.h"
#include "Core/Layer/OnMouseDown.h"
#include "Core/Layer/RectHitLayer.h"
#include "Core/Render/Image.h"
#include "Tests/Support/RecordingRender.h"
#include "Tests/Support/RecordingTexture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{

/// A picture that counts its deletions.
class CountedImage : public render::Image
{
public:
    ~CountedImage() override { ++deleted; }
    static inline int deleted = 0;
};

TEST(ImageLayerTest, OwnedPicturesAreDeletedWhenReplacedOrWithTheLayer)
{
    struct Case
    {
        const char* name;
        std::function<void(layer::ImageLayer&, render::Image* a, render::Image* b)> steps;
        int deletedBySteps;
        int deletedWithLayer;
    };
    const Case cases[] = {
        {"owned, replaced", [](auto& l, auto* a, auto* b) { l.SetImage(a, true), l.SetImage(b, true); }, 1, 1},
        {"borrowed, replaced", [](auto& l, auto* a, auto* b) { l.SetImage(a, false), l.SetImage(b, false); }, 0, 0},
        {"owned, replaced by a borrowed one",
         [](auto& l, auto* a, auto* b) { l.SetImage(a, true), l.SetImage(b, false); }, 1, 0},
        {"owned, set again", [](auto& l, auto* a, auto*) { l.SetImage(a, true), l.SetImage(a, true); }, 0, 1},
        {"owned, removed", [](auto& l, auto* a, auto*) { l.SetImage(a, true), l.SetImage(nullptr, true); }, 1, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CountedImage::deleted = 0;
        auto* a = new CountedImage;
        auto* b = new CountedImage;
        auto layer = std::make_unique<layer::ImageLayer>();
        c.steps(*layer, a, b);
        EXPECT_EQ(CountedImage::deleted, c.deletedBySteps);
        layer.reset();
        EXPECT_EQ(CountedImage::deleted, c.deletedBySteps + c.deletedWithLayer);
        // What the layer did not delete belongs to the test.
        const int left = 2 - CountedImage::deleted;
        if (left == 2)
            delete a;
        if (left >= 1)
            delete b;
    }
}

/// Takes every press and counts it.
class Counter : public layer::HitTestListener
{
public:
    OBResultEnum OnMouseDown(const math::Vector3& /*point*/, int /*button*/) override
    {
        ++presses;
        return OB_OK;
    }
    int presses = 0;
};

TEST(ImageLayerTest, APictureIsHitWhereItsMaskIsSetAndItsBoxFollowsThePicture)
{
    // A 4 × 2 picture whose left half is opaque, over a catch-all rectangle.
    test::RecordingRender render;
    auto texture = std::make_unique<test::RecordingTexture>(&render, "half", 4, 2);
    texture->mask.Resize(8, false);
    for (unsigned bit : {0u, 1u, 4u, 5u})
        texture->mask.Set(true, bit);
    render::Image half(std::move(texture));
    render::Image wide(std::make_unique<test::RecordingTexture>(&render, "wide", 8, 2)); // no mask: never hit

    layer::Layer root;
    layer::RectHitLayer below;
    below.SetRect(0, 0, 100, 100);
    layer::ImageLayer picture;
    picture.SetImage(&half, false);
    Counter belowPresses, picturePresses;
    below.SetHitTestListener(&belowPresses);
    picture.SetHitTestListener(&picturePresses);
    root.AddChild(&below);
    root.AddChild(&picture);

    const auto press = [&](float x, float y)
    {
        bool handled = false;
        EXPECT_EQ(root.DispatchMouseDown({x, y, 0}, layer::OnMouseDown{1}, handled), OB_OK);
        EXPECT_TRUE(handled);
    };
    press(1.2f, 0.5f); // opaque
    EXPECT_EQ(picturePresses.presses, 1);
    press(2.6f, 0.5f); // transparent: pixel 3 of the row (x + 0.5 truncated)
    EXPECT_EQ(belowPresses.presses, 1);
    press(6.0f, 1.0f); // beyond the picture
    EXPECT_EQ(belowPresses.presses, 2);

    picture.SetImage(&wide, false); // wider, and without a mask
    press(6.0f, 1.0f);
    EXPECT_EQ(belowPresses.presses, 3);
    EXPECT_EQ(picture.GetContentBox().max.x, 8.0f);
    EXPECT_EQ(picturePresses.presses, 1);
}

} // namespace
