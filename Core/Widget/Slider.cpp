#include "Core/Widget/Slider.h"

namespace widget
{

namespace
{

/// Calls delegate with (slider, value); OB_OK without one.
OBResultEnum Call(const Slider::ValueDelegate& delegate, Slider* slider, float value)
{
    return delegate.Get() != nullptr ? delegate->Invoke(slider, value) : OB_OK;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction

Slider::Slider()
{
    SetCaptureOnPress(true);
    SetInputThroughChildren(true);
}

// ---------------------------------------------------------------------------------------------
// Value

OBResultEnum Slider::SetValue(float value, bool updateView)
{
    mValue = value;
    return updateView ? UpdateView() : OB_OK;
}

OBResultEnum Slider::ChangeValue(float value, bool updateView)
{
    return Take(&SliderListener::OnValueChanged, value, updateView);
}

OBResultEnum Slider::MoveValue(float value, bool updateView)
{
    return Take(&SliderListener::OnValueChanging, value, updateView);
}

OBResultEnum Slider::UpdateView()
{
    return OB_OK;
}

void Slider::SetRange(float min, float max)
{
    mMin = min;
    mMax = max;
}

const TypeId& Slider::GetTypeId() const
{
    return ClassTypeId();
}

TypeId& Slider::ClassTypeId()
{
    static TypeId sId(Widget::ClassTypeId());
    return sId;
}

// ---------------------------------------------------------------------------------------------
// Private helpers

OBResultEnum Slider::Take(OBResultEnum (SliderListener::*notify)(Slider*, float), float value, bool updateView)
{
    if (OBResultEnum result = (mSliderListener->*notify)(this, value); result != OB_OK)
        return result;
    return SetValue(value, updateView);
}

OBResultEnum Slider::DelegateListener::OnValueChanged(Slider* slider, float value)
{
    return Call(mSlider.mChanged, slider, value);
}

OBResultEnum Slider::DelegateListener::OnValueChanging(Slider* slider, float value)
{
    return Call(mSlider.mChanging, slider, value);
}

} // namespace widget
