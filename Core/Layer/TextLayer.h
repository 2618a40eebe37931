#pragma once

#include "Core/Layer/Layer.h"
#include "Core/Render/Align.h"
#include "Core/Render/TextLayout.h"
#include "Core/Resource/ResourcePtr.h"

#include <string>

namespace render
{
class Font;
}

namespace layer
{

/// A layer showing a text in a font, laid out and aligned against its origin. Its content box is
/// the measured extent of the aligned text, every point of which hits.
class TextLayer : public Layer
{
public:
    /// A layer without font or text and without content.
    TextLayer() = default;
    /// A layer with content showing text in font (a handle to a render::Font, shared).
    TextLayer(const resource::ResourcePtr& font, const std::wstring& text);

    /// Shows the text in font (a handle to a render::Font, shared; empty: none).
    void SetFont(const resource::ResourcePtr& font);
    /// Shows text.
    void SetText(const std::wstring& text);
    /// Sets the layout the text is laid out with (its fit-width flag is replaced by the layer's).
    void SetLayout(const render::TextLayout& layout);
    /// Sets the alignment of the whole text against the origin (render::HorizontalAlign,
    /// render::VerticalAlign).
    void SetAlign(int horizontal, int vertical);
    /// Sets the fit-width flag used in place of the layout's own.
    void SetFitWidth(bool fitWidth);

    /// The font handle.
    const resource::ResourcePtr& GetFont() const { return mFont; }
    /// The text.
    const std::wstring& GetText() const { return mText; }
    /// The layout (its fit-width flag as set, not the layer's).
    const render::TextLayout& GetLayout() const { return mLayout; }

    /// Moves the layer so that the top-left corner of the drawn text falls on a whole pixel.
    void SnapToPixels();

    /// Draws the text in the layer's font, transform, colour and blending.
    OBResultEnum DrawSelf(render::Graphics* graphics) override;
    /// The content box: the measured extent of the aligned text; empty without font or text.
    void CalcContentBounds() override;
    /// Every point of the text's box hits.
    bool HitTestPoint(const math::Vector3& local) override;

private:
    /// The font, or null without one or without a text to show.
    render::Font* ShownFont() const;
    /// The layout with the layer's fit-width flag.
    render::TextLayout EffectiveLayout() const;
    /// Measures the aligned text into box (emptied first).
    void Measure(math::BoundingBox& box) const;

    resource::ResourcePtr mFont;
    std::wstring mText;
    render::TextLayout mLayout;
    int mHorizontalAlign = render::ALIGN_LEFT;
    int mVerticalAlign = render::ALIGN_TOP;
    bool mFitWidth = false;
};

} // namespace layer
