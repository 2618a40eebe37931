#include "Tools/DataGen/XmlText.h"

#include <tinyxml2.h>

namespace datagen
{

std::string XmlText(const tinyxml2::XMLDocument& document)
{
    tinyxml2::XMLPrinter printer;
    document.Print(&printer);
    return std::string(printer.CStr(), static_cast<std::size_t>(printer.CStrSize() - 1));
}

} // namespace datagen
