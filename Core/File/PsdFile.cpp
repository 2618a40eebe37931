#include "Core/File/PsdFile.h"

#include "Core/Base/LogSite.h"
#include "Core/Base/MemoryStream.h"
#include "Core/File/FileContainer.h"
#include "Core/File/ImageFileInfo.h"

namespace file
{

namespace
{

/// The folder names, each followed by "/", outermost first.
std::wstring FolderPrefix(const std::vector<std::wstring>& folders)
{
    std::wstring prefix;
    for (const std::wstring& folder : folders)
        prefix += folder + L"/";
    return prefix;
}

/// True when the entry of an extension list stands for the bare name.
bool IsBareNameEntry(const wchar_t* extension)
{
    return extension == nullptr || extension[0] == L'\0';
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction and destruction

PsdFile::PsdFile(const std::wstring& path, FileContainer* parent) : ImageContainer(path, parent)
{
    const base::StreamHolder stream = parent->OpenStream(path);
    if (!stream)
    {
        OB_LOG(L"Layout %s cannot be opened\n", path);
        return;
    }
    if (mReader.Read(*stream) != OB_OK)
    {
        OB_LOG(L"Layout %s is not a Photoshop file this engine reads: %s\n", path, mReader.GetError());
        return;
    }
    OB_LOG(L"Layers count: %d\n", static_cast<int>(mReader.GetLayers().size()));
    BuildLayers();
}

// ---------------------------------------------------------------------------------------------
// Public operations

base::StreamHolder PsdFile::OpenStream(const std::wstring& name)
{
    const base::ImageInfo* layer = mLayers.Find(name);
    if (layer == nullptr)
        return nullptr;
    // A layer's index is that of its record.
    const std::vector<std::uint32_t>& pixels = mReader.GetLayers()[layer->index].pixels;
    std::vector<std::uint8_t> bytes;
    bytes.reserve(pixels.size() * 4);
    for (const std::uint32_t pixel : pixels)
    {
        for (int shift = 0; shift < 32; shift += 8)
            bytes.push_back(static_cast<std::uint8_t>(pixel >> shift));
    }
    return std::make_unique<base::MemoryStream>(bytes.data(), static_cast<unsigned>(bytes.size()));
}

std::unique_ptr<ImageFileInfo> PsdFile::OpenImageFile(const std::wstring& name, const wchar_t* const* extensions,
                                                      int count, int* outIndex)
{
    const base::ImageInfo* layer = mLayers.Find(name);
    if (layer == nullptr)
        return nullptr;
    for (int i = 0; extensions != nullptr && outIndex != nullptr && i < count; ++i)
    {
        if (IsBareNameEntry(extensions[i]))
            *outIndex = i;
    }
    return std::make_unique<ImageFileInfo>(layer->name, layer->name, this, GetParent()->IsArchive(), *layer);
}

int PsdFile::FindFiles(const std::wstring&, bool, std::vector<std::wstring>&, bool)
{
    return 0;
}

int PsdFile::FindDirectories(const std::wstring&, std::vector<std::wstring>&, bool)
{
    return 0;
}

bool PsdFile::FileExists(const std::wstring&)
{
    return false;
}

bool PsdFile::ImageExists(const std::wstring&)
{
    return false;
}

bool PsdFile::IsDirectory(const std::wstring&)
{
    return false;
}

// ---------------------------------------------------------------------------------------------
// Private helpers

void PsdFile::BuildLayers()
{
    const std::vector<PsdLayerRecord>& records = mReader.GetLayers();
    const float scale = GetLayoutScale();
    std::vector<std::wstring> folders;
    std::wstring prefix;
    // From the top-most record down; the bottom-most one, the background, is not a layer.
    for (int index = static_cast<int>(records.size()) - 1; index >= 1; --index)
    {
        const PsdLayerRecord& record = records[index];
        if (record.type == PSD_LAYER_FOLDER)
        {
            folders.push_back(record.name);
            prefix = FolderPrefix(folders);
        }
        else if (record.type == PSD_LAYER_FOLDER_END)
        {
            if (!folders.empty())
                folders.pop_back();
            prefix = FolderPrefix(folders);
        }
        else
        {
            AddLayer(prefix, index, scale);
        }
    }
}

void PsdFile::AddLayer(const std::wstring& prefix, int index, float scale)
{
    const PsdLayerRecord& record = mReader.GetLayers()[index];
    const std::wstring name = prefix + record.name;
    base::Rect rect = record.rect;
    bool isImage = true;
    if (name.find(L"|box") != std::wstring::npos)
    {
        isImage = false;
    }
    else if (name.find(L"|center") != std::wstring::npos)
    {
        rect = base::Rect(rect.x + rect.w / 2, rect.y + rect.h / 2, 0, 0);
        isImage = false;
    }
    const base::ImageInfo info(name, rect, record.opacity, index, isImage, true, scale);
    if (mLayers.Insert(info) == nullptr)
        OB_LOG(L"Layout %s: a second layer named %s is left out\n", GetPath(), name);
}

} // namespace file
