#pragma once

#include "Core/Widget/Slider.h"
#include "Core/Widget/WidgetMediator.h"
#include "Framework/GameControl.h"

#include <string>

namespace file
{
class ImageContainer;
}

namespace layer
{
class ParticlesLayer;
}

class SliderLayer;

/// The game's horizontal slider: a bar filled up to the knob, a frame over the bar, the knob,
/// and the "scroll" effect that follows the knob while the slider is hovered, held or moving.
/// The knob can be dragged (it keeps the offset at which it was grabbed), or the bar pressed: the
/// knob then glides to the pressed place at 200 pixels a second, eased, following the pointer
/// while the button is held. Values go out through the slider's listener while the knob moves
/// (OnValueChanging) and once, with "button_click", when the value is taken: at the release, or
/// at the glide's end when that comes later. A held knob shrinks a little.
///
/// The knob's pivot lies 2 pixels left of the knob's middle; it runs from 2 pixels inside the
/// bar's left end (the minimum) to where the knob's right edge meets the bar's right end (the
/// maximum). A bar not wider than the knob plus 2 leaves the knob no room: the slider keeps its
/// value and the knob stays at the left end.
class BrannicSlider : public gui::GameControl, public widget::Slider, public widget::WidgetMediator
{
public:
    /// The speed of a glide along the bar, in pixels a second.
    static constexpr float kGlideSpeed = 200.0f;

    /// A slider without pictures, listening to itself.
    BrannicSlider();
    /// The slider part first, then the control with its layers and the effect.
    ~BrannicSlider() override;

    /// Builds the slider from folder (not owned): the bar, frame and knob elements and the
    /// "scroll" effect; the knob starts at the maximum. The failure of a missing picture is
    /// returned (logged); a missing effect leaves the slider without one.
    OBResultEnum Build(file::ImageContainer* folder, const std::wstring& bar, const std::wstring& knob,
                       const std::wstring& frame);

    /// x limited to the knob's range.
    float ClampKnobX(float x) const;
    /// Puts the knob's pivot at x: the bar fills up to it and the effect follows.
    void SetKnobX(float x);
    /// The value the knob's pivot at x stands for; the current value when the knob has no room.
    float ValueAt(float x) const;
    /// Puts the knob where the value stands.
    OBResultEnum UpdateView() override;

    /// A press on the bar starts a glide to it, a press on the knob a drag; the capture follows
    /// the slider in its own coordinates.
    void FillCapture(const math::Vector3& point, widget::MouseCapture& capture) override;
    /// While dragging: the knob (or the glide's target) follows the pointer.
    OBResultEnum OnCaptureMouseDrag(widget::MouseCapture& capture, const math::Vector3& point) override;
    /// Ends the capture; a drag without a glide takes the value at the release, with a click.
    OBResultEnum OnCaptureMouseUp(widget::MouseCapture& capture, const math::Vector3& point, int button) override;
    /// The effect, the knob's squeeze and the glide.
    OBResultEnum OnUpdate(float dt) override;

    /// The knob's pivot x at the minimum.
    float GetKnobMinX() const { return mKnobMinX; }
    /// The knob's pivot x at the maximum.
    float GetKnobMaxX() const { return mKnobMaxX; }
    /// The knob's pivot x.
    float GetKnobX() const;
    /// The bar, or null before Build made it.
    SliderLayer* GetBar() const { return mBar; }
    /// The knob's picture, or null before Build made it.
    layer::ImageLayer* GetKnob() const { return mKnob; }
    /// The effect's layer, or null before Build made it.
    layer::ParticlesLayer* GetEffect() const { return mParticles; }
    /// True while a press on the bar or the knob lasts.
    bool IsDragging() const { return mDragging; }
    /// True while the knob glides.
    bool IsGliding() const { return mGlideDuration > 0.0f; }

    /// The class's type id.
    const widget::TypeId& GetTypeId() const override;
    /// The type id of the BrannicSlider class.
    static widget::TypeId& ClassTypeId();

private:
    /// Makes the picture of element name of the folder into layer; rect gets its rectangle.
    OBResultEnum MakePicture(const std::wstring& name, layer::ImageLayer& layer, base::Rect& rect);
    /// Centres the control on the bounds of its pictures and puts them under it.
    void CentreOn(const base::Rect& bar, const base::Rect& frame, const base::Rect& knob);
    /// Adds the "scroll" effect over the knob.
    void AddEffect();
    /// One step of the glide; at its end the value is moved (still held) or taken (released).
    OBResultEnum StepGlide(float dt);
    /// Takes value for good, with a click.
    OBResultEnum Commit(float value);

    SliderLayer* mBar = nullptr;
    layer::ImageLayer* mFrame = nullptr;
    layer::ImageLayer* mKnob = nullptr;
    layer::Layer* mPivot = nullptr;
    layer::ParticlesLayer* mParticles = nullptr;
    float mKnobMinX = 0.0f;
    float mKnobMaxX = 0.0f;
    float mKnobHalfWidth = 0.0f;
    float mKnobPress = 0.0f;
    bool mEmitting = false;
    bool mDragging = false;
    float mGrabOffset = 0.0f;
    float mGlideStart = 0.0f;
    float mGlideTarget = 0.0f;
    float mGlideDuration = 0.0f;
    float mGlideElapsed = 0.0f;
};
