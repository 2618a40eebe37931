#pragma once

#include "Core/Base/Rect.h"

#include <cstdint>
#include <string>
#include <vector>

namespace file
{

/// What a layer record of a Photoshop file is.
enum PsdLayerTypeEnum
{
    PSD_LAYER_NORMAL = 0,     ///< a picture
    PSD_LAYER_FOLDER_END = 1, ///< the bounding marker that ends a folder (below its layers)
    PSD_LAYER_FOLDER = 2,     ///< a folder, open or closed (above its layers)
};

/// One layer record of a Photoshop file with its pixels.
struct PsdLayerRecord
{
    std::wstring name; ///< the Unicode name when the file has one, else the Pascal name
    base::Rect rect;   ///< left, top, width, height in the canvas
    int opacity = 255; ///< 0..255
    PsdLayerTypeEnum type = PSD_LAYER_NORMAL;
    std::vector<std::uint32_t> pixels; ///< width × height values 0xAARRGGBB, row by row
};

} // namespace file
