#pragma once

#include "Core/Base/Result.h"

namespace widget
{

class Slider;

/// Told of a slider's new values: while the knob is being dragged and when it is let go. An
/// error refuses the value: the slider keeps its old one.
class SliderListener
{
public:
    SliderListener() = default;
    /// Listeners are deleted by their owners.
    virtual ~SliderListener() = default;
    SliderListener(const SliderListener&) = delete;
    SliderListener& operator=(const SliderListener&) = delete;

    /// slider takes value for good (ChangeValue); OB_OK by default.
    virtual OBResultEnum OnValueChanged(Slider* slider, float value);
    /// slider moves to value while it is being dragged (MoveValue); OB_OK by default.
    virtual OBResultEnum OnValueChanging(Slider* slider, float value);
};

} // namespace widget
