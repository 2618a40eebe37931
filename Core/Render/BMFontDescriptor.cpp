#include "Core/Render/BMFontDescriptor.h"

#include "Core/Base/LogSite.h"
#include "Core/Base/Strings.h"
#include "Core/Base/Tokenizer.h"

#include <tinyxml2.h>

#include <type_traits>

#include <charconv>
#include <cmath>
#include <string_view>

namespace render
{

namespace
{

std::wstring Wide(const char* text)
{
    return base::ToWide(text, base::ENCODING_UTF8);
}

/// text without the spaces, tabs and line ends around it.
std::string_view Trim(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

/// value := text when text (spaces around it aside) is a whole decimal number, read
/// independently of the locale; floats must be finite.
template <typename Number>
bool ParseNumber(std::string_view text, Number& value)
{
    text = Trim(text);
    const char* end = text.data() + text.size();
    Number parsed{};
    const auto [stop, error] = std::from_chars(text.data(), end, parsed);
    if (text.empty() || error != std::errc() || stop != end)
        return false;
    if constexpr (std::is_floating_point_v<Number>)
    {
        if (!std::isfinite(parsed))
            return false;
    }
    value = parsed;
    return true;
}

/// The required attributes of one descriptor element, each missing or malformed one logged with
/// the font's name, the element and the attribute.
class AttributeReader
{
public:
    AttributeReader(const tinyxml2::XMLElement& element, const std::wstring& font) : mElement(element), mFont(font) {}

    /// The attribute's text.
    bool Text(const char* name, std::string& out) const
    {
        const char* text = Find(name);
        if (text == nullptr)
            return false;
        out = text;
        return true;
    }
    /// A whole number.
    bool Int(const char* name, int& out) const { return Number(name, out); }
    /// A decimal number, multiplied by scale; the product must be finite too.
    bool Float(const char* name, float& out, float scale = 1.0f) const
    {
        float value = 0.0f;
        if (!Number(name, value))
            return false;
        if (!std::isfinite(value * scale))
            return Malformed(name, mElement.Attribute(name), L"a number that stays finite when scaled");
        out = value * scale;
        return true;
    }
    /// A character code: a whole number from 0 to 65535.
    bool Code(const char* name, unsigned short& out) const
    {
        int value = 0;
        if (!Number(name, value))
            return false;
        if (value < 0 || value > 0xFFFF)
            return Malformed(name, mElement.Attribute(name), L"a character code from 0 to 65535");
        out = static_cast<unsigned short>(value);
        return true;
    }
    /// "true" or "false" (any letter case), or a whole number (true when not 0).
    bool Bool(const char* name, bool& out) const
    {
        const char* text = Find(name);
        if (text == nullptr)
            return false;
        std::string word(Trim(text));
        for (char& c : word)
            c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        int number = 0;
        if (word == "true" || word == "false")
            out = word == "true";
        else if (ParseNumber(word, number))
            out = number != 0;
        else
            return Malformed(name, text, L"true or false");
        return true;
    }
    /// Exactly count comma-separated numbers.
    template <typename Value>
    bool List(const char* name, Value* out, int count) const
    {
        const char* text = Find(name);
        if (text == nullptr)
            return false;
        base::Tokenizer tokens(text, ',', false);
        std::string token;
        int read = 0;
        while (tokens.Next(&token))
        {
            if (read == count || !ParseNumber(token, out[read]))
                return Malformed(name, text, ListWanted(count));
            ++read;
        }
        if (read != count)
            return Malformed(name, text, ListWanted(count));
        return true;
    }
    /// Whether the element has the attribute at all.
    bool Has(const char* name) const { return mElement.Attribute(name) != nullptr; }

private:
    const char* Find(const char* name) const
    {
        const char* text = mElement.Attribute(name);
        if (text == nullptr)
            OB_LOG_BLOCK(L"Font '%s': \"%s\" has no \"%s\" attribute.\n", mFont, Wide(mElement.Name()), Wide(name));
        return text;
    }

    template <typename Value>
    bool Number(const char* name, Value& out) const
    {
        const char* text = Find(name);
        if (text == nullptr)
            return false;
        if (!ParseNumber(std::string_view(text), out))
            return Malformed(name, text, std::is_floating_point_v<Value> ? L"a number" : L"a whole number");
        return true;
    }

    static std::wstring ListWanted(int count) { return std::to_wstring(count) + L" numbers separated by commas"; }

    bool Malformed(const char* name, const char* text, const std::wstring& wanted) const
    {
        OB_LOG_BLOCK(L"Font '%s': \"%s\" attribute \"%s\" is \"%s\", not %s.\n", mFont, Wide(mElement.Name()),
                     Wide(name), Wide(text), wanted);
        return false;
    }

    const tinyxml2::XMLElement& mElement;
    const std::wstring& mFont;
};

/// The child element name of parent, logged when missing.
const tinyxml2::XMLElement* Child(const tinyxml2::XMLNode& parent, const char* name, const std::wstring& font)
{
    const tinyxml2::XMLElement* child = parent.FirstChildElement(name);
    if (child == nullptr)
        OB_LOG_BLOCK(L"Font '%s': the descriptor has no \"%s\" element.\n", font, Wide(name));
    return child;
}

/// Logs that attribute name of element has a value it must not have; false.
bool Refused(const std::wstring& font, const char* element, const char* name, int value, const std::wstring& wanted)
{
    OB_LOG_BLOCK(L"Font '%s': \"%s\" attribute \"%s\" is %d; it must be %s.\n", font, Wide(element), Wide(name), value,
                 wanted);
    return false;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Public operations

OBResultEnum BMFontDescriptor::Parse(const std::string& bytes, float scale, const std::wstring& font)
{
    tinyxml2::XMLDocument document;
    if (document.Parse(bytes.data(), bytes.size()) != tinyxml2::XML_SUCCESS)
    {
        OB_LOG_BLOCK(L"Font '%s': the descriptor is not well-formed XML (line %d).\n", font, document.ErrorLineNum());
        return OB_FAIL;
    }
    const tinyxml2::XMLElement* root = Child(document, "font", font);
    if (root == nullptr || !ReadInfo(*root, scale, font) || !ReadCommon(*root, scale, font) ||
        !ReadPages(*root, font) || !ReadGlyphs(*root, scale, font) || !ReadKerning(*root, scale, font))
        return OB_FAIL;
    return OB_OK;
}

// ---------------------------------------------------------------------------------------------
// Private helpers

bool BMFontDescriptor::ReadInfo(const tinyxml2::XMLElement& root, float scale, const std::wstring& font)
{
    const tinyxml2::XMLElement* info = Child(root, "info", font);
    if (info == nullptr)
        return false;
    const AttributeReader read(*info, font);
    // Some writers spell the attribute "chasrset"; either name will do.
    const char* charsetName = read.Has("charset") || !read.Has("chasrset") ? "charset" : "chasrset";
    bool unicode = false;
    if (!read.Text("face", face) || !read.Float("size", size, scale) || !read.Bool("bold", bold) ||
        !read.Bool("italic", italic) || !read.Text(charsetName, charset) || !read.Bool("unicode", unicode) ||
        !read.Float("stretchH", stretchH) || !read.Bool("smooth", smooth) || !read.Int("aa", antialiasing) ||
        !read.List("padding", padding, 4) || !read.List("spacing", spacing, 2) || !read.Int("outline", outline))
        return false;
    if (!unicode)
    {
        OB_LOG_BLOCK(L"Font '%s': only Unicode fonts are read (\"unicode\" is false).\n", font);
        return false;
    }
    return true;
}

bool BMFontDescriptor::ReadCommon(const tinyxml2::XMLElement& root, float scale, const std::wstring& font)
{
    const tinyxml2::XMLElement* common = Child(root, "common", font);
    if (common == nullptr)
        return false;
    const AttributeReader read(*common, font);
    int pages = 0;
    int channels[5] = {};
    const char* const channelNames[5] = {"packed", "alphaChnl", "redChnl", "greenChnl", "blueChnl"};
    if (!read.Float("lineHeight", lineHeight, scale) || !read.Float("base", base, scale) ||
        !read.Float("scaleW", scaleW) || !read.Float("scaleH", scaleH) || !read.Int("pages", pages))
        return false;
    // White glyphs drawn from the alpha channel: packed 0, alpha 0 (the glyph), red, green, blue 4 (one).
    const int wanted[5] = {0, 0, 4, 4, 4};
    for (int i = 0; i < 5; ++i)
    {
        if (!read.Int(channelNames[i], channels[i]))
            return false;
        if (channels[i] != wanted[i])
            return Refused(font, "common", channelNames[i], channels[i], std::to_wstring(wanted[i]));
    }
    if (pages < 0 || pages > kMaxPages)
        return Refused(font, "common", "pages", pages, L"from 0 to " + std::to_wstring(kMaxPages));
    pageFiles.assign(static_cast<std::size_t>(pages), std::wstring());
    return true;
}

bool BMFontDescriptor::ReadPages(const tinyxml2::XMLElement& root, const std::wstring& font)
{
    const tinyxml2::XMLElement* pages = Child(root, "pages", font);
    if (pages == nullptr)
        return false;
    for (const tinyxml2::XMLElement* page = pages->FirstChildElement("page"); page != nullptr;
         page = page->NextSiblingElement("page"))
    {
        const AttributeReader read(*page, font);
        int id = 0;
        std::string file;
        if (!read.Int("id", id) || !read.Text("file", file))
            return false;
        if (id < 0 || id >= static_cast<int>(pageFiles.size()))
        {
            OB_LOG_BLOCK(L"Font '%s': page id %d is outside the font's %d pages.\n", font, id,
                         static_cast<int>(pageFiles.size()));
            return false;
        }
        if (file.empty())
        {
            OB_LOG_BLOCK(L"Font '%s': page %d names no file.\n", font, id);
            return false;
        }
        pageFiles[static_cast<std::size_t>(id)] = Wide(file.c_str());
    }
    return true;
}

bool BMFontDescriptor::ReadGlyphs(const tinyxml2::XMLElement& root, float scale, const std::wstring& font)
{
    const tinyxml2::XMLElement* chars = Child(root, "chars", font);
    if (chars == nullptr)
        return false;
    for (const tinyxml2::XMLElement* element = chars->FirstChildElement("char"); element != nullptr;
         element = element->NextSiblingElement("char"))
    {
        const AttributeReader read(*element, font);
        unsigned short id = 0;
        BMFontGlyph glyph;
        if (!read.Code("id", id) || !read.Float("x", glyph.x, scale) || !read.Float("y", glyph.y, scale) ||
            !read.Float("width", glyph.width, scale) || !read.Float("height", glyph.height, scale) ||
            !read.Float("xoffset", glyph.xOffset, scale) || !read.Float("yoffset", glyph.yOffset, scale) ||
            !read.Float("xadvance", glyph.xAdvance, scale) || !read.Int("page", glyph.page) ||
            !read.Int("chnl", glyph.channel))
            return false;
        // A glyph is drawn from its page: one the font does not have cannot be drawn.
        if (glyph.page < 0 || glyph.page >= static_cast<int>(pageFiles.size()) ||
            pageFiles[static_cast<std::size_t>(glyph.page)].empty())
        {
            OB_LOG_BLOCK(L"Font '%s': glyph %d lies on page %d, which the font does not have.\n", font,
                         static_cast<int>(id), glyph.page);
            return false;
        }
        glyphs[id] = glyph;
    }
    return true;
}

bool BMFontDescriptor::ReadKerning(const tinyxml2::XMLElement& root, float scale, const std::wstring& font)
{
    const tinyxml2::XMLElement* kernings = root.FirstChildElement("kernings");
    if (kernings == nullptr)
        return true;
    for (const tinyxml2::XMLElement* element = kernings->FirstChildElement("kerning"); element != nullptr;
         element = element->NextSiblingElement("kerning"))
    {
        const AttributeReader read(*element, font);
        unsigned short first = 0;
        unsigned short second = 0;
        float amount = 0.0f;
        if (!read.Code("first", first) || !read.Code("second", second) || !read.Float("amount", amount, scale))
            return false;
        const auto glyph = glyphs.find(second);
        if (glyph == glyphs.end())
        {
            OB_LOG_BLOCK(L"Font '%s': a kerning pair names glyph %d, which the font does not have.\n", font,
                         static_cast<int>(second));
            return false;
        }
        glyph->second.kerning[first] = amount;
    }
    return true;
}

} // namespace render
