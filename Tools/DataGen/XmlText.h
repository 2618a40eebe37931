#pragma once

#include <string>

namespace tinyxml2
{
class XMLDocument;
}

namespace datagen
{

/// The document as UTF-8 text, indented, without a byte-order mark.
std::string XmlText(const tinyxml2::XMLDocument& document);

} // namespace datagen
