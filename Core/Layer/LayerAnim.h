#pragma once

#include "Core/Animation/Anim.h"

namespace animation
{
class SceneObject;
}

namespace layer
{

class Layer;

/// Writes a scene object's channels at a time into a layer: position, rotation (heading about
/// y, pitch about x, bank about z), scale, alpha (1 - dissolve) and, for an object with colour
/// channels, the colour and the tint amount.
class LayerAnim : public animation::Anim
{
public:
    /// Drives layer with object's channels (neither owned).
    LayerAnim(Layer* layer, const animation::SceneObject* object);

    /// Writes the channels at time into the layer; placement values are stored only where they
    /// changed. Dissolve, colour and tint amount are clamped to [0, 1]. Returns OB_OK.
    OBResultEnum Apply(float time) override;

private:
    Layer* mLayer;
    const animation::SceneObject* mObject;
};

} // namespace layer
