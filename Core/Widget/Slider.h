#pragma once

#include "Core/Base/Delegate.h"
#include "Core/Base/SharedPtr.h"
#include "Core/Widget/SliderListener.h"
#include "Core/Widget/Widget.h"

namespace widget
{

/// A widget holding a value between a minimum and a maximum, told of new values in two ways:
/// while it is being dragged (MoveValue: OnValueChanging) and when the value is taken for good
/// (ChangeValue: OnValueChanged). By default its listener passes both on to two delegates.
/// Derived sliders supply the knob and its handling and show the value (UpdateView). A press
/// starts the mouse capture on the slider.
class Slider : public Widget
{
public:
    /// What the value notifications call: the slider and the value; an error refuses the value.
    using ValueDelegate = base::SharedPtr<base::Delegate2<Slider*, float, OBResultEnum>>;

    /// A slider over 0..1 at 0, its listener passing values on to the (empty) delegates.
    Slider();

    /// Sets the value without telling anyone; with updateView the view follows.
    OBResultEnum SetValue(float value, bool updateView);
    /// Takes value for good: the listener's OnValueChanged first (its error is returned and
    /// the value stays), then the value, then the view when asked.
    OBResultEnum ChangeValue(float value, bool updateView);
    /// Moves to value during a drag: as ChangeValue, with OnValueChanging.
    OBResultEnum MoveValue(float value, bool updateView);
    /// Shows the value; OB_OK by default.
    virtual OBResultEnum UpdateView();

    /// Sets the listener told of values (null: the built-in one that calls the delegates).
    void SetSliderListener(SliderListener* listener) { mSliderListener = listener != nullptr ? listener : &mDelegates; }
    /// Sets the delegate ChangeValue calls through the built-in listener (empty: none).
    void SetChangedDelegate(const ValueDelegate& changed) { mChanged = changed; }
    /// Sets the delegate MoveValue calls through the built-in listener (empty: none).
    void SetChangingDelegate(const ValueDelegate& changing) { mChanging = changing; }
    /// Sets the range the value lies in.
    void SetRange(float min, float max);

    /// The value.
    float GetValue() const { return mValue; }
    /// The lower end of the range.
    float GetMin() const { return mMin; }
    /// The upper end of the range.
    float GetMax() const { return mMax; }

    /// The class's type id.
    const TypeId& GetTypeId() const override;
    /// The type id of the Slider class.
    static TypeId& ClassTypeId();

private:
    /// The built-in listener: passes each notification on to the slider's delegate.
    class DelegateListener : public SliderListener
    {
    public:
        /// A listener for slider's delegates.
        explicit DelegateListener(Slider& slider) : mSlider(slider) {}
        /// Calls the changed delegate (OB_OK without one).
        OBResultEnum OnValueChanged(Slider* slider, float value) override;
        /// Calls the changing delegate (OB_OK without one).
        OBResultEnum OnValueChanging(Slider* slider, float value) override;

    private:
        Slider& mSlider;
    };

    /// Asks notify (a listener operation) about value, then takes it.
    OBResultEnum Take(OBResultEnum (SliderListener::*notify)(Slider*, float), float value, bool updateView);

    DelegateListener mDelegates{*this};
    SliderListener* mSliderListener = &mDelegates;
    ValueDelegate mChanged;
    ValueDelegate mChanging;
    float mMin = 0.0f;
    float mMax = 1.0f;
    float mValue = 0.0f;
};

} // namespace widget
