#include "Core/Layer/TextLayer.h"

#include "Core/Layer/LayerDrawScope.h"
#include "Core/Render/BlendMode.h"
#include "Core/Render/Font.h"
#include "Core/Render/Graphics.h"

#include <cmath>

namespace layer
{

// ---------------------------------------------------------------------------------------------
// Construction

TextLayer::TextLayer(const resource::ResourcePtr& font, const std::wstring& text) : mFont(font), mText(text)
{
    SetHasContent(true);
    InvalidateContent();
}

// ---------------------------------------------------------------------------------------------
// Settings

void TextLayer::SetFont(const resource::ResourcePtr& font)
{
    mFont = font;
    InvalidateContent();
}

void TextLayer::SetText(const std::wstring& text)
{
    mText = text;
    InvalidateContent();
}

void TextLayer::SetLayout(const render::TextLayout& layout)
{
    mLayout = layout;
    InvalidateContent();
}

void TextLayer::SetAlign(int horizontal, int vertical)
{
    mHorizontalAlign = horizontal;
    mVerticalAlign = vertical;
    InvalidateContent();
}

void TextLayer::SetFitWidth(bool fitWidth)
{
    mFitWidth = fitWidth;
    InvalidateContent();
}

void TextLayer::SnapToPixels()
{
    if (ShownFont() == nullptr)
        return;
    math::BoundingBox box;
    Measure(box);
    const math::Vector3 corner = box.min;
    SetX(std::floor(GetPosition().x + corner.x) - corner.x);
    SetY(std::floor(GetPosition().y + corner.y) - corner.y);
}

// ---------------------------------------------------------------------------------------------
// Drawing and content

OBResultEnum TextLayer::DrawSelf(render::Graphics* graphics)
{
    render::Font* font = ShownFont();
    if (font == nullptr || graphics == nullptr)
        return OB_OK;
    const LayerDrawScope scope(*graphics, *this, IsAdditive() ? render::BLEND_ADDITIVE : render::BLEND_ALPHA);
    render::Font* previous = graphics->GetFont();
    graphics->SetFont(font);
    {
        auto text = graphics->DrawText(mText);
        text->SetLayout(EffectiveLayout());
        text->SetAlign(mHorizontalAlign, mVerticalAlign);
    }
    graphics->SetFont(previous);
    return OB_OK;
}

void TextLayer::CalcContentBounds()
{
    Measure(ContentBox());
}

bool TextLayer::HitTestPoint(const math::Vector3& /*local*/)
{
    return true;
}

// ---------------------------------------------------------------------------------------------
// Private helpers

render::Font* TextLayer::ShownFont() const
{
    return mText.empty() ? nullptr : mFont.GetAs<render::Font>();
}

render::TextLayout TextLayer::EffectiveLayout() const
{
    render::TextLayout layout = mLayout;
    layout.fitWidth = mFitWidth;
    return layout;
}

void TextLayer::Measure(math::BoundingBox& box) const
{
    box.SetEmpty();
    render::Font* font = ShownFont();
    if (font == nullptr)
        return;
    auto measure = font->MeasureText(mText);
    measure->SetLayout(EffectiveLayout());
    measure->SetAlign(mHorizontalAlign, mVerticalAlign);
    measure->SetBoundsOut(&box);
}

} // namespace layer
