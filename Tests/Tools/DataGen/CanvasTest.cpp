#include "Tools/DataGen/Canvas.h"

#include <gtest/gtest.h>

// The drawing helpers of the generator's canvas on their own.

namespace
{

/// The opacity (0..255) of pixel (x, y).
unsigned Opacity(const datagen::Canvas& canvas, int x, int y)
{
    return canvas.PremultipliedAt(x, y) >> 24;
}

TEST(CanvasTest, ARoundedRectWithANegativeSideCutsARoundedHoleUnderEitherFillRule)
{
    // A 100 × 60 plate with a 60 × 30 hole of radius 15 at (20, 15), the hole given from its
    // right end back: the corners of the hole's box stay filled, its middle is open.
    for (const cairo_fill_rule_t rule : {CAIRO_FILL_RULE_WINDING, CAIRO_FILL_RULE_EVEN_ODD})
    {
        SCOPED_TRACE(rule == CAIRO_FILL_RULE_WINDING ? "non-zero" : "even-odd");
        datagen::Canvas canvas(100, 60);
        canvas.RoundedRect(0, 0, 100, 60, 10);
        canvas.RoundedRect(80, 15, -60, 30, 15);
        cairo_set_fill_rule(canvas.Cr(), rule);
        canvas.SetColor(datagen::Rgba::Hex(0x000000));
        cairo_fill(canvas.Cr());
        EXPECT_EQ(Opacity(canvas, 50, 30), 0u) << "the hole";
        EXPECT_EQ(Opacity(canvas, 5, 30), 255u) << "the plate";
        for (const auto& [x, y] : {std::pair{20, 15}, std::pair{79, 15}, std::pair{20, 44}, std::pair{79, 44}})
            EXPECT_EQ(Opacity(canvas, x, y), 255u) << "the hole's corner " << x << ", " << y;
    }
}

TEST(CanvasTest, ARoundedRectWithTwoNegativeSidesIsTheSameShapeRunClockwise)
{
    datagen::Canvas canvas(40, 40);
    canvas.RoundedRect(35, 35, -30, -30, 15);
    canvas.SetColor(datagen::Rgba::Hex(0x000000));
    cairo_fill(canvas.Cr());
    EXPECT_EQ(Opacity(canvas, 20, 20), 255u);
    EXPECT_EQ(Opacity(canvas, 6, 6), 0u) << "a round corner";
    EXPECT_EQ(Opacity(canvas, 2, 20), 0u) << "outside";
}

} // namespace
