#include "Game/Shell/Kit/SliderLayer.h"

#include "Core/Layer/LayerDrawScope.h"
#include "Core/Render/BlendMode.h"
#include "Core/Render/Graphics.h"

// ---------------------------------------------------------------------------------------------
// Public operations

void SliderLayer::SetSourceRect(float x, float y, float width, float height)
{
    mX = x;
    mY = y;
    mWidth = width;
    mHeight = height;
}

OBResultEnum SliderLayer::DrawSelf(render::Graphics* graphics)
{
    render::Image* image = GetImage();
    if (image == nullptr || graphics == nullptr || mWidth <= 0.0f || mHeight <= 0.0f)
        return OB_OK;
    const layer::LayerDrawScope scope(*graphics, *this, IsAdditive() ? render::BLEND_ADDITIVE : render::BLEND_ALPHA);
    graphics->DrawImageRect(image, mX, mY, mWidth, mHeight);
    return OB_OK;
}
