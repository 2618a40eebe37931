#pragma once

#include "Core/Base/Result.h"
#include "Core/Render/BMFontGlyph.h"

#include <map>
#include <string>
#include <vector>

namespace tinyxml2
{
class XMLElement;
}

namespace render
{

/// What a bitmap font's ".fnt" descriptor (UTF-8 XML) says, read and checked whole before a font
/// takes it. The root "font" holds "info", "common", "pages" with one "page" per page image,
/// "chars" with one "char" per glyph and, optionally, "kernings" with "kerning" pairs. Lengths
/// are multiplied by the scale given to Parse.
class BMFontDescriptor
{
public:
    /// The most pages a descriptor may declare.
    static constexpr int kMaxPages = 1024;

    std::string face;                             ///< "info" "face"
    float size = 0.0f;                            ///< "info" "size", scaled: the height of a line
    bool bold = false;                            ///< "info" "bold"
    bool italic = false;                          ///< "info" "italic"
    std::string charset;                          ///< "info" "charset" (or "chasrset")
    float stretchH = 0.0f;                        ///< "info" "stretchH"
    bool smooth = false;                          ///< "info" "smooth"
    int antialiasing = 0;                         ///< "info" "aa"
    int padding[4] = {};                          ///< "info" "padding"
    float spacing[2] = {};                        ///< "info" "spacing"
    int outline = 0;                              ///< "info" "outline"
    float lineHeight = 0.0f;                      ///< "common" "lineHeight", scaled
    float base = 0.0f;                            ///< "common" "base", scaled
    float scaleW = 0.0f;                          ///< "common" "scaleW"
    float scaleH = 0.0f;                          ///< "common" "scaleH"
    std::vector<std::wstring> pageFiles;          ///< by page id; empty where no "page" names one
    std::map<unsigned short, BMFontGlyph> glyphs; ///< by character code

    /// Reads the descriptor text bytes with lengths multiplied by scale. OB_FAIL, logged with the
    /// font's name, for text that is not XML, a missing element or attribute, a value that is not
    /// of its kind (a number that is not finite, before or after scaling; a glyph id or kerning
    /// character outside 0 to 65535), "unicode" false, channels other than white glyphs in alpha
    /// ("packed" 0, "alphaChnl" 0, "redChnl", "greenChnl" and "blueChnl" 4), a page count below 0
    /// or above kMaxPages, a page id outside the count, a glyph on a page no "page" names, or a
    /// kerning pair whose second glyph is missing.
    OBResultEnum Parse(const std::string& bytes, float scale, const std::wstring& font);

private:
    bool ReadInfo(const tinyxml2::XMLElement& root, float scale, const std::wstring& font);
    bool ReadCommon(const tinyxml2::XMLElement& root, float scale, const std::wstring& font);
    bool ReadPages(const tinyxml2::XMLElement& root, const std::wstring& font);
    bool ReadGlyphs(const tinyxml2::XMLElement& root, float scale, const std::wstring& font);
    bool ReadKerning(const tinyxml2::XMLElement& root, float scale, const std::wstring& font);
};

} // namespace render
