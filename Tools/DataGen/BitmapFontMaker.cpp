#include "Tools/DataGen/BitmapFontMaker.h"

#include "Tools/DataGen/DataSet.h"
#include "Tools/DataGen/FaceText.h"
#include "Tools/DataGen/Style.h"
#include "Tools/DataGen/XmlText.h"

#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H

#include <tinyxml2.h>

#include <cmath>

namespace datagen
{

namespace
{

constexpr int kPageWidth = 512;
constexpr int kLargestPage = 2048;
constexpr int kGap = 2; // between glyph cells, so that filtering never reads a neighbour

/// FreeType's 26.6 fixed point as pixels.
double Pixels(FT_Pos value)
{
    return static_cast<double>(value) / 64.0;
}

} // namespace

/// A glyph's measures and its cell on the page.
struct BitmapFontMaker::Glyph
{
    char32_t code = 0;
    FT_UInt index = 0;
    double advance = 0.0; // unhinted, pixels
    int left = 0;         // cell's left edge from the pen, pixels
    int top = 0;          // cell's top edge from the baseline (negative: above), pixels
    int width = 0;        // cell size
    int height = 0;
    int x = 0; // cell position on the page
    int y = 0;
};

// ---------------------------------------------------------------------------------------------
// Construction

BitmapFontMaker::BitmapFontMaker(const FaceText& face, FontSpec spec)
    : mText(face), mFace(face.Face()), mSpec(std::move(spec))
{
}

// ---------------------------------------------------------------------------------------------
// Public operations

bool BitmapFontMaker::Make(const std::vector<char32_t>& codes, DataSet& set)
{
    const std::string item = "data/font/" + mSpec.name + ".fnt";
    if (FT_Set_Char_Size(mFace, 0, static_cast<FT_F26Dot6>(std::lround(mSpec.em * 64.0)), 72, 72) != 0)
        return set.Fail(item, "the face cannot be sized");
    // The capitals sit in the middle of the line box; descenders hang into its lower margin.
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(mFace, FT_SFNT_OS2));
    const double capHeight = (os2 != nullptr ? os2->sCapHeight : 700) * mSpec.em / mFace->units_per_EM;
    mBase = static_cast<int>(std::lround((mSpec.size + capHeight) / 2.0));

    std::vector<Glyph> glyphs(codes.size());
    for (std::size_t i = 0; i < codes.size(); ++i)
    {
        if (!Measure(codes[i], glyphs[i], set))
            return false;
    }
    int pageHeight = 0;
    if (!Pack(glyphs, pageHeight, set))
        return false;
    Canvas page(kPageWidth, pageHeight);
    for (const Glyph& glyph : glyphs)
    {
        if (!mText.LoadGlyph(glyph.index, mSpec.em, mSpec.embolden))
            return set.Fail(item, "a glyph cannot be loaded again");
        Draw(page, glyph);
    }
    const std::string png = page.EncodePng();
    if (png.empty())
        return set.Fail(item, "the page cannot be encoded");
    return set.Write("data/font/" + mSpec.name + "_0.png", png) && set.Write(item, Descriptor(glyphs, pageHeight));
}

// ---------------------------------------------------------------------------------------------
// Private helpers

bool BitmapFontMaker::Measure(char32_t code, Glyph& glyph, DataSet& set)
{
    const std::string item = "data/font/" + mSpec.name + ".fnt";
    glyph.code = code;
    glyph.index = FT_Get_Char_Index(mFace, code);
    if (glyph.index == 0)
        return set.Fail(item, "the face has no glyph for U+" + std::to_string(static_cast<unsigned>(code)));
    if (!mText.LoadGlyph(glyph.index, mSpec.em, mSpec.embolden))
        return set.Fail(item, "the glyph of U+" + std::to_string(static_cast<unsigned>(code)) + " is not an outline");
    glyph.advance = static_cast<double>(mFace->glyph->linearHoriAdvance) / 65536.0 + mSpec.embolden;
    FT_BBox box;
    FT_Outline_Get_CBox(&mFace->glyph->outline, &box);
    if (mFace->glyph->outline.n_points == 0)
    {
        glyph.width = glyph.height = 0; // a space: advance only
        return true;
    }
    const int pad = static_cast<int>(std::ceil(mSpec.outline)) + 1;
    const int shadow = static_cast<int>(std::ceil(mSpec.shadow));
    glyph.left = static_cast<int>(std::floor(Pixels(box.xMin))) - pad;
    glyph.top = -static_cast<int>(std::ceil(Pixels(box.yMax))) - pad;
    glyph.width = static_cast<int>(std::ceil(Pixels(box.xMax))) + pad - glyph.left;
    glyph.height = -static_cast<int>(std::floor(Pixels(box.yMin))) + pad + shadow - glyph.top;
    return true;
}

bool BitmapFontMaker::Pack(std::vector<Glyph>& glyphs, int& pageHeight, DataSet& set) const
{
    int x = kGap, y = kGap, row = 0;
    for (Glyph& glyph : glyphs)
    {
        if (glyph.width == 0)
            continue;
        if (x + glyph.width + kGap > kPageWidth)
        {
            x = kGap;
            y += row + kGap;
            row = 0;
        }
        glyph.x = x;
        glyph.y = y;
        x += glyph.width + kGap;
        row = std::max(row, glyph.height);
    }
    pageHeight = (y + row + kGap + 3) / 4 * 4;
    if (pageHeight > kLargestPage)
        return set.Fail("data/font/" + mSpec.name + ".fnt", "the glyphs do not fit one page");
    return true;
}

