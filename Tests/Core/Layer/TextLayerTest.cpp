#include "Core/Layer/TextLayer.h"
#include "Core/Layer/HitTestListener.h"
#include "Core/Layer/OnMouseDown.h"
#include "Core/Render/Font.h"
#include "Tests/Support/PlainFontFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace
{

using layer::TextLayer;

/// Text layers in the font "plain" (see PlainFontFixture).
class TextLayerTest : public test::PlainFontFixture
{
protected:
    /// The width and height the font gives text with layout.
    void Size(const std::wstring& text, const render::TextLayout& layout, float& width, float& height)
    {
        auto measure = mPlain.GetAs<render::Font>()->MeasureText(text);
        measure->SetLayout(layout);
        measure->SetSizeOut(&width, &height);
    }
};

TEST_F(TextLayerTest, TheContentBoxIsTheAlignedTextWithTheLayersFitWidth)
{
    struct Case
    {
        const char* name;
        int horizontal, vertical;
        bool fitWidth;
    };
    const Case cases[] = {
        {"left, top", render::ALIGN_LEFT, render::ALIGN_TOP, true},
        {"centred", render::ALIGN_HCENTER, render::ALIGN_VCENTER, true},
        {"right, bottom", render::ALIGN_RIGHT, render::ALIGN_BOTTOM, true},
        {"the wrap width when not fitting", render::ALIGN_LEFT, render::ALIGN_TOP, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        render::TextLayout layout;
        layout.maxWidth = 50.0f;
        layout.fitWidth = !c.fitWidth; // the layer's flag wins
        render::TextLayout effective = layout;
        effective.fitWidth = c.fitWidth;
        float width = 0.0f, height = 0.0f;
        Size(L"aaa", effective, width, height);
        ASSERT_GT(height, 0.0f);
        EXPECT_EQ(width == 50.0f, !c.fitWidth);

        TextLayer text(mPlain, L"aaa");
        text.SetLayout(layout);
        text.SetAlign(c.horizontal, c.vertical);
        text.SetFitWidth(c.fitWidth);
        text.UpdateBounds();
        const float left = c.horizontal == render::ALIGN_LEFT    ? 0.0f
                           : c.horizontal == render::ALIGN_RIGHT ? -width
                                                                 : std::floor(-width * 0.5f);
        const float top = c.vertical == render::ALIGN_TOP      ? 0.0f
                          : c.vertical == render::ALIGN_BOTTOM ? -height
                                                               : -std::floor(height * 0.5f);
        EXPECT_FLOAT_EQ(text.GetContentBox().min.x, left);
        EXPECT_FLOAT_EQ(text.GetContentBox().min.y, top);
        EXPECT_FLOAT_EQ(text.GetContentBox().max.x, left + width);
        EXPECT_FLOAT_EQ(text.GetContentBox().max.y, top + height);
    }
}

TEST_F(TextLayerTest, ChangesOfTextOrFontRemeasure)
{
    TextLayer text(mPlain, L"a");
    text.UpdateBounds();
    const float one = text.GetContentBox().max.x;
    text.SetText(L"aa");
    text.UpdateBounds();
    EXPECT_GT(text.GetContentBox().max.x, one);
    text.SetFont(resource::ResourcePtr());
    text.UpdateBounds();
    EXPECT_GT(text.GetContentBox().min.x, text.GetContentBox().max.x); // empty
}

TEST_F(TextLayerTest, SnappingPutsTheTextsCornerOnAWholePixel)
{
    TextLayer text(mPlain, L"aaa");
    text.SetAlign(render::ALIGN_HCENTER, render::ALIGN_VCENTER);
    text.SetPosition({10.3f, 5.7f, 0.0f});
    text.SnapToPixels();
    text.UpdateBounds();
    const math::Vector3 corner = text.GetPosition() + text.GetContentBox().min;
    EXPECT_FLOAT_EQ(corner.x, std::floor(10.3f + text.GetContentBox().min.x));
    EXPECT_FLOAT_EQ(corner.y, std::floor(5.7f + text.GetContentBox().min.y));

    TextLayer whole(mPlain, L"aaa"); // at (0, 0), left and top: on whole pixels already
    whole.SnapToPixels();
    EXPECT_FALSE(whole.IsTransformActive());

    TextLayer fontless(resource::ResourcePtr(), L"aaa");
    fontless.SetPosition({0.5f, 0.5f, 0.0f});
    fontless.SnapToPixels();
    EXPECT_EQ(fontless.GetPosition().x, 0.5f);
}

TEST_F(TextLayerTest, ATextIsHitInItsBoxAndAnEmptyOneNever)
{
    layer::HitTestListener listener;
    layer::Layer root;
    TextLayer text(mPlain, L"aaa");
    text.SetHitTestListener(&listener);
    root.AddChild(&text);
    bool handled = false;
    ASSERT_EQ(root.DispatchMouseDown({5, 5, 0}, layer::OnMouseDown{1}, handled), OB_OK);
    EXPECT_TRUE(handled);

    text.SetText(L"");
    handled = true;
    ASSERT_EQ(root.DispatchMouseDown({5, 5, 0}, layer::OnMouseDown{1}, handled), OB_OK);
    EXPECT_FALSE(handled);
}

} // namespace
