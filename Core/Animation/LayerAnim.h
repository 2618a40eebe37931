#pragma once

#include "Core/Animation/Anim.h"

namespace layer
{
class Layer;
}

namespace animation
{

class SceneObject;

/// Writes a scene object's channels at a time into a layer: position, rotation (heading about
/// y, pitch about x, bank about z), scale, alpha (1 - dissolve) and, for an object with colour
/// channels, the colour and the tint amount.
class LayerAnim : public Anim
{
public:
    /// Drives layer with object's channels (neither owned).
    LayerAnim(layer::Layer* layer, const SceneObject* object);

    /// Writes the channels at time into the layer; placement values are stored only where they
    /// changed. Dissolve, colour and tint amount are clamped to [0, 1]. Returns OB_OK.
    OBResultEnum Apply(float time) override;

private:
    layer::Layer* mLayer;
    const SceneObject* mObject;
};

} // namespace animation
