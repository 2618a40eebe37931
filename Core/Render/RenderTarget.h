#pragma once

#include "Core/Math/Matrix4.h"
#include "Core/Render/Image.h"

namespace render
{

/// An off-screen target as a drawable picture (owning its render-target texture), with the
/// projection and viewport that a drawing context bound to it uses.
class RenderTarget : public Image
{
public:
    /// A picture over texture, a render target; its projection is the identity, or with
    /// pixelProjection the render's pixel projection of the texture's size. Offset (0, 0),
    /// scale (1, 1).
    RenderTarget(std::unique_ptr<Texture> texture, bool pixelProjection);

    /// The projection of drawing into the target.
    const math::Matrix4& GetProjection() const { return mProjection; }
    /// Replaces the projection.
    void SetProjection(const math::Matrix4& projection) { mProjection = projection; }
    /// Viewport transform: target x = x × scale x + offset x.
    float GetViewportOffsetX() const { return mViewportOffsetX; }
    /// Viewport transform: target y = y × scale y + offset y.
    float GetViewportOffsetY() const { return mViewportOffsetY; }
    /// See GetViewportOffsetX.
    float GetViewportScaleX() const { return mViewportScaleX; }
    /// See GetViewportOffsetY.
    float GetViewportScaleY() const { return mViewportScaleY; }
    /// Replaces the viewport transform.
    void SetViewport(float offsetX, float offsetY, float scaleX, float scaleY);

private:
    math::Matrix4 mProjection;
    float mViewportOffsetX = 0.0f;
    float mViewportOffsetY = 0.0f;
    float mViewportScaleX = 1.0f;
    float mViewportScaleY = 1.0f;
};

} // namespace render
