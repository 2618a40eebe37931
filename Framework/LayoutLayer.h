#pragma once

#include "Core/Base/ImageInfo.h"

#include <memory>

namespace gui
{

/// What a layout factory gives: the new layer (owned by the caller, who detaches and deletes
/// it) and a copy of its layout element's description (null when the layout has no such
/// element). Without a layer the factory failed and logged why.
template <typename Kind>
struct LayoutLayer
{
    Kind* layer = nullptr;                 ///< the new layer, or null
    std::unique_ptr<base::ImageInfo> info; ///< the element's description, or null
};

} // namespace gui
