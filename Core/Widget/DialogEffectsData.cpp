#include "Core/Widget/DialogEffectsData.h"

#include "Core/Base/Strings.h"

#include <tinyxml2.h>

namespace widget
{

std::wstring DialogEffectsData::Describe(const tinyxml2::XMLElement& element)
{
    std::string text = std::string("<") + element.Name();
    if (const char* name = element.Attribute("name"); name != nullptr)
        text += std::string(" name=\"") + name + "\"";
    text += "> at line " + std::to_string(element.GetLineNum());
    return base::ToWide(text, base::ENCODING_UTF8);
}

} // namespace widget
