#pragma once

#include "Core/Layer/ImageLayer.h"

namespace layer
{

/// An image layer filled from the bottom up to the fraction its value makes of the range
/// min..max.
///
/// The filled part is drawn moved by the layer's position on top of the layer's own transform,
/// which holds the position already: a progress layer at p under an unmoved parent shows at 2p.
/// Layouts that use progress layers place them at half their position for that reason.
class ProgressLayer : public ImageLayer
{
public:
    /// A bar over min..max holding min.
    ProgressLayer(unsigned min, unsigned max);

    /// The top of the range.
    unsigned GetMax() const { return mMax; }
    /// The value.
    unsigned GetValue() const { return mValue; }
    /// Sets the bottom of the range; the value goes there too.
    void SetMin(unsigned min);
    /// Sets the top of the range; the value goes back to min.
    void SetMax(unsigned max);
    /// Sets the value, kept within min..max; returns how far it went beyond max (0 when not).
    unsigned SetValue(unsigned value);
    /// True when the value is max.
    bool IsFull() const { return mValue == mMax; }
    /// The filled fraction: 0 at min (also when min is max), 1 at max, linear between.
    float GetFraction() const;

    /// Draws the filled bottom part of the picture.
    OBResultEnum DrawSelf(render::Graphics* graphics) override;

private:
    unsigned mMin;
    unsigned mMax;
    unsigned mValue;
};

} // namespace layer
