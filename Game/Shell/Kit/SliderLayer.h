#pragma once

#include "Core/Layer/ImageLayer.h"

/// The filled bar of a slider: an image layer that draws only a source rectangle of its picture
/// (from the left edge up to the knob), at the layer's place. Its bounds and its hit test stay
/// the whole picture's.
class SliderLayer : public layer::ImageLayer
{
public:
    /// A layer without a picture, drawing an empty rectangle.
    SliderLayer() = default;

    /// Sets the part of the picture drawn, in picture pixels.
    void SetSourceRect(float x, float y, float width, float height);
    /// The source rectangle's width.
    float GetSourceWidth() const { return mWidth; }

    /// Draws the source rectangle with the layer's transform, colour and blending; nothing when
    /// it is empty.
    OBResultEnum DrawSelf(render::Graphics* graphics) override;

private:
    float mX = 0.0f;
    float mY = 0.0f;
    float mWidth = 0.0f;
    float mHeight = 0.0f;
};
