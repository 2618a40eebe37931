#include "Tools/DataGen/Canvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace datagen
{

namespace
{

cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length)
{
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

/// One horizontal box-blur pass over rows of premultiplied pixels (4 channels of 8 bits).
void BoxPass(std::vector<std::uint32_t>& pixels, int width, int height, int radius, bool vertical)
{
    const int lines = vertical ? width : height;
    const int length = vertical ? height : width;
    std::vector<std::uint32_t> line(static_cast<std::size_t>(length));
    const auto at = [&](int l, int i) -> std::uint32_t&
    {
        return vertical ? pixels[static_cast<std::size_t>(i) * width + l]
                        : pixels[static_cast<std::size_t>(l) * width + i];
    };
    const int window = 2 * radius + 1;
    for (int l = 0; l < lines; ++l)
    {
        for (int i = 0; i < length; ++i)
            line[static_cast<std::size_t>(i)] = at(l, i);
        int sums[4] = {};
        const auto add = [&](int i, int sign)
        {
            if (i < 0 || i >= length)
                return;
            const std::uint32_t p = line[static_cast<std::size_t>(i)];
            for (int c = 0; c < 4; ++c)
                sums[c] += sign * static_cast<int>((p >> (8 * c)) & 0xFF);
        };
        for (int i = -radius; i <= radius; ++i)
            add(i, 1);
        for (int i = 0; i < length; ++i)
        {
            std::uint32_t value = 0;
            for (int c = 0; c < 4; ++c)
                value |= static_cast<std::uint32_t>((sums[c] + window / 2) / window) << (8 * c);
            at(l, i) = value;
            add(i - radius, -1);
            add(i + radius + 1, 1);
        }
    }
}

} // namespace

std::uint32_t Rgba::ToArgb() const
{
    const auto channel = [](double v)
    { return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0)); };
    return channel(a) << 24 | channel(r) << 16 | channel(g) << 8 | channel(b);
}

// ---------------------------------------------------------------------------------------------
// Construction and destruction

Canvas::Canvas(int width, int height)
    : mWidth(width), mHeight(height), mSurface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      mCr(cairo_create(mSurface))
{
    cairo_set_antialias(mCr, CAIRO_ANTIALIAS_GOOD);
}

Canvas::~Canvas()
{
    cairo_destroy(mCr);
    cairo_surface_destroy(mSurface);
}

// ---------------------------------------------------------------------------------------------
// Public operations

bool Canvas::IsValid() const
{
    return cairo_surface_status(mSurface) == CAIRO_STATUS_SUCCESS && cairo_status(mCr) == CAIRO_STATUS_SUCCESS;
}

std::string Canvas::EncodePng() const
{
    std::string bytes;
    cairo_surface_flush(mSurface);
    if (!IsValid() || cairo_surface_write_to_png_stream(mSurface, AppendBytes, &bytes) != CAIRO_STATUS_SUCCESS)
        return {};
    return bytes;
}

std::uint32_t Canvas::PremultipliedAt(int x, int y) const
{
    cairo_surface_flush(mSurface);
    if (x < 0 || y < 0 || x >= mWidth || y >= mHeight)
        return 0;
    const unsigned char* row = cairo_image_surface_get_data(mSurface) + y * cairo_image_surface_get_stride(mSurface);
    return reinterpret_cast<const std::uint32_t*>(row)[x];
}

void Canvas::SetColor(const Rgba& color) const
{
    cairo_set_source_rgba(mCr, color.r, color.g, color.b, color.a);
}

