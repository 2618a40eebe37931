#pragma once

#include "Core/Math/Vector3.h"

namespace layer
{

class HitTestListener;
class Layer;

/// Result codes of a hit-test delivery, read back from the listener after each call.
enum HitTestCode
{
    HIT_TEST_CONSUMED = 0, ///< the event is taken; the walk stops (what a listener that does nothing answers)
    HIT_TEST_PASS = 1,     ///< not taken: the walk goes on to the layers below
    HIT_TEST_REDIRECT = 2, ///< the walk unwinds to the receiving layer and tests that layer itself
};

/// One delivery of a mouse event to a listener.
struct HitTestParam
{
    Layer* hitLayer = nullptr;           ///< the layer whose own test succeeded
    math::Vector3 hitPoint;              ///< the pointer in the hit layer's space
    Layer* receivingLayer = nullptr;     ///< the layer whose listener this delivery is for
    math::Vector3 localPoint;            ///< the pointer in the receiving layer's space
    HitTestListener* listener = nullptr; ///< the receiving layer's listener
    int resultCode = HIT_TEST_CONSUMED;  ///< a HitTestCode: preset before the call, the listener's after it
    bool bubbled = false;                ///< the event was delivered to a descendant first
    bool handled = false;                ///< bubbled deliveries: the event was consumed already
};

} // namespace layer
