#include "Tools/DataGen/TextModule.h"

#include "Tools/DataGen/DataSet.h"
#include "Tools/DataGen/GameTexts.h"
#include "Tools/DataGen/XmlText.h"

#include <tinyxml2.h>

#include <map>
#include <set>

namespace datagen
{

namespace
{

constexpr const char* kItem = "data/en_lang.xml";

/// True when every character of the UTF-8 text is at most U+00FF and no control character.
bool IsLatin1(const std::string& text)
{
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x20)
            return false;
        if (byte < 0x80)
            continue;
        // Two-byte sequences C2 80..C3 BF are U+0080..U+00FF; anything else is beyond Latin-1.
        if ((byte != 0xC2 && byte != 0xC3) || i + 1 >= text.size())
            return false;
        const auto next = static_cast<unsigned char>(text[++i]);
        if ((next & 0xC0) != 0x80 || (byte == 0xC2 && next < 0xA0))
            return false;
    }
    return true;
}

} // namespace

bool TextModule::Make(DataSet& set)
{
    tinyxml2::XMLDocument document;
    document.InsertEndChild(document.NewDeclaration());
    tinyxml2::XMLElement* root = document.NewElement("Lang");
    document.InsertEndChild(root);
    std::map<std::string, tinyxml2::XMLElement*> sections;
    std::set<std::string> seen;
    for (const GameText& text : GameTexts())
    {
        if (!seen.insert(text.section + "/" + text.id).second)
            return set.Fail(kItem, "the id " + text.id + " is given twice");
        if (text.text.empty() || !IsLatin1(text.text))
            return set.Fail(kItem, "the text of " + text.id + " is empty or leaves Latin-1");
        tinyxml2::XMLElement*& section = sections[text.section];
        if (section == nullptr)
            section = root->InsertNewChildElement(text.section.c_str());
        tinyxml2::XMLElement* entry = section->InsertNewChildElement("T");
        entry->SetAttribute("id", text.id.c_str());
        entry->SetText(text.text.c_str());
    }
    return set.Write(kItem, XmlText(document));
}

} // namespace datagen
