#pragma once

#include "Core/Layer/Layer.h"

namespace layer
{

/// An invisible rectangle that catches the pointer: it draws nothing, and every point of its
/// rectangle (local space, right and bottom edges excluded) hits.
class RectHitLayer : public Layer
{
public:
    /// An empty rectangle at the origin.
    RectHitLayer();

    /// Sets the rectangle (local space); the content box follows at the next bounds update.
    void SetRect(float x, float y, float width, float height);
    /// The rectangle's left edge.
    float GetRectX() const { return mX; }
    /// The rectangle's top edge.
    float GetRectY() const { return mY; }
    /// The rectangle's width.
    float GetRectWidth() const { return mWidth; }
    /// The rectangle's height.
    float GetRectHeight() const { return mHeight; }

    /// The content box: the rectangle.
    void CalcContentBounds() override;
    /// Every point of the rectangle hits.
    bool HitTestPoint(const math::Vector3& local) override;

private:
    float mX = 0.0f;
    float mY = 0.0f;
    float mWidth = 0.0f;
    float mHeight = 0.0f;
};

} // namespace layer
