#pragma once

#include "Core/File/ImageContainer.h"
#include "Core/File/PsdReader.h"

#include <string>
#include <vector>

namespace file
{

/// A layout read from a Photoshop file whose layers carry their own pixels. The file is read
/// through its parent container, so a file inside a pack reads as one on disk.
///
/// The layers are the file's picture records from the top-most down; the bottom-most record
/// (the background) is not one of them. A layer inside folders is named by the folders' names
/// and its own, joined with "/". A name holding "|box" marks a region (not drawn); one holding
/// "|center" marks the centre point of its rectangle (not drawn).
class PsdFile : public ImageContainer
{
public:
    /// Reads the Photoshop file at path in parent. A file that cannot be opened or read leaves
    /// the layout empty, with the reason in the log.
    PsdFile(const std::wstring& path, FileContainer* parent);

    /// A memory stream of the layer's pixels: width × height 32-bit values 0xAARRGGBB, low byte
    /// first, row by row. Empty when name is not a layer.
    base::StreamHolder OpenStream(const std::wstring& name) override;

    /// The layer itself is the picture: the resolved name is the layer's name, and with an
    /// extension list *outIndex receives the position of its last empty entry ("") when it has one.
    std::unique_ptr<ImageFileInfo> OpenImageFile(const std::wstring& name, const wchar_t* const* extensions, int count,
                                                 int* outIndex) override;

    /// Lists nothing: a Photoshop layout holds no files. Returns 0.
    int FindFiles(const std::wstring& folder, bool recursive, std::vector<std::wstring>& out, bool relative) override;

    /// Lists nothing. Returns 0.
    int FindDirectories(const std::wstring& folder, std::vector<std::wstring>& out, bool relative) override;

    /// False: a Photoshop layout holds no files.
    bool FileExists(const std::wstring& name) override;

    /// False: a Photoshop layout holds no image files.
    bool ImageExists(const std::wstring& name) override;

    /// False.
    bool IsDirectory(const std::wstring& path) override;

private:
    /// Turns the records, top-most first, into layers named by their folders.
    void BuildLayers();

    /// Adds the picture record under prefix + its name.
    void AddLayer(const std::wstring& prefix, int index, float scale);

    PsdReader mReader;
};

} // namespace file
