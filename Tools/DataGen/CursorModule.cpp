#include "Tools/DataGen/CursorModule.h"

#include "Tools/DataGen/Art.h"
#include "Tools/DataGen/DataSet.h"
#include "Tools/DataGen/Style.h"

namespace datagen
{

bool CursorModule::Make(DataSet& set)
{
    Canvas canvas(32, 32);
    cairo_t* cr = canvas.Cr();
    // The arrow, its tip on the hot spot, leaning a little to the right.
    const double points[][2] = {{1.5, 1.5},   {1.5, 23.5},  {7.0, 18.5}, {11.0, 27.5},
                                {15.5, 25.5}, {11.5, 16.5}, {19.5, 16.5}};
    cairo_new_path(cr);
    for (const auto& point : points)
        cairo_line_to(cr, point[0], point[1]);
    cairo_close_path(cr);
    art::Raised(canvas, style::kCream, style::kSun, 1.5, 27.5, 1.2, 1.5);
    const std::string png = canvas.EncodePng();
    if (png.empty())
        return set.Fail("data/gui/cursor.png", "cannot be drawn");
    return set.Write("data/gui/cursor.png", png);
}

} // namespace datagen
