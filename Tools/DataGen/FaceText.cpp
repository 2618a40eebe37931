#include "Tools/DataGen/FaceText.h"

#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H

#include <cmath>

namespace datagen
{

namespace
{

/// FreeType's 26.6 fixed point as pixels.
double Pixels(FT_Pos value)
{
    return static_cast<double>(value) / 64.0;
}

/// Outline walk into a cairo path: the glyph's origin at (x, y), y flipped to point down.
struct PathSink
{
    cairo_t* cr;
    double x;
    double y;
    FT_Vector last{};

    double X(const FT_Vector* v) const { return x + Pixels(v->x); }
    double Y(const FT_Vector* v) const { return y - Pixels(v->y); }

    static int Move(const FT_Vector* to, void* user)
    {
        auto* sink = static_cast<PathSink*>(user);
        cairo_close_path(sink->cr);
        cairo_move_to(sink->cr, sink->X(to), sink->Y(to));
        sink->last = *to;
        return 0;
    }
    static int Line(const FT_Vector* to, void* user)
    {
        auto* sink = static_cast<PathSink*>(user);
        cairo_line_to(sink->cr, sink->X(to), sink->Y(to));
        sink->last = *to;
        return 0;
    }
    static int Conic(const FT_Vector* control, const FT_Vector* to, void* user)
    {
        // A quadratic span as the cubic that draws the same curve.
        auto* sink = static_cast<PathSink*>(user);
        const double x0 = sink->X(&sink->last), y0 = sink->Y(&sink->last);
        const double cx = sink->X(control), cy = sink->Y(control);
        const double x3 = sink->X(to), y3 = sink->Y(to);
        cairo_curve_to(sink->cr, x0 + 2.0 / 3.0 * (cx - x0), y0 + 2.0 / 3.0 * (cy - y0), x3 + 2.0 / 3.0 * (cx - x3),
                       y3 + 2.0 / 3.0 * (cy - y3), x3, y3);
        sink->last = *to;
        return 0;
    }
    static int Cubic(const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* user)
    {
        auto* sink = static_cast<PathSink*>(user);
        cairo_curve_to(sink->cr, sink->X(c1), sink->Y(c1), sink->X(c2), sink->Y(c2), sink->X(to), sink->Y(to));
        sink->last = *to;
        return 0;
    }
};

/// The face's "GPOS" table, empty when it has none.
std::string GposTable(FT_Face face)
{
    FT_ULong length = 0;
    if (FT_Load_Sfnt_Table(face, TTAG_GPOS, 0, nullptr, &length) != 0 || length == 0)
        return {};
    std::string table(length, '\0');
    if (FT_Load_Sfnt_Table(face, TTAG_GPOS, 0, reinterpret_cast<FT_Byte*>(table.data()), &length) != 0)
        return {};
    return table;
}

/// The Latin-1 code points of UTF-8 text (other characters become "?").
std::u32string Decode(const std::string& text)
{
    std::u32string codes;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80)
            codes.push_back(byte);
        else if ((byte == 0xC2 || byte == 0xC3) && i + 1 < text.size())
            codes.push_back(
                static_cast<char32_t>(((byte & 0x1F) << 6) | (static_cast<unsigned char>(text[++i]) & 0x3F)));
        else
            codes.push_back(U'?');
    }
    return codes;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction and destruction

FaceText::~FaceText()
{
    if (mFace != nullptr)
        FT_Done_Face(mFace);
    if (mLibrary != nullptr)
        FT_Done_FreeType(mLibrary);
}

// ---------------------------------------------------------------------------------------------
// Public operations

bool FaceText::Open(const std::string& path, std::string& error)
{
    if (FT_Init_FreeType(&mLibrary) != 0)
    {
        error = "FreeType cannot start";
        return false;
    }
    if (FT_New_Face(mLibrary, path.c_str(), 0, &mFace) != 0)
    {
        mFace = nullptr;
        error = "the face " + path + " cannot be opened";
        return false;
    }
    if (!mKerning.Load(GposTable(mFace)))
    {
        error = "the face " + path + " has no readable kerning (GPOS) table";
        return false;
    }
    return true;
}

bool FaceText::LoadGlyph(FT_UInt index, double em, double embolden) const
{
    if (FT_Set_Char_Size(mFace, 0, static_cast<FT_F26Dot6>(std::lround(em * 64.0)), 72, 72) != 0)
        return false;
    if (FT_Load_Glyph(mFace, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        mFace->glyph->format != FT_GLYPH_FORMAT_OUTLINE)
        return false;
    const auto strength = static_cast<FT_Pos>(std::lround(embolden * 64.0));
    return strength == 0 || FT_Outline_EmboldenXY(&mFace->glyph->outline, strength, strength) == 0;
}

void FaceText::AddSlotPath(cairo_t* cr, double x, double y) const
{
    static const FT_Outline_Funcs funcs = {PathSink::Move, PathSink::Line, PathSink::Conic, PathSink::Cubic, 0, 0};
    PathSink sink{cr, x, y};
    FT_Outline_Decompose(&mFace->glyph->outline, &funcs, &sink);
    cairo_close_path(cr);
}

double FaceText::AddLinePath(cairo_t* cr, const std::string& text, double em, double x, double y, double tracking) const
{
    return Walk(cr, text, em, x, y, tracking);
}

double FaceText::MeasureLine(const std::string& text, double em, double tracking) const
{
    return Walk(nullptr, text, em, 0.0, 0.0, tracking);
}

// ---------------------------------------------------------------------------------------------
// Private helpers

double FaceText::Walk(cairo_t* cr, const std::string& text, double em, double x, double y, double tracking) const
{
    const double unit = em / mFace->units_per_EM;
    double pen = 0.0;
    FT_UInt previous = 0;
    for (const char32_t code : Decode(text))
    {
        const FT_UInt index = FT_Get_Char_Index(mFace, code);
        if (previous != 0)
            pen += mKerning.Amount(static_cast<std::uint16_t>(previous), static_cast<std::uint16_t>(index)) * unit +
                   tracking;
        if (!LoadGlyph(index, em))
            continue;
        if (cr != nullptr)
            AddSlotPath(cr, x + pen, y);
        pen += static_cast<double>(mFace->glyph->linearHoriAdvance) / 65536.0;
        previous = index;
    }
    return pen;
}

} // namespace datagen