void Canvas::RoundedRect(double x, double y, double width, double height, double radius) const
{
    // A negative side spans from x (or y) back by its length, and a single one turns the outline
    // the other way round: a hole in a shape filled by the non-zero rule.
    const bool reversed = (width < 0) != (height < 0);
    if (width < 0)
    {
        x += width;
        width = -width;
    }
    if (height < 0)
    {
        y += height;
        height = -height;
    }
    const double r = std::max(0.0, std::min({radius, width / 2.0, height / 2.0}));
    const double pi = std::numbers::pi;
    cairo_new_sub_path(mCr);
    if (reversed)
    {
        cairo_arc_negative(mCr, x + r, y + r, r, 3 * pi / 2, pi);
        cairo_arc_negative(mCr, x + r, y + height - r, r, pi, pi / 2);
        cairo_arc_negative(mCr, x + width - r, y + height - r, r, pi / 2, 0);
        cairo_arc_negative(mCr, x + width - r, y + r, r, 0, -pi / 2);
    }
    else
    {
        cairo_arc(mCr, x + width - r, y + r, r, -pi / 2, 0);
        cairo_arc(mCr, x + width - r, y + height - r, r, 0, pi / 2);
        cairo_arc(mCr, x + r, y + height - r, r, pi / 2, pi);
        cairo_arc(mCr, x + r, y + r, r, pi, 3 * pi / 2);
    }
    cairo_close_path(mCr);
}

void Canvas::Star(double cx, double cy, double outer, double inner, int points) const
{
    cairo_new_sub_path(mCr);
    for (int i = 0; i < 2 * points; ++i)
    {
        const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / points;
        const double radius = i % 2 == 0 ? outer : inner;
        cairo_line_to(mCr, cx + radius * std::cos(angle), cy + radius * std::sin(angle));
    }
    cairo_close_path(mCr);
}

void Canvas::FillVertical(const Rgba& top, const Rgba& bottom, double y0, double y1) const
{
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(gradient, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(gradient, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_set_source(mCr, gradient);
    cairo_fill_preserve(mCr);
    cairo_pattern_destroy(gradient);
}

void Canvas::Glow(double cx, double cy, double radius, const Rgba& color, double core) const
{
    cairo_pattern_t* gradient = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
    cairo_pattern_add_color_stop_rgba(gradient, 0, color.r, color.g, color.b, color.a);
    if (core > 0.0)
        cairo_pattern_add_color_stop_rgba(gradient, core, color.r, color.g, color.b, color.a);
    cairo_pattern_add_color_stop_rgba(gradient, core + (1.0 - core) * 0.45, color.r, color.g, color.b, color.a * 0.35);
    cairo_pattern_add_color_stop_rgba(gradient, 1, color.r, color.g, color.b, 0);
    cairo_set_source(mCr, gradient);
    cairo_arc(mCr, cx, cy, radius, 0, 2 * std::numbers::pi);
    cairo_fill(mCr);
    cairo_pattern_destroy(gradient);
}

void Canvas::RadialWhite(double cx, double cy, double r0, double r1,
                         std::initializer_list<std::pair<double, double>> stops) const
{
    cairo_pattern_t* gradient = cairo_pattern_create_radial(cx, cy, r0, cx, cy, r1);
    for (const auto& [position, alpha] : stops)
        cairo_pattern_add_color_stop_rgba(gradient, position, 1, 1, 1, alpha);
    cairo_set_source(mCr, gradient);
    cairo_arc(mCr, cx, cy, r1, 0, 2 * std::numbers::pi);
    cairo_fill(mCr);
    cairo_pattern_destroy(gradient);
}

void Canvas::Blur(int radius)
{
    if (radius <= 0)
        return;
    cairo_surface_flush(mSurface);
    unsigned char* data = cairo_image_surface_get_data(mSurface);
    const int stride = cairo_image_surface_get_stride(mSurface);
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(mWidth) * mHeight);
    for (int y = 0; y < mHeight; ++y)
        std::copy_n(reinterpret_cast<const std::uint32_t*>(data + y * stride), mWidth, pixels.begin() + y * mWidth);
    for (int pass = 0; pass < 3; ++pass)
    {
        BoxPass(pixels, mWidth, mHeight, radius, false);
        BoxPass(pixels, mWidth, mHeight, radius, true);
    }
    for (int y = 0; y < mHeight; ++y)
        std::copy_n(pixels.begin() + y * mWidth, mWidth, reinterpret_cast<std::uint32_t*>(data + y * stride));
    cairo_surface_mark_dirty(mSurface);
}

} // namespace datagen
