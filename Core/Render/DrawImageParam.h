#pragma once

#include "Core/Base/Result.h"
#include "Core/Render/Align.h"
#include "Core/Render/GraphicsFriend.h"

namespace render
{

class DrawParam;
class Image;

/// The payload of an image draw: a source rectangle of an image (in image pixels) drawn as one
/// textured quad, aligned against the origin and optionally mirrored, in the context's colour
/// and tint with its image shader.
class DrawImageParam : public GraphicsFriend
{
public:
    /// The source rectangle (x, y, w, h) of image, drawn through graphics, left and top aligned.
    DrawImageParam(Graphics* graphics, Image* image, float x, float y, float w, float h);

    /// Sets the alignments (a HorizontalAlign; a VerticalAlign other than ALIGN_BASELINE).
    void SetAlign(int horizontal, int vertical);
    /// Mirrors the picture across (swapping its texture's left and right) and down.
    void SetFlip(bool x, bool y);

    /// Draws the quad: 4 vertices from the frame's cache and the indices of a quad
    /// (Render::AllocateQuadIndices), positions aligned, then moved by performing's transform,
    /// the context's transform and the half-pixel offset, texture coordinates mapped into the
    /// image's place in its texture, the context's colour and tint; the state and one indexed
    /// triangle-list draw go to the render. The first failure is returned and nothing is drawn.
    OBResultEnum Draw(DrawParam* performing);

    /// The picture drawn.
    Image* GetImage() const { return mImage; }

private:
    Image* mImage;
    int mHorizontalAlign = ALIGN_LEFT;
    int mVerticalAlign = ALIGN_TOP;
    bool mFlipX = false;
    bool mFlipY = false;
    float mSourceX;
    float mSourceY;
    float mSourceWidth;
    float mSourceHeight;
};

} // namespace render
