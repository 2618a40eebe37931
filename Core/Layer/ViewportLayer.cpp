#include "Core/Layer/ViewportLayer.h"

#include "Core/Base/Rect.h"

namespace layer
{

ViewportLayer::ViewportLayer(Layer* parent, const base::Rect& rect)
{
    if (parent != nullptr)
        parent->AddChild(this);
    SetRect(static_cast<float>(rect.x), static_cast<float>(rect.y), static_cast<float>(rect.w),
            static_cast<float>(rect.h));
}

} // namespace layer
