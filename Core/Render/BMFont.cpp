#include "Core/Render/BMFont.h"

#include "Core/App/Application.h"
#include "Core/Base/LogSite.h"
#include "Core/Base/StreamIo.h"
#include "Core/File/FileInfo.h"
#include "Core/File/FileManager.h"
#include "Core/File/Path.h"
#include "Core/Render/BufferDoubleCache.h"
#include "Core/Render/FillQuad.h"
#include "Core/Render/Graphics.h"
#include "Core/Render/Image.h"
#include "Core/Render/IndexBuffer.h"
#include "Core/Render/Render.h"
#include "Core/Render/SVertex2D.h"
#include "Core/Render/ShaderTextured.h"
#include "Core/Render/VertexBuffer.h"
#include "Core/Render/VertexFormatRegistry.h"
#include "Core/Resource/ResourceManager.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace render
{

namespace
{

bool IsSpace(wchar_t c)
{
    return c == L' ' || c == L'\t';
}

/// The amount glyph moves closer to the character before it (0 for none).
float Kerning(const BMFontGlyph& glyph, wchar_t previous)
{
    if (previous == 0 || previous > 0xFFFF)
        return 0.0f;
    const auto found = glyph.kerning.find(static_cast<unsigned short>(previous));
    return found != glyph.kerning.end() ? found->second : 0.0f;
}

/// Where a line's pen starts and what justification adds after each space and each letter.
struct LineStart
{
    float x = 0.0f;
    float perSpace = 0.0f;
    float perLetter = 0.0f;
};

/// The start of line in a text width wide, by the layout's alignment.
LineStart StartOf(const TextLine& line, const TextLayout& layout, float width)
{
    LineStart start;
    const float room = width - line.width;
    switch (layout.lineAlign)
    {
    case 1:
        start.x = room;
        break;
    case 2:
        start.x = std::ceil(room * 0.5f) + line.indent;
        break;
    case 3:
        start.x = line.indent;
        if (!line.wrapped)
            break;
        if (line.spaceCount > 0)
            start.perSpace = room / static_cast<float>(line.spaceCount);
        else if (layout.justifyLetters && line.count >= 2)
            start.perLetter = room / static_cast<float>(line.count - 1);
        break;
    default:
        start.x = line.indent;
        break;
    }
    return start;
}

/// The running state of LayoutLines: the line start d, the width committed before the current
/// word b, the current word's width r, the pending spaces' width q, the spaces since the line
/// start k, the start of the last space run s and the current word's first character f.
struct LineState
{
    std::size_t d = 0;
    std::size_t s = 0;
    std::size_t f = 0;
    float b = 0.0f;
    float r = 0.0f;
    float q = 0.0f;
    int k = 0;
    bool inSpaces = false;
    bool paragraphStart = true;
    bool hasGlyph = false; // a glyph other than a space waits in the current line
};

} // namespace

/// A run of glyphs on one page being written: its allocations and how many quads are in.
struct BMFont::GlyphRun
{
    const TextBatch* batch = nullptr;
    Image* page = nullptr;
    float divisorU = 1.0f;
    float divisorV = 1.0f;
    unsigned diffuse = 0;
    unsigned specular = 0;
    SVertex2D* vertices = nullptr;
    CacheAllocation<VertexBuffer<SVertex2D>> vertexRoom;
    QuadIndices indexRoom;
    unsigned written = 0;
};

// ---------------------------------------------------------------------------------------------
// Construction and destruction

BMFont::BMFont() = default;

BMFont::~BMFont() = default;

// ---------------------------------------------------------------------------------------------
// Public operations

OBResultEnum BMFont::Release()
{
    return resource::ResourceManager::Instance()->Release(this);
}

OBResultEnum BMFont::RenderText(Graphics* graphics, DrawTextParam* param, const std::wstring& text,
                                const TextLayout& layout, float out[2])
{
    if (graphics == nullptr && out == nullptr)
        return OB_OK;
    const BMFontGlyph* fallback = layout.fallback != 0 ? FindGlyph(layout.fallback) : nullptr;
    TextLines lines;
    LayoutLines(text, layout, fallback, lines);
    float size[2] = {};
    Measure(lines, layout, size);
    if (out != nullptr)
    {
        out[0] = size[0];
        out[1] = size[1];
    }
    if (graphics == nullptr || lines.Size() == 0)
        return OB_OK;
    TextBatches batches;
    CountBatches(text, lines, fallback, batches);
    SetGraphics(graphics);
    const OBResultEnum result = DrawLines(param, text, layout, fallback, lines, batches, size[0]);
    // The context lives for one frame only.
    SetGraphics(nullptr);
    return result;
}

bool BMFont::HasGlyph(unsigned short code) const
{
    return mDescriptor.glyphs.count(code) != 0;
}

void BMFont::LayoutLines(const std::wstring& text, const TextLayout& layout, const BMFontGlyph* fallback,
                         TextLines& lines) const
{
    LineState st;
    st.b = layout.firstLineIndent;
    const auto close = [&](std::size_t count, float width, int spaces, bool wrapped) {
        lines.Add({width, st.d, count, spaces, st.paragraphStart ? layout.firstLineIndent : 0.0f, wrapped});
    };
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        const wchar_t c = text[i];
        if (c == layout.lineBreak)
        {
            close(st.inSpaces ? st.s - st.d : i - st.d, st.inSpaces ? st.b + st.r : st.b + st.q + st.r, 0, false);
            st = LineState();
            st.r = layout.firstLineIndent;
            st.d = st.s = st.f = i + 1;
            continue;
        }
        const BMFontGlyph* glyph = FindGlyph(c, fallback);
        if (glyph == nullptr)
            continue;
        if (IsSpace(c))
        {
            if (!st.inSpaces)
            {
                st.s = i;
                st.b += st.q + st.r;
                st.q = 0.0f;
                st.r = 0.0f;
            }
            st.q += layout.letterSpacing + glyph->xAdvance;
            ++st.k;
            st.inSpaces = true;
            continue;
        }
        if (st.inSpaces)
        {
            st.inSpaces = false;
            st.f = i;
        }
        st.hasGlyph = true;
        const float step = layout.letterSpacing + glyph->xAdvance + Kerning(*glyph, i > 0 ? text[i - 1] : 0);
        st.r += step;
        // A line keeps at least one glyph, however wide.
        if (layout.maxWidth <= 0.0f || st.b + st.q + st.r <= layout.maxWidth || i == st.d)
            continue;
        if (st.s == st.d)
        {
            // No space since the line start: the word is cut before c, which starts the next
            // line with its own advance (a kerning pair does not reach across lines).
            close(i - st.d, st.b + st.q + st.r - step, 0, true);
            st.d = st.s = st.f = i;
            st.r = layout.letterSpacing + glyph->xAdvance;
        }
        else
        {
            // The current word moves down whole.
            close(st.s - st.d, st.b, st.k - static_cast<int>(st.f - st.s), true);
            st.d = st.s = st.f;
        }
        st.b = 0.0f;
        st.q = 0.0f;
        st.k = 0;
        st.paragraphStart = false;
    }
    // The rest makes a last line when it is wide or holds a glyph (one whose advance is 0 too).
    if (st.b + st.r > 0.0f || st.hasGlyph)
    {
        close(st.inSpaces ? st.s - st.d : text.size() - st.d, st.inSpaces ? st.b + st.r : st.b + st.q + st.r, 0, false);
    }
}

