#pragma once

#include "Core/Math/Vector3.h"

namespace layer
{
class Layer;
}

namespace widget
{

class Widget;

/// The mouse capture: the widget that receives every mouse event while it holds it, the layer
/// whose space the events' points are given in, and the point of the press that started it.
/// An empty capture has no widget.
class MouseCapture
{
public:
    /// An empty capture that converts to the layer's parent space.
    MouseCapture() = default;

    /// Fills the capture: widget and layer, the press point, and whether points are converted
    /// into the layer's parent space (true) or into the layer's own space (false).
    void Set(Widget* widget, layer::Layer* layer, const math::Vector3& point, bool useParentSpace);

    /// Forgets the widget and the layer: the capture becomes empty.
    void Clear();

    /// The screen point (x, y) in the capture's space: the layer's parent space (the screen
    /// itself for a layer without a parent) or the layer's own space.
    math::Vector3 ToLocal(float x, float y) const;

    /// True when no widget holds the capture.
    bool IsEmpty() const { return mWidget == nullptr; }
    /// The capturing widget, or null.
    Widget* GetWidget() const { return mWidget; }
    /// The layer whose space points are given in, or null.
    layer::Layer* GetLayer() const { return mLayer; }
    /// The point of the press that started the capture.
    const math::Vector3& GetPressPoint() const { return mPressPoint; }

private:
    Widget* mWidget = nullptr;
    layer::Layer* mLayer = nullptr;
    math::Vector3 mPressPoint;
    bool mUseParentSpace = true;
};

} // namespace widget
