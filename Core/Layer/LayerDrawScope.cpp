#include "Core/Layer/LayerDrawScope.h"

#include "Core/Layer/Layer.h"
#include "Core/Render/Graphics.h"

namespace layer
{

LayerDrawScope::LayerDrawScope(render::Graphics& graphics, const Layer& layer, int blendMode)
    : mGraphics(graphics), mTransform(graphics.GetTransform()), mColor(graphics.GetColor()),
      mShaderType(graphics.GetShaderType()), mShader(graphics.GetImageShader()), mTintAmount(graphics.GetTintAmount()),
      mTinted(layer.IsTinted())
{
    graphics.SetTransform(&layer.GetTransform());
    if (mTinted)
    {
        graphics.SetShaderType(render::Graphics::SHADER_TEXTURED_TINT);
        graphics.SetTintAmount(layer.GetTintAmount());
    }
    else
    {
        graphics.SetShaderType(render::Graphics::SHADER_TEXTURED_MULT);
    }
    const math::Color& colour = layer.GetColor();
    graphics.SetColor({colour.r, colour.g, colour.b, layer.GetFinalAlpha()});
    graphics.SetBlendMode(blendMode);
}

LayerDrawScope::~LayerDrawScope()
{
    if (mShaderType == render::Graphics::SHADER_CUSTOM)
        mGraphics.SetShader(mShader);
    else
        mGraphics.SetShaderType(mShaderType);
    if (mTinted)
        mGraphics.SetTintAmount(mTintAmount);
    mGraphics.SetColor(mColor);
    mGraphics.SetTransform(mTransform);
}

} // namespace layer
