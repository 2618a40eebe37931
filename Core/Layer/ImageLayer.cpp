#include "Core/Layer/ImageLayer.h"

#include "Core/Layer/LayerDrawScope.h"
#include "Core/Render/BlendMode.h"
#include "Core/Render/Graphics.h"
#include "Core/Render/Image.h"

namespace layer
{

// ---------------------------------------------------------------------------------------------
// Construction and destruction

ImageLayer::ImageLayer()
{
    SetHasContent(true);
    InvalidateContent();
}

ImageLayer::~ImageLayer() = default;

// ---------------------------------------------------------------------------------------------
// Picture

void ImageLayer::SetImage(render::Image* image, bool owned)
{
    mImage.Reset(image, owned);
    InvalidateContent();
}

// ---------------------------------------------------------------------------------------------
// Drawing and content

void ImageLayer::ReleaseOwnedImage()
{
    if (mImage.Get() != nullptr && mImage.IsOwned())
        mImage.Get()->Release();
}

OBResultEnum ImageLayer::DrawSelf(render::Graphics* graphics)
{
    render::Image* image = mImage.Get();
    if (image == nullptr || graphics == nullptr)
        return OB_OK;
    const LayerDrawScope scope(*graphics, *this, IsAdditive() ? render::BLEND_ADDITIVE : render::BLEND_ALPHA);
    graphics->DrawImage(image);
    return OB_OK;
}

void ImageLayer::CalcContentBounds()
{
    math::BoundingBox& box = ContentBox();
    box.SetEmpty();
    const render::Image* image = mImage.Get();
    if (image == nullptr)
        return;
    box.Extend({0.0f, 0.0f, 0.0f});
    box.Extend({static_cast<float>(image->GetWidth()), static_cast<float>(image->GetHeight()), 0.0f});
}

bool ImageLayer::HitTestPoint(const math::Vector3& local)
{
    const render::Image* image = mImage.Get();
    if (image == nullptr)
        return false;
    return image->HitTest(static_cast<int>(local.x + 0.5f), static_cast<int>(local.y + 0.5f)) != 0;
}

} // namespace layer
