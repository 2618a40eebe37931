#pragma once

#include "Core/Layer/HitTestDelegate.h"
#include "Core/Layer/HitTestParam.h"
#include "Core/Math/Vector3.h"

namespace layer
{

class Layer;

/// The state of one hit-test walk of the family of Message.
template <typename Message>
struct HitTestResult
{
    const Message* message = nullptr;             ///< the event
    HitTestDelegate<Message>* delegate = nullptr; ///< the family's delegate
    int code = HIT_TEST_PASS;                     ///< a HitTestCode: the last delivery's answer
    math::Vector3 hitPoint;                       ///< the pointer in the hit layer's space
    Layer* hitLayer = nullptr;                    ///< the layer whose own test succeeded
    Layer* redirect = nullptr;                    ///< the layer the walk unwinds to (code 2)
};

} // namespace layer
