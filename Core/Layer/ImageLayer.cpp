#include "Core/Layer/ImageLayer.h"

#include "Core/Layer/LayerDrawScope.h"
#include "Core/Render/BlendMode.h"
#include "Core/Render/Graphics.h"
#include "Core/Render/Image.h"

namespace layer
{

// ---- construction and destruction ------------------------------------------------------------

ImageLayer::ImageLayer()
{
    SetHasContent(true);
    InvalidateContent();
}

ImageLayer::~ImageLayer()
{
    if (mOwned)
        delete mImage;
}

// ---- picture ---------------------------------------------------------------------------------

void ImageLayer::SetImage(render::Image* image, bool owned)
{
    if (mOwned && mImage != image)
        delete mImage;
    mImage = image;
    mOwned = owned && image != nullptr;
    InvalidateContent();
}

// ---- drawing and content ---------------------------------------------------------------------

OBResultEnum ImageLayer::DrawSelf(render::Graphics* graphics)
{
    if (mImage == nullptr || graphics == nullptr)
        return OB_OK;
    const LayerDrawScope scope(*graphics, *this, IsAdditive() ? render::BLEND_ADDITIVE : render::BLEND_ALPHA);
    graphics->DrawImage(mImage);
    return OB_OK;
}

void ImageLayer::CalcContentBounds()
{
    math::BoundingBox& box = ContentBox();
    box.SetEmpty();
    if (mImage == nullptr)
        return;
    box.Extend({0.0f, 0.0f, 0.0f});
    box.Extend({static_cast<float>(mImage->GetWidth()), static_cast<float>(mImage->GetHeight()), 0.0f});
}

bool ImageLayer::HitTestPoint(const math::Vector3& local)
{
    if (mImage == nullptr)
        return false;
    return mImage->HitTest(static_cast<int>(local.x + 0.5f), static_cast<int>(local.y + 0.5f)) != 0;
}

} // namespace layer
