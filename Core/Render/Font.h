#pragma once

#include "Core/Base/Result.h"
#include "Core/Render/DrawTextParam.h"
#include "Core/Render/DrawUntransformedParam.h"
#include "Core/Resource/Resource.h"

#include <string>

namespace render
{

class Graphics;

/// A font as drawing sees it: it lays a text out and emits its glyphs through a drawing
/// context, or only measures the text without one. The font kinds (bitmap fonts) derive from it.
class Font : public resource::Resource
{
public:
    /// The distance from the top of a line to its baseline.
    virtual float GetBase() const { return mBase; }
    /// The part of a line below the baseline: the size less the base.
    virtual float GetDescent() const { return mSize - mBase; }
    /// The height of one line of text.
    virtual float GetSize() const { return mSize; }
    /// The distance from one line's top to the next one's: the size plus the line gap.
    virtual float GetLineAdvance() const { return mSize + mGap; }
    /// The space between two lines (0).
    virtual float GetLineGap() const { return mGap; }
    /// Lays text out with layout and writes its width and height to out (when given); with
    /// graphics it also emits the glyphs, calling back param's AlignAndTransform (when a
    /// parameter is given) for every batch of glyph vertices. Without graphics and without out
    /// nothing happens.
    virtual OBResultEnum RenderText(Graphics* graphics, DrawTextParam* param, const std::wstring& text,
                                    const TextLayout& layout, float out[2]) = 0;
    /// True when the font has a glyph for the character code.
    virtual bool HasGlyph(unsigned short code) const = 0;

    /// A pending text parameter bound to this font and to no context: its owner sets the layout,
    /// the alignments and the outputs, and its destruction measures. text must outlive it.
    DrawUntransformedParam<DrawTextParam> MeasureText(const std::wstring& text);
    /// A temporary text would not outlive the parameter.
    DrawUntransformedParam<DrawTextParam> MeasureText(const std::wstring&& text) = delete;

protected:
    float mBase = 0.0f; ///< distance from the top of a line to the baseline
    float mSize = 0.0f; ///< height of one line of text
    float mGap = 0.0f;  ///< space between two lines
};

} // namespace render
