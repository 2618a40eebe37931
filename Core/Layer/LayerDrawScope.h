#pragma once

#include "Core/Base/NoCopy.h"
#include "Core/Math/Color.h"

namespace math
{
class Transform;
}

namespace render
{
class Graphics;
class ShaderTextured;
} // namespace render

namespace layer
{

class Layer;

/// The context state around one layer's own draw: while the scope lives, the context draws
/// with the layer's transform, shader (tint or multiply), tint amount, colour (with the layer's
/// final alpha) and the given blend mode; the transform, colour, shader choice and tint amount
/// the context had are put back when the scope ends. The blend mode is left as set.
class LayerDrawScope : public base::NoCopy
{
public:
    /// Sets graphics up for layer with blend mode blendMode (a render::BlendMode).
    LayerDrawScope(render::Graphics& graphics, const Layer& layer, int blendMode);
    /// Puts the context's earlier state back.
    ~LayerDrawScope();

private:
    render::Graphics& mGraphics;
    const math::Transform* mTransform;
    math::Color mColor;
    int mShaderType;
    render::ShaderTextured* mShader;
    float mTintAmount;
    bool mTinted;
};

} // namespace layer