void BMFont::CountBatches(const std::wstring& text, const TextLines& lines, const BMFontGlyph* fallback,
                          TextBatches& batches) const
{
    TextBatch run;
    for (std::size_t l = 0; l < lines.Size(); ++l)
    {
        const TextLine& line = lines[l];
        for (std::size_t i = line.first; i < line.first + line.count; ++i)
        {
            const BMFontGlyph* glyph = FindGlyph(text[i], fallback);
            if (glyph == nullptr || IsSpace(text[i]))
                continue;
            if (run.count > 0 && glyph->page != run.page)
            {
                batches.Add(run);
                run.count = 0;
            }
            run.page = glyph->page;
            ++run.count;
        }
    }
    if (run.count > 0)
        batches.Add(run);
}

const BMFontGlyph* BMFont::FindGlyph(wchar_t c, const BMFontGlyph* fallback) const
{
    // Codes above 16 bits have no glyph: a font maps 16-bit codes only.
    if (c < 0 || c > 0xFFFF)
        return fallback;
    const auto found = mDescriptor.glyphs.find(static_cast<unsigned short>(c));
    return found != mDescriptor.glyphs.end() ? &found->second : fallback;
}

Image* BMFont::GetPage(int id) const
{
    if (id < 0 || static_cast<std::size_t>(id) >= mPages.size())
        return nullptr;
    return mPages[static_cast<std::size_t>(id)].get();
}

