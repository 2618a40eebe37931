#pragma once

#include "Core/Layer/RectHitLayer.h"

namespace base
{
class Rect;
}

namespace layer
{

/// A rectangle layer made from an integer rectangle and put into its parent at once.
class ViewportLayer : public RectHitLayer
{
public:
    /// The rectangle rect, added on top of parent's children when a parent is given.
    ViewportLayer(Layer* parent, const base::Rect& rect);
};

} // namespace layer
