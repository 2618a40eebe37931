#include "Core/Widget/MouseCapture.h"

#include "Core/Layer/Layer.h"

namespace widget
{

// ---------------------------------------------------------------------------------------------
// Public operations

void MouseCapture::Set(Widget* widget, layer::Layer* layer, const math::Vector3& point, bool useParentSpace)
{
    mWidget = widget;
    mLayer = layer;
    mPressPoint = point;
    mUseParentSpace = useParentSpace;
}

void MouseCapture::Clear()
{
    mWidget = nullptr;
    mLayer = nullptr;
}

math::Vector3 MouseCapture::ToLocal(float x, float y) const
{
    const math::Vector3 screen(x, y, 0.0f);
    const layer::Layer* space = mLayer;
    if (space != nullptr && mUseParentSpace)
        space = space->GetParent();
    if (space == nullptr)
        return screen;
    math::Vector3 local;
    space->ScreenToLocal(screen, local);
    return local;
}

} // namespace widget