// ---------------------------------------------------------------------------------------------
// Protected operations

OBResultEnum BMFont::OnLoad()
{
    const std::wstring path = GetName() + L".fnt";
    const std::unique_ptr<file::FileInfo> file = file::FileManager::Instance()->OpenFile(path, nullptr, 0, nullptr);
    const base::StreamHolder stream = file ? file->Open() : base::StreamHolder();
    if (!stream)
    {
        OB_LOG_BLOCK(L"Font '%s': '%s' cannot be opened.\n", GetName(), path);
        return OB_FAIL;
    }
    std::string bytes;
    if (base::StreamReadAll(*stream, bytes) != OB_OK)
    {
        OB_LOG_BLOCK(L"Font '%s': '%s' cannot be read whole.\n", GetName(), path);
        return OB_FAIL;
    }
    const float scale = app::Application::Instance()->GetContentScaleY();
    BMFontDescriptor descriptor;
    if (descriptor.Parse(bytes, scale, GetName()) != OB_OK)
        return OB_FAIL;
    std::vector<std::unique_ptr<Image>> pages;
    const OBResultEnum made = MakePages(descriptor, pages);
    if (made != OB_OK)
        return made;
    mDescriptor = std::move(descriptor);
    mPages = std::move(pages);
    mScale = scale;
    mBase = mDescriptor.base;
    mSize = mDescriptor.size;
    return OB_OK;
}

OBResultEnum BMFont::OnUnLoad()
{
    mPages.clear();
    return OB_OK;
}

// ---------------------------------------------------------------------------------------------
// Private helpers

void BMFont::Measure(const TextLines& lines, const TextLayout& layout, float size[2]) const
{
    float width = 0.0f;
    for (std::size_t l = 0; l < lines.Size(); ++l)
        width = std::max(width, lines[l].width);
    if (!layout.fitWidth && layout.maxWidth > 0.0f)
        width = layout.maxWidth;
    float height = GetSize();
    if (lines.Size() >= 2)
        height += static_cast<float>(lines.Size() - 1) * (GetLineAdvance() + layout.lineSpacing);
    size[0] = width;
    size[1] = height;
}

OBResultEnum BMFont::DrawLines(DrawTextParam* param, const std::wstring& text, const TextLayout& layout,
                               const BMFontGlyph* fallback, const TextLines& lines, const TextBatches& batches,
                               float width)
{
    if (CheckBound(L"A text draw") != OB_OK)
        return OB_FAIL;
    ShaderTextured* shader = GetGraphics()->GetImageShader();
    if (shader == nullptr)
    {
        OB_LOG(L"Font '%s': a text draw needs a started render; nothing is drawn\n", GetName());
        return OB_FAIL;
    }
    SetShaderImpl(shader->GetImpl());
    if (SetShader(shader) != OB_OK)
        return OB_FAIL;
    GlyphRun run;
    run.diffuse = GetGraphics()->GetColorWord();
    run.specular = GetGraphics()->GetTintWord();
    std::size_t nextBatch = 0;
    float penY = mVerticalOffset;
    for (std::size_t l = 0; l < lines.Size(); ++l)
    {
        const TextLine& line = lines[l];
        const LineStart start = StartOf(line, layout, width);
        float penX = start.x;
        for (std::size_t i = line.first; i < line.first + line.count; ++i)
        {
            const BMFontGlyph* glyph = FindGlyph(text[i], fallback);
            if (glyph == nullptr)
                continue;
            if (IsSpace(text[i]))
            {
                penX += glyph->xAdvance + layout.letterSpacing + start.perSpace;
                continue;
            }
            if (run.batch == nullptr || run.written == run.batch->count)
            {
                // The batches were counted over these very glyphs.
                assert(nextBatch < batches.Size());
                if (FinishRun(run, param) != OB_OK || StartRun(run, batches[nextBatch++]) != OB_OK)
                    return OB_FAIL;
            }
            AddQuad(run, *glyph, penX, penY);
            penX += glyph->xAdvance + layout.letterSpacing + start.perLetter;
        }
        penY += GetLineAdvance() + layout.lineSpacing;
    }
    return FinishRun(run, param);
}

