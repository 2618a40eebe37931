#include "Core/Layer/RectHitLayer.h"

namespace layer
{

RectHitLayer::RectHitLayer()
{
    SetHasContent(true);
    InvalidateContent();
}

void RectHitLayer::SetRect(float x, float y, float width, float height)
{
    mX = x;
    mY = y;
    mWidth = width;
    mHeight = height;
    InvalidateContent();
}

void RectHitLayer::CalcContentBounds()
{
    math::BoundingBox& box = ContentBox();
    box.SetEmpty();
    box.Extend({mX, mY, 0.0f});
    box.Extend({mX + mWidth, mY + mHeight, 0.0f});
}

bool RectHitLayer::HitTestPoint(const math::Vector3& /*local*/)
{
    return true;
}

} // namespace layer
