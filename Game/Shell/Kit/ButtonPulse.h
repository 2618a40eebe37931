#pragma once

namespace layer
{
class ImageLayer;
class Layer;
} // namespace layer

/// The hover glow and the press pulse of a game button, trailing its look (a
/// widget::Button::State): the glow follows the hover at ButtonGlowRate, the press follows the
/// pressed look at ButtonPressRate. From them come the two looks' alphas (the hover look fades
/// in over the normal look, which goes only in the last tenth) and the button's scale (95 % when
/// fully pressed).
class ButtonPulse
{
public:
    /// Glow and press at 0.
    ButtonPulse() = default;

    /// Moves the glow towards 1 while state is hover or pressed (else towards 0) and the press
    /// towards 1 while state is pressed (else towards 0), over dt seconds.
    void Step(int state, float dt);
    /// The normal look's alpha: 1 up to a glow of 0.9, falling to 0 at a glow of 1.
    float NormalAlpha() const;
    /// The button's scale: 1 released, 0.95 fully pressed, eased in and out between.
    float Scale() const;
    /// Gives layer the scale of the press on x and y when it differs from the layer's.
    void ApplyScale(layer::Layer& layer) const;
    /// Shows the pulse: hover takes the glow as its alpha, normal NormalAlpha (either may be
    /// null) and scaled the scale of the press.
    void Show(layer::ImageLayer* normal, layer::ImageLayer* hover, layer::Layer& scaled) const;
    /// Lets the hit test follow the look of state: normal takes the pointer in the normal state,
    /// hover when hovered or pressed (either may be null). False, changing nothing, for a value
    /// that is no look.
    static bool FollowLook(int state, layer::ImageLayer* normal, layer::ImageLayer* hover);

    /// How far the hover look has glowed in (0 to 1).
    float GetGlow() const { return mGlow; }
    /// How far the press pulse has gone (0 to 1).
    float GetPress() const { return mPress; }

private:
    float mGlow = 0.0f;
    float mPress = 0.0f;
};