void BitmapFontMaker::Draw(Canvas& page, const Glyph& glyph) const
{
    if (glyph.width == 0)
        return;
    cairo_t* cr = page.Cr();
    const double penX = glyph.x - glyph.left;
    const double baseY = glyph.y - glyph.top;
    cairo_save(cr);
    cairo_rectangle(cr, glyph.x, glyph.y, glyph.width, glyph.height);
    cairo_clip(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 2.0 * mSpec.outline);
    // Drop shadow: the outlined shape, lower down.
    Path(cr, penX, baseY + mSpec.shadow);
    page.SetColor(style::kInk.WithAlpha(0.55));
    cairo_fill_preserve(cr);
    cairo_stroke(cr);
    // Outline, then the cream face shaded towards its foot.
    Path(cr, penX, baseY);
    page.SetColor(style::kInk);
    cairo_stroke_preserve(cr);
    page.FillVertical(style::kCream, style::kCreamShade, baseY - mSpec.size * 0.55, baseY + 1.0);
    cairo_new_path(cr);
    cairo_restore(cr);
}

void BitmapFontMaker::Path(cairo_t* cr, double x, double y) const
{
    cairo_new_path(cr);
    mText.AddSlotPath(cr, x, y);
}

std::string BitmapFontMaker::Descriptor(const std::vector<Glyph>& glyphs, int pageHeight) const
{
    tinyxml2::XMLDocument document;
    document.InsertEndChild(document.NewDeclaration());
    tinyxml2::XMLElement* font = document.NewElement("font");
    document.InsertEndChild(font);

    const int pad = static_cast<int>(std::ceil(mSpec.outline)) + 1;
    const std::string padding =
        std::to_string(pad) + "," + std::to_string(pad) + "," + std::to_string(pad) + "," + std::to_string(pad);
    tinyxml2::XMLElement* info = font->InsertNewChildElement("info");
    info->SetAttribute("face", mFace->family_name != nullptr ? mFace->family_name : "");
    info->SetAttribute("size", mSpec.size);
    info->SetAttribute("bold", 1);
    info->SetAttribute("italic", 0);
    info->SetAttribute("charset", "");
    info->SetAttribute("unicode", 1);
    info->SetAttribute("stretchH", 100);
    info->SetAttribute("smooth", 1);
    info->SetAttribute("aa", 1);
    info->SetAttribute("padding", padding.c_str());
    info->SetAttribute("spacing", "2,2");
    info->SetAttribute("outline", static_cast<int>(std::lround(mSpec.outline)));

    tinyxml2::XMLElement* common = font->InsertNewChildElement("common");
    common->SetAttribute("lineHeight", mSpec.size);
    common->SetAttribute("base", mBase);
    common->SetAttribute("scaleW", kPageWidth);
    common->SetAttribute("scaleH", pageHeight);
    common->SetAttribute("pages", 1);
    common->SetAttribute("packed", 0);
    common->SetAttribute("alphaChnl", 0);
    common->SetAttribute("redChnl", 4);
    common->SetAttribute("greenChnl", 4);
    common->SetAttribute("blueChnl", 4);

    tinyxml2::XMLElement* page = font->InsertNewChildElement("pages")->InsertNewChildElement("page");
    page->SetAttribute("id", 0);
    page->SetAttribute("file", (mSpec.name + "_0.png").c_str());

    tinyxml2::XMLElement* chars = font->InsertNewChildElement("chars");
    chars->SetAttribute("count", static_cast<int>(glyphs.size()));
    for (const Glyph& glyph : glyphs)
    {
        tinyxml2::XMLElement* c = chars->InsertNewChildElement("char");
        c->SetAttribute("id", static_cast<unsigned>(glyph.code));
        c->SetAttribute("x", glyph.x);
        c->SetAttribute("y", glyph.y);
        c->SetAttribute("width", glyph.width);
        c->SetAttribute("height", glyph.height);
        c->SetAttribute("xoffset", glyph.left);
        c->SetAttribute("yoffset", mBase + glyph.top);
        c->SetAttribute("xadvance", static_cast<int>(std::lround(glyph.advance)) + mSpec.air);
        c->SetAttribute("page", 0);
        c->SetAttribute("chnl", 15);
    }

    tinyxml2::XMLElement* kernings = font->InsertNewChildElement("kernings");
    const double unit = mSpec.em / mFace->units_per_EM;
    for (const Glyph& first : glyphs)
    {
        for (const Glyph& second : glyphs)
        {
            const long amount = std::lround(mText.Kerning().Amount(static_cast<std::uint16_t>(first.index),
                                                                   static_cast<std::uint16_t>(second.index)) *
                                            unit);
            if (amount == 0)
                continue;
            tinyxml2::XMLElement* pair = kernings->InsertNewChildElement("kerning");
            pair->SetAttribute("first", static_cast<unsigned>(first.code));
            pair->SetAttribute("second", static_cast<unsigned>(second.code));
            pair->SetAttribute("amount", static_cast<int>(amount));
        }
    }
    return XmlText(document);
}

} // namespace datagen
