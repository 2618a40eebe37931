#include "Core/Render/RenderTarget.h"

#include "Core/Render/Render.h"
#include "Core/Render/Texture.h"

namespace render
{

// ---------------------------------------------------------------------------------------------
// Construction and destruction

RenderTarget::RenderTarget(std::unique_ptr<Texture> texture, bool pixelProjection) : Image(std::move(texture))
{
    Texture* target = GetTexture();
    if (pixelProjection && target != nullptr)
        target->GetRender()->MakeProjection(static_cast<float>(target->GetWidth()),
                                            static_cast<float>(target->GetHeight()), false, &mProjection);
}

// ---------------------------------------------------------------------------------------------
// Public operations

void RenderTarget::SetViewport(float offsetX, float offsetY, float scaleX, float scaleY)
{
    mViewportOffsetX = offsetX;
    mViewportOffsetY = offsetY;
    mViewportScaleX = scaleX;
    mViewportScaleY = scaleY;
}

} // namespace render
