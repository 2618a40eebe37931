#include "Core/Base/ImageInfo.h"

#include <algorithm>
#include <limits>

namespace base
{

namespace
{

/// value × scale, truncated toward zero (held to the range of int).
int Scaled(int value, float scale)
{
    const double product = static_cast<double>(value) * scale;
    return static_cast<int>(std::clamp(product, static_cast<double>(std::numeric_limits<int>::min()),
                                       static_cast<double>(std::numeric_limits<int>::max())));
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction and destruction

ImageInfo::ImageInfo(const std::wstring& name, const Rect& rect, int opacity, int index, bool isImage, bool isRaw,
                     float scale)
    : name(name), opacity(opacity), index(index), isImage(isImage), isRaw(isRaw), scale(scale),
      rect(Scaled(rect.x, scale), Scaled(rect.y, scale), Scaled(rect.w, scale), Scaled(rect.h, scale))
{
}

} // namespace base
