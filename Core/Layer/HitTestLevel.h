#pragma once

#include "Core/Math/Vector3.h"

namespace layer
{

class HitTestListener;
class Layer;

/// One layer on the hit-test walk's current path.
struct HitTestLevel
{
    const math::Vector3* point = nullptr;  ///< the pointer in this layer's space
    Layer* layer = nullptr;                ///< the layer
    HitTestListener* listener = nullptr;   ///< the layer's listener, or null
    const HitTestLevel* nearest = nullptr; ///< the nearest enclosing level with a listener, or null
};

} // namespace layer
