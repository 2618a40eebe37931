#include "Tools/DataGen/LayoutWriter.h"

#include "Tools/DataGen/DataSet.h"
#include "Tools/DataGen/XmlText.h"

#include <tinyxml2.h>

namespace datagen
{

// ---------------------------------------------------------------------------------------------
// Construction

LayoutWriter::LayoutWriter(std::string folder) : mFolder(std::move(folder))
{
}

// ---------------------------------------------------------------------------------------------
// Public operations

void LayoutWriter::Picture(const std::string& name, const LayoutRect& rect, const Painter& paint)
{
    if (rect.width <= 0 || rect.height <= 0)
    {
        mErrors.push_back(name + ": a picture needs a size, not " + std::to_string(rect.width) + " x " +
                          std::to_string(rect.height));
        return;
    }
    Canvas canvas(rect.width, rect.height);
    paint(canvas);
    std::string png = canvas.EncodePng();
    if (png.empty())
    {
        mErrors.push_back(name + ": cannot be drawn");
        return;
    }
    Add({name, rect, std::move(png), true});
}

void LayoutWriter::Area(const std::string& name, const LayoutRect& rect)
{
    Add({name, rect, {}, false});
}

void LayoutWriter::Point(const std::string& name, int x, int y)
{
    Add({name, {x, y, 0, 0}, {}, false});
}

LayoutRect LayoutWriter::Find(const std::string& name) const
{
    const auto found = mIndex.find(name);
    return found == mIndex.end() ? LayoutRect{} : mElements[found->second].rect;
}

bool LayoutWriter::Write(DataSet& set) const
{
    if (!mErrors.empty())
    {
        for (const std::string& error : mErrors)
            set.Fail(mFolder, error);
        return false;
    }
    tinyxml2::XMLDocument document;
    document.InsertEndChild(document.NewDeclaration());
    tinyxml2::XMLElement* root = document.NewElement("Layers");
    document.InsertEndChild(root);
    int index = 0;
    for (const Element& element : mElements)
    {
        tinyxml2::XMLElement* layer = root->InsertNewChildElement("Layer");
        layer->SetAttribute("name", element.name.c_str());
        layer->SetAttribute("x", element.rect.x);
        layer->SetAttribute("y", element.rect.y);
        layer->SetAttribute("width", element.rect.width);
        layer->SetAttribute("height", element.rect.height);
        layer->SetAttribute("opacity", 255);
        layer->SetAttribute("ind", index++);
    }
    if (!set.Write(mFolder + "/layers.xml", XmlText(document)))
        return false;
    for (const Element& element : mElements)
    {
        if (element.picture && !set.Write(mFolder + "/" + element.name + ".png", element.png))
            return false;
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Private helpers

void LayoutWriter::Add(Element element)
{
    const std::string& name = element.name;
    if (name.empty() || name.front() == '/' || name.back() == '/' || name.find("|box") != std::string::npos ||
        name.find("|center") != std::string::npos)
    {
        mErrors.push_back("\"" + name + "\" is not a name the game can look up");
        return;
    }
    if (!mIndex.emplace(name, mElements.size()).second)
    {
        mErrors.push_back(name + ": given twice (the game would see only the first)");
        return;
    }
    mElements.push_back(std::move(element));
}

} // namespace datagen
