#pragma once

#include "Core/Layer/RectHitLayer.h"

/// The pause veil's shade: a rectangle over the whole application screen that draws itself in
/// the dim's dark blue at its own alpha, in screen space, and catches the pointer everywhere on
/// it (its hit-test listener hears of the presses).
class PauseShadow : public layer::RectHitLayer
{
public:
    /// A shade over the application's screen rectangle (1024 × 768 without an application),
    /// added on top of parent's children (none when null).
    explicit PauseShadow(layer::Layer* parent);
    /// Leaves its parent.
    ~PauseShadow() override;
    PauseShadow(const PauseShadow&) = delete;
    PauseShadow& operator=(const PauseShadow&) = delete;

    /// Deepens the band from top, height pixels high, across the whole width once more: the
    /// words on it stay readable over a busy screen. A height of 0 (the default) draws none.
    void SetBand(float top, float height);

    /// Fills the rectangle, untransformed, in the dim's colour at the layer's alpha, then the
    /// band over it.
    OBResultEnum DrawSelf(render::Graphics* graphics) override;

private:
    float mBandTop = 0.0f;
    float mBandHeight = 0.0f;
};
