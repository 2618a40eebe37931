#pragma once

#include "Core/Base/Rect.h"

#include <string>

namespace base
{

/// The region of a texture a picture takes: left u, top v, width du, height dv, in texture
/// space (0..1).
struct TextureRect
{
    float u = 0.0f;  ///< left
    float v = 0.0f;  ///< top
    float du = 1.0f; ///< width
    float dv = 1.0f; ///< height
};

/// One element of a layout: its path name in the layout, where it lies and how it is drawn.
/// Layer factories turn it into layers and widgets, the texture loader into textures.
class ImageInfo
{
public:
    /// An unnamed element: opacity 255, index 0, a full texture rectangle, scale 1, empty rectangle.
    ImageInfo() = default;

    /// An element with its rectangle in layout pixels; x, y, width and height are each
    /// multiplied by scale and truncated toward zero. Not an atlas region.
    ImageInfo(const std::wstring& name, const Rect& rect, int opacity, int index, bool isImage, bool isRaw,
              float scale);

    virtual ~ImageInfo() = default;
    ImageInfo(const ImageInfo&) = default;
    ImageInfo& operator=(const ImageInfo&) = default;

    /// True when the rectangle holds no pixels: a side of 0, the other not negative (adjustment
    /// and fill layers, a layer with nothing drawn).
    bool HoldsNoPixels() const { return (rect.w == 0 && rect.h >= 0) || (rect.h == 0 && rect.w >= 0); }

    std::wstring name;       ///< path name in the layout ("folder/sub/layer")
    int opacity = 255;       ///< 0..255
    int index = 0;           ///< the element's index in its source
    bool isImage = true;     ///< a picture to draw; false for markers ("|box", "|center")
    bool isRaw = false;      ///< pixels are 32-bit ARGB values from the layout itself, not an image file
    bool isAtlas = false;    ///< the picture is a region of a shared atlas image
    std::wstring atlasPath;  ///< the atlas image's path (with isAtlas)
    TextureRect textureRect; ///< the region in the texture
    float scale = 1.0f;      ///< the scale the rectangle was multiplied by
    Rect rect;               ///< x, y, width, height, already scaled
};

} // namespace base
