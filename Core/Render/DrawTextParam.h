#pragma once

#include "Core/Base/Result.h"
#include "Core/Render/Align.h"
#include "Core/Render/GraphicsFriend.h"
#include "Core/Render/TextLayout.h"

#include <string>

namespace math
{
class BoundingBox;
}

namespace render
{

class DrawParam;
class Font;

/// The payload of a text draw: a text (not owned: it must outlive the parameter) laid out by a
/// font and aligned against the origin as a whole. Bound to no context it only measures: the
/// size and bounds outputs are written, nothing is drawn.
class DrawTextParam : public GraphicsFriend
{
public:
    /// text in font, drawn through graphics (or measured, with none).
    DrawTextParam(Graphics* graphics, const std::wstring* text, Font* font);

    /// Sets the layout the font lays the text out with.
    void SetLayout(const TextLayout& layout) { mLayout = layout; }
    /// Sets the alignments of the whole text (a HorizontalAlign, a VerticalAlign).
    void SetAlign(int horizontal, int vertical);
    /// Where the draw writes the text's width and height; either may be null.
    void SetSizeOut(float* width, float* height);
    /// A box that the draw sets to the aligned, transformed extent of the text; may be null.
    void SetBoundsOut(math::BoundingBox* bounds) { mBounds = bounds; }

    /// Lets the font lay out and emit the text (calling back AlignAndTransform for every batch
    /// of glyph vertices), then writes the outputs. The first failure is returned.
    OBResultEnum Draw(DrawParam* performing);
    /// The vertex step of the font's batches: moves the positions of count vertices of format
    /// by the alignment offset of the text's size (right: −width, centre: ⌊−width / 2⌋; bottom:
    /// −height, centre: −⌊height / 2⌋, baseline: −the font's base), then runs the performing
    /// parameter's transform and the context's transform.
    OBResultEnum AlignAndTransform(void* vertices, const VertexFormat& format, unsigned count);

    /// The layout.
    const TextLayout& GetLayout() const { return mLayout; }
    /// The text's width, as the font reported it.
    float GetWidth() const { return mSize[0]; }
    /// The text's height, as the font reported it.
    float GetHeight() const { return mSize[1]; }

private:
    OBResultEnum WriteBounds();

    const std::wstring* mText;
    Font* mFont;
    TextLayout mLayout;
    int mHorizontalAlign = ALIGN_LEFT;
    int mVerticalAlign = ALIGN_TOP;
    float mSize[2] = {};
    DrawParam* mPerforming = nullptr;
    float* mWidthOut = nullptr;
    float* mHeightOut = nullptr;
    math::BoundingBox* mBounds = nullptr;
};

} // namespace render
