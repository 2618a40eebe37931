#pragma once

#include <cairo.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>

namespace datagen
{

/// A colour with straight (not premultiplied) channels, 0..1.
struct Rgba
{
    double r = 0.0; ///< red
    double g = 0.0; ///< green
    double b = 0.0; ///< blue
    double a = 1.0; ///< opacity

    /// The colour 0xRRGGBB with opacity a.
    static constexpr Rgba Hex(std::uint32_t rgb, double a = 1.0)
    {
        return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, a};
    }
    /// The same colour at opacity a.
    Rgba WithAlpha(double alpha) const { return {r, g, b, alpha}; }
    /// The colour mixed towards other by t (0: this, 1: other).
    Rgba Mix(const Rgba& other, double t) const
    {
        return {r + (other.r - r) * t, g + (other.g - g) * t, b + (other.b - b) * t, a + (other.a - a) * t};
    }
    /// 0xAARRGGBB, rounded.
    std::uint32_t ToArgb() const;
};

/// A 32-bit picture drawn with cairo (anti-aliased), encoded as PNG. Owns its surface and
/// context; the drawing helpers below cover what the data set's art uses again and again.
class Canvas
{
public:
    /// A transparent picture of width × height pixels.
    Canvas(int width, int height);
    /// Destroys the context and the surface.
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    /// The cairo context, for drawing of its own.
    cairo_t* Cr() const { return mCr; }
    /// Picture width in pixels.
    int Width() const { return mWidth; }
    /// Picture height in pixels.
    int Height() const { return mHeight; }
    /// True when cairo could make the picture.
    bool IsValid() const;

    /// The picture as PNG bytes (8-bit RGBA, straight alpha); empty when cairo fails.
    std::string EncodePng() const;
    /// Pixel (x, y) as 0xAARRGGBB, premultiplied as cairo keeps it.
    std::uint32_t PremultipliedAt(int x, int y) const;

    /// Sets the source colour.
    void SetColor(const Rgba& color) const;
    /// Adds a rounded rectangle path (radius clamped to half the shorter side), clockwise. A
    /// negative width or height spans back from x or y, and one negative side runs the path
    /// anticlockwise, so that it cuts a hole under the non-zero rule.
    void RoundedRect(double x, double y, double width, double height, double radius) const;
    /// Adds a star path of points tips around (cx, cy), outer and inner radius, the first tip up.
    void Star(double cx, double cy, double outer, double inner, int points) const;
    /// Fills the current path with a vertical gradient from top to bottom colour over y0..y1,
    /// keeping the path.
    void FillVertical(const Rgba& top, const Rgba& bottom, double y0, double y1) const;
    /// Fills a soft round glow at (cx, cy): colour in the middle fading to nothing at radius.
    void Glow(double cx, double cy, double radius, const Rgba& color, double core = 0.0) const;
    /// Fills a disc of radius r1 at (cx, cy) with white whose opacity runs through the stops
    /// (position 0 at radius r0, 1 at r1; opacity), for rings and bubbles.
    void RadialWhite(double cx, double cy, double r0, double r1,
                     std::initializer_list<std::pair<double, double>> stops) const;
    /// Blurs the whole picture (a box blur of radius pixels, three passes: near Gaussian).
    void Blur(int radius);

private:
    int mWidth;
    int mHeight;
    cairo_surface_t* mSurface;
    cairo_t* mCr;
};

} // namespace datagen
