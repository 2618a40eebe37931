#pragma once

#include "Core/Render/BMFontDescriptor.h"
#include "Core/Render/Font.h"
#include "Core/Render/GraphicsFriend.h"
#include "Core/Render/InlineRecords.h"
#include "Core/Render/TextBatch.h"
#include "Core/Render/TextLine.h"

#include <memory>
#include <string>
#include <vector>

namespace render
{

class Image;
class Render;

/// A bitmap font: pre-rendered glyphs on page images, described by the ".fnt" file named after
/// the resource (BMFontDescriptor). A shared resource: made by name through the resource manager,
/// given the render that makes its page images (SetRender) and loaded once.
///
/// Text is laid out into lines (line-break characters, word wrap at the layout's maximum width,
/// kerning, letter and line spacing, first-line indent) and aligned line by line (left, right,
/// centre or justified); the glyphs go out as one textured quad each, one vertex allocation and
/// one draw per run of glyphs on one page. Every character's advance belongs to the line it is
/// drawn on, and a draw covers exactly the quads written for it. Kerning enters the line widths
/// (and so where lines wrap) but not where glyphs are drawn.
class BMFont : public Font, public GraphicsFriend
{
public:
    /// Line records kept in place for ordinary texts.
    using TextLines = InlineRecords<TextLine, 1024>;
    /// Page-run records kept in place for ordinary texts.
    using TextBatches = InlineRecords<TextBatch, 256>;

    /// A font without render, glyphs or pages.
    BMFont();
    /// Releases the page images.
    ~BMFont() override;

    /// Hands the font back to the resource manager.
    OBResultEnum Release() override;
    /// Lays text out and reports its size (the widest line, or the layout's maximum width when
    /// the layout does not fit the width; the font size plus a line advance and the line
    /// spacing for every further line); with graphics it also draws it through the context's
    /// image shader in the context's colour and tint, the lines starting at the vertical offset.
    /// A failed allocation, transform or state step ends the draw with its result; glyphs
    /// already queued stay queued.
    OBResultEnum RenderText(Graphics* graphics, DrawTextParam* param, const std::wstring& text,
                            const TextLayout& layout, float out[2]) override;
    /// True when the font has a glyph for code.
    bool HasGlyph(unsigned short code) const override;

    /// The render the page images are made by (not owned); set before the font loads. (GetRender
    /// is the render of the context a text is being drawn through.)
    void SetRender(Render* render) { mPageRender = render; }
    /// Added to the pen's starting y of every text.
    void SetVerticalOffset(float offset) { mVerticalOffset = offset; }

    /// Lays text out into lines (see the class). Characters that have neither a glyph nor the
    /// fallback glyph (null: none) are skipped.
    void LayoutLines(const std::wstring& text, const TextLayout& layout, const BMFontGlyph* fallback,
                     TextLines& lines) const;
    /// The runs of consecutive drawn glyphs (spaces, tabs and skipped characters aside) of the
    /// lines of text that lie on one page, in drawing order.
    void CountBatches(const std::wstring& text, const TextLines& lines, const BMFontGlyph* fallback,
                      TextBatches& batches) const;

    /// The descriptor's values; the glyphs stay after an unload.
    const BMFontDescriptor& GetDescriptor() const { return mDescriptor; }
    /// The glyph of character c, else fallback (which may be null).
    const BMFontGlyph* FindGlyph(wchar_t c, const BMFontGlyph* fallback = nullptr) const;
    /// The image of page id; null when the font has no such page (or is not loaded).
    Image* GetPage(int id) const;
    /// The added starting y.
    float GetVerticalOffset() const { return mVerticalOffset; }

protected:
    /// Reads the resource name + ".fnt" through the file manager and makes every page image
    /// (named by the descriptor, in the resource's folder) through the render. A file that
    /// cannot be read, a descriptor that breaks a rule or a page that cannot be made fails the
    /// load, logged, and leaves the font as it was.
    OBResultEnum OnLoad() override;
    /// Releases the page images. Returns OB_OK.
    OBResultEnum OnUnLoad() override;

private:
    struct GlyphRun;

    void Measure(const TextLines& lines, const TextLayout& layout, float size[2]) const;
    OBResultEnum DrawLines(DrawTextParam* param, const std::wstring& text, const TextLayout& layout,
                           const BMFontGlyph* fallback, const TextLines& lines, const TextBatches& batches,
                           float width);
    OBResultEnum StartRun(GlyphRun& run, const TextBatch& batch);
    void AddQuad(GlyphRun& run, const BMFontGlyph& glyph, float x, float y) const;
    OBResultEnum FinishRun(GlyphRun& run, DrawTextParam* param);
    OBResultEnum MakePages(const BMFontDescriptor& descriptor, std::vector<std::unique_ptr<Image>>& pages) const;

    Render* mPageRender = nullptr;
    BMFontDescriptor mDescriptor;
    std::vector<std::unique_ptr<Image>> mPages;
    float mScale = 1.0f;
    float mVerticalOffset = 0.0f;
};

} // namespace render
