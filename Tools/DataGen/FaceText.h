#pragma once

#include "Tools/DataGen/GposKerning.h"

#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <string>

namespace datagen
{

/// A TrueType face opened with FreeType, whose glyph outlines become cairo paths: single glyphs
/// for the bitmap fonts, whole kerned lines of text for the pictures (logos, titles).
class FaceText
{
public:
    /// Nothing open.
    FaceText() = default;
    /// Closes the face and the library.
    ~FaceText();
    FaceText(const FaceText&) = delete;
    FaceText& operator=(const FaceText&) = delete;

    /// Opens the face at path with its kerning. False with the reason in error.
    bool Open(const std::string& path, std::string& error);

    /// The face (null before Open).
    FT_Face Face() const { return mFace; }
    /// The face's kerning.
    const GposKerning& Kerning() const { return mKerning; }

    /// Loads the unhinted outline of glyph index at em pixels into the face's slot, its strokes
    /// made bolder by embolden pixels. False when it is not an outline.
    bool LoadGlyph(FT_UInt index, double em, double embolden = 0.0) const;
    /// Adds the outline in the face's slot to the path, its origin at (x, y), y downwards.
    void AddSlotPath(cairo_t* cr, double x, double y) const;
    /// Adds the path of a line of UTF-8 (Latin-1) text at em pixels with its baseline starting at
    /// (x, y), plus tracking pixels between letters. Returns its advance width.
    double AddLinePath(cairo_t* cr, const std::string& text, double em, double x, double y,
                       double tracking = 0.0) const;
    /// The advance width AddLinePath would give.
    double MeasureLine(const std::string& text, double em, double tracking = 0.0) const;

private:
    double Walk(cairo_t* cr, const std::string& text, double em, double x, double y, double tracking) const;

    FT_Library mLibrary = nullptr;
    FT_Face mFace = nullptr;
    GposKerning mKerning;
};

} // namespace datagen
