#pragma once

#include "Core/Base/ImageInfo.h"
#include "Core/Render/ImageData.h"

namespace render
{

/// A decoder of the raw pixels of a layout's layer: little-endian 32-bit 0xAARRGGBB values,
/// row by row, as the layout container delivers them; the size is the layer's rectangle. The
/// hit mask is set where alpha is 10 or more.
///
/// An empty layer (a side of 0: adjustment and fill layers, a layer with nothing drawn) is a
/// picture without pixels. A device texture needs one, so it decodes as a single transparent
/// pixel that nothing hits; the image keeps the layer's empty size and draws nothing.
class ImageDataRaw : public ImageData
{
public:
    /// A decoder of the layer info describes.
    explicit ImageDataRaw(const base::ImageInfo& info);

    /// Takes the size from the layer's rectangle (1 × 1 for an empty one). OB_FAIL, logged, for
    /// a negative side or one above kMaxSide, or a stream holding fewer pixels than the rectangle.
    OBResultEnum Load(base::Stream* stream, const std::wstring& extension) override;
    /// Copies the pixels row by row and fills the mask.
    OBResultEnum Decode(int pitch, void* destination, HitMask* mask) override;

    /// The layer's description.
    const base::ImageInfo& GetInfo() const { return mInfo; }

private:
    base::ImageInfo mInfo;
    base::Stream* mStream = nullptr;
};

} // namespace render
