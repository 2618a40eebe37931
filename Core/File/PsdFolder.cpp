#include "Core/File/PsdFolder.h"

#include "Core/Base/LogSite.h"
#include "Core/Base/MemoryStream.h"
#include "Core/Base/StreamIo.h"
#include "Core/Base/Strings.h"
#include "Core/File/FileContainer.h"
#include "Core/File/FileInfo.h"
#include "Core/File/ImageFileInfo.h"
#include "Core/File/Path.h"

#include <tinyxml2.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <set>

namespace file
{

namespace
{

/// The extensions a texture's image file may have, the bare name first.
const wchar_t* const kTextureExtensions[] = {L"", L".dds", L".jpg", L".gif", L".png", L".tga"};
constexpr int kTextureExtensionCount = 6;

/// The number in attribute name of element, read independently of the locale; fallback when
/// the attribute is absent or (logged) not a number.
template <typename Number>
Number NumberAttribute(const tinyxml2::XMLElement& element, const char* name, Number fallback,
                       const std::wstring& layout)
{
    const char* text = element.Attribute(name);
    if (text == nullptr)
        return fallback;
    const char* end = text + std::strlen(text);
    Number value{};
    const auto [stop, error] = std::from_chars(text, end, value);
    if (error == std::errc() && stop == end)
        return value;
    OB_LOG(L"Layout %s: %s=\"%s\" is not a number, the default is used\n", layout,
           base::ToWide(name, base::ENCODING_UTF8), base::ToWide(text, base::ENCODING_UTF8));
    return fallback;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction and destruction

PsdFolder::PsdFolder(const std::wstring& path, FileContainer* parent) : ImageContainer(path, parent)
{
    ReadLayers();
}

// ---------------------------------------------------------------------------------------------
// Public operations

base::StreamHolder PsdFolder::OpenStream(const std::wstring& name)
{
    base::StreamHolder stream = GetParent()->OpenStream(FilePath(name));
    if (stream || !IsPixelFreeLayer(name))
        return stream;
    // A layer without pixels needs no file: its pixels are none, as a Photoshop layout gives them.
    return std::make_unique<base::MemoryStream>();
}

std::unique_ptr<ImageFileInfo> PsdFolder::OpenImageFile(const std::wstring& name, const wchar_t* const* extensions,
                                                        int count, int* outIndex)
{
    const base::ImageInfo* layer = mLayers.Find(name);
    if (layer == nullptr)
        return nullptr;
    std::wstring resolved = layer->name;
    if (!layer->isAtlas && extensions != nullptr)
    {
        int index = 0;
        if (!GetParent()->FileExists(FilePath(layer->name), extensions, count, &index))
            return layer->HoldsNoPixels() ? OpenPixelFreeLayer(*layer, extensions, count, outIndex) : nullptr;
        if (outIndex != nullptr)
            *outIndex = index;
        if (extensions[index] != nullptr)
            resolved += extensions[index];
    }
    return std::make_unique<ImageFileInfo>(layer->name, resolved, this, GetParent()->IsArchive(), *layer);
}

int PsdFolder::FindFiles(const std::wstring& folder, bool recursive, std::vector<std::wstring>& out, bool relative)
{
    const std::wstring start = FoldLayerName(NormalizePath(folder));
    for (const base::ImageInfo* layer : mLayers.GetList())
    {
        if (!FoldLayerName(layer->name).starts_with(start))
            continue;
        const std::wstring rest = layer->name.substr(start.size());
        if (recursive || rest.find(L'/') == std::wstring::npos)
            out.push_back(relative ? rest : layer->name);
    }
    return 0;
}

int PsdFolder::FindDirectories(const std::wstring& folder, std::vector<std::wstring>& out, bool relative)
{
    const std::wstring normalized = NormalizePath(folder);
    const std::wstring start = FoldLayerName(normalized);
    std::set<std::wstring> seen; // folded
    std::vector<std::wstring> found;
    for (const base::ImageInfo* layer : mLayers.GetList())
    {
        const std::wstring folded = FoldLayerName(layer->name);
        const auto slash = folded.find(L'/', start.size());
        if (!folded.starts_with(start) || slash == std::wstring::npos)
            continue;
        if (seen.insert(folded.substr(start.size(), slash - start.size())).second)
            found.push_back(layer->name.substr(start.size(), slash - start.size()));
    }
    std::sort(found.begin(), found.end(), base::Utf16Less());
    for (const std::wstring& name : found)
        out.push_back(relative ? name : normalized + name);
    return 0;
}

bool PsdFolder::FileExists(const std::wstring& name)
{
    return mLayers.Find(name) != nullptr;
}

bool PsdFolder::ImageExists(const std::wstring& name)
{
    return GetParent()->FileExists(FilePath(HeldName(name)), kTextureExtensions, kTextureExtensionCount, nullptr);
}

bool PsdFolder::IsDirectory(const std::wstring& path)
{
    const std::wstring start = FoldLayerName(NormalizePath(path));
    if (start.empty())
        return false;
    return std::any_of(mLayers.GetList().begin(), mLayers.GetList().end(),
                       [&start](const base::ImageInfo* layer)
                       { return FoldLayerName(layer->name).starts_with(start); });
}

// ---------------------------------------------------------------------------------------------
// Private helpers

void PsdFolder::ReadLayers()
{
    const std::unique_ptr<FileInfo> info = GetParent()->OpenFile(FilePath(L"layers.xml"), nullptr, 0, nullptr);
    const base::StreamHolder stream = info ? info->Open() : nullptr;
    if (!stream)
    {
        OB_LOG(L"Layout %s: layers.xml cannot be opened\n", GetPath());
        return;
    }
    std::string text;
    if (base::StreamReadAll(*stream, text) != OB_OK)
    {
        OB_LOG(L"Layout %s: layers.xml cannot be read whole\n", GetPath());
        return;
    }
    tinyxml2::XMLDocument document;
    if (document.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS)
    {
        OB_LOG(L"Layout %s: layers.xml is not well-formed XML\n", GetPath());
        return;
    }
    const tinyxml2::XMLElement* root = document.FirstChildElement("Layers");
    if (root == nullptr)
    {
        OB_LOG(L"Layout %s: layers.xml has no Layers element\n", GetPath());
        return;
    }
    const float scale = GetLayoutScale();
    for (const tinyxml2::XMLElement* element = root->FirstChildElement("Layer"); element != nullptr;
         element = element->NextSiblingElement("Layer"))
    {
        if (element->Attribute("name") == nullptr)
        {
            OB_LOG(L"Layout %s: a Layer without name ends the list at %d layers\n", GetPath(), GetLayerCount());
            return;
        }
        AddLayer(*element, scale);
    }
}

void PsdFolder::AddLayer(const tinyxml2::XMLElement& element, float scale)
{
    const std::wstring& layout = GetPath();
    const std::wstring name = base::ToWide(element.Attribute("name"), base::ENCODING_UTF8);
    const base::Rect rect(NumberAttribute(element, "x", 0, layout), NumberAttribute(element, "y", 0, layout),
                          NumberAttribute(element, "width", 0, layout), NumberAttribute(element, "height", 0, layout));
    const base::ImageInfo info(name, rect, NumberAttribute(element, "opacity", 255, layout),
                               NumberAttribute(element, "ind", 0, layout), true, false, scale);
    base::ImageInfo* layer = mLayers.Insert(info);
    if (layer == nullptr)
    {
        OB_LOG(L"Layout %s: a second layer named %s is left out\n", layout, name);
        return;
    }
    const char* atlas = element.Attribute("atlas");
    if (atlas == nullptr)
        return;
    // The corners are given with v from the bottom of the atlas; the texture rectangle counts from its top.
    const float tu1 = NumberAttribute(element, "tu1", 0.0f, layout);
    const float tv1 = NumberAttribute(element, "tv1", 0.0f, layout);
    const float tu2 = NumberAttribute(element, "tu2", 1.0f, layout);
    const float tv2 = NumberAttribute(element, "tv2", 1.0f, layout);
    layer->isAtlas = true;
    layer->atlasPath = GetRootPath() + base::ToWide(atlas, base::ENCODING_UTF8);
    layer->textureRect = base::TextureRect{tu1, 1.0f - tv2, tu2 - tu1, tv2 - tv1};
}

bool PsdFolder::IsPixelFreeLayer(const std::wstring& name) const
{
    const base::ImageInfo* layer = mLayers.Find(name);
    return layer != nullptr && !layer->isAtlas && layer->HoldsNoPixels();
}

std::unique_ptr<ImageFileInfo> PsdFolder::OpenPixelFreeLayer(const base::ImageInfo& layer,
                                                             const wchar_t* const* extensions, int count, int* outIndex)
{
    // The layer itself is the picture, read as the raw pixels of a layer (none), under its name.
    for (int i = 0; outIndex != nullptr && i < count; ++i)
    {
        if (extensions[i] == nullptr || extensions[i][0] == L'\0')
            *outIndex = i;
    }
    base::ImageInfo description = layer;
    description.isRaw = true;
    return std::make_unique<ImageFileInfo>(layer.name, layer.name, this, GetParent()->IsArchive(), description);
}

std::wstring PsdFolder::FilePath(const std::wstring& name) const
{
    return GetPath() + L"/" + name;
}

std::wstring PsdFolder::HeldName(const std::wstring& name) const
{
    const base::ImageInfo* layer = mLayers.Find(name);
    return layer != nullptr ? layer->name : name;
}

} // namespace file