OBResultEnum BMFont::StartRun(GlyphRun& run, const TextBatch& batch)
{
    run.batch = &batch;
    run.written = 0;
    run.page = GetPage(batch.page);
    if (run.page == nullptr || run.page->GetWidth() == 0 || run.page->GetHeight() == 0)
    {
        OB_LOG(L"Font '%s' has no picture for page %d (is it loaded?); the text is cut short\n", GetName(), batch.page);
        return OB_FAIL;
    }
    run.divisorU = static_cast<float>(run.page->GetWidth()) * mScale;
    run.divisorV = static_cast<float>(run.page->GetHeight()) * mScale;
    auto* vertexCache = GetRender()->GetVertexCache<SVertex2D>();
    if (vertexCache == nullptr || vertexCache->Allocate(4 * batch.count, run.vertices, run.vertexRoom) != OB_OK ||
        GetRender()->AllocateQuadIndices(run.vertexRoom.first, batch.count, run.indexRoom) != OB_OK)
    {
        OB_LOG(L"Font '%s': the frame's caches have no room for %d glyphs; the text is cut short\n", GetName(),
               static_cast<int>(batch.count));
        run.batch = nullptr;
        return OB_FAIL;
    }
    return OB_OK;
}

void BMFont::AddQuad(GlyphRun& run, const BMFontGlyph& glyph, float x, float y) const
{
    const float x0 = x + glyph.xOffset;
    const float y0 = y + glyph.yOffset;
    SVertex2D* vertices = run.vertices + 4 * run.written;
    FillQuadVertices(vertices, {x0, y0, 0.0f, 1.0f}, {x0 + glyph.width, y0 + glyph.height, 0.0f, 1.0f},
                     glyph.x / run.divisorU, glyph.y / run.divisorV, (glyph.x + glyph.width) / run.divisorU,
                     (glyph.y + glyph.height) / run.divisorV);
    for (unsigned v = 0; v < 4; ++v)
    {
        vertices[v].diffuse = run.diffuse;
        vertices[v].specular = run.specular;
    }
    ++run.written;
}

OBResultEnum BMFont::FinishRun(GlyphRun& run, DrawTextParam* param)
{
    // Only the quads written are drawn, whatever the run had room for.
    if (run.batch == nullptr || run.written == 0)
        return OB_OK;
    const VertexFormat& format = *VertexFormatRegistry::Get(SVertex2D::kFormatId);
    const unsigned count = 4 * run.written;
    const OBResultEnum moved = param != nullptr ? param->AlignAndTransform(run.vertices, format, count)
                                                : TransformVertices(run.vertices, format, count);
    if (moved != OB_OK)
        return OB_FAIL;
    OffsetHalfPixel(run.vertices, format, count);
    if (GetGraphics()->GetImageShader()->SetTexture(run.page->GetTexture()) != OB_OK)
        return OB_FAIL;
    SetVertexBuffer(run.vertexRoom.buffer->GetImpl());
    SetIndexBuffer(run.indexRoom.buffer);
    if (CommitState() != OB_OK)
        return OB_FAIL;
    return GetRender()->DrawIndexedPrimitive(PRIMITIVE_TRIANGLE_LIST, run.indexRoom.first, 2 * run.written,
                                             run.vertexRoom.first, count);
}

OBResultEnum BMFont::MakePages(const BMFontDescriptor& descriptor, std::vector<std::unique_ptr<Image>>& pages) const
{
    pages.resize(descriptor.pageFiles.size());
    const std::wstring folder = file::GetDirectory(GetName());
    for (std::size_t id = 0; id < pages.size(); ++id)
    {
        const std::wstring& file = descriptor.pageFiles[id];
        if (file.empty())
            continue;
        if (mPageRender == nullptr)
        {
            OB_LOG_BLOCK(L"Font '%s': no render to make its pages with.\n", GetName());
            return OB_FAIL;
        }
        const OBResultEnum result = mPageRender->CreateImage(folder + file, nullptr, pages[id], nullptr);
        if (result != OB_OK)
        {
            OB_LOG_BLOCK(L"Font '%s': page %d ('%s') cannot be loaded.\n", GetName(), static_cast<int>(id),
                         folder + file);
            return result;
        }
    }
    return OB_OK;
}

} // namespace render
