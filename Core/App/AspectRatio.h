#pragma once

namespace app
{

/// A width-to-height ratio in lowest terms: 1024 × 768 is 4:3, 1366 × 768 is 683:384.
class AspectRatio
{
public:
    /// The ratio of width to height, both divided by their greatest common divisor (0 × 0
    /// stays 0:0).
    AspectRatio(int width, int height);

    /// The reduced width.
    int GetWidth() const { return mWidth; }
    /// The reduced height.
    int GetHeight() const { return mHeight; }

private:
    int mWidth;
    int mHeight;
};

} // namespace app
