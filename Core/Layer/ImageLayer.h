#pragma once

#include "Core/Base/MaybeOwned.h"
#include "Core/Layer/Layer.h"

namespace render
{
class Image;
}

namespace layer
{

/// A layer showing a picture at its origin, hit where the picture's mask is set.
class ImageLayer : public Layer
{
public:
    /// A layer without a picture (content to be computed once it has one).
    ImageLayer();
    /// Deletes the picture when the layer owns it.
    ~ImageLayer() override;

    /// Shows image (null: none), owned when owned; a picture owned before is deleted first. The
    /// content box is recomputed at the next bounds update.
    void SetImage(render::Image* image, bool owned);
    /// The picture shown, or null.
    render::Image* GetImage() const { return mImage.Get(); }
    /// Empties the picture (its texture goes, its size stays) when the layer owns it; a picture
    /// lent to the layer is its owner's.
    void ReleaseOwnedImage();

    /// Draws the picture with the layer's transform, colour and blending.
    OBResultEnum DrawSelf(render::Graphics* graphics) override;
    /// The content box: the picture's rectangle from the origin; empty without a picture.
    void CalcContentBounds() override;
    /// True where the picture's hit mask is set at the pixel of local.
    bool HitTestPoint(const math::Vector3& local) override;

private:
    base::MaybeOwned<render::Image> mImage; ///< deleted with the layer when owned
};

} // namespace layer
