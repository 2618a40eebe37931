#pragma once

#include "Tools/SceneWriter/MeshLibraryWriter.h"
#include "Tools/SceneWriter/SceneWriter.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace test
{

class TempFolder;

/// bytes as a string, for TempFolder::WriteFile and memory streams.
std::string AsBytes(const std::vector<std::uint8_t>& bytes);

/// Writes the ".lib" of library at path (UTF-8, "/") in folder, and picture.png (see
/// PicturePixel) as "images/picture.png" beside it.
void WriteMeshLibraryFile(const TempFolder& folder, const std::string& path,
                          const scenewriter::MeshLibraryDesc& library);

/// Writes the ".scn" of scene at path (UTF-8, "/") in folder.
void WriteSceneFile(const TempFolder& folder, const std::string& path, const scenewriter::SceneDesc& scene);

/// A library of two meshes showing "picture.png": "square", the quad (0, 0)-(8, 8), and "wide",
/// the quad (-8, -4)-(8, 4).
scenewriter::MeshLibraryDesc PictureLibrary();

/// An object called name showing mesh of the library "shapes" (PictureLibrary's, when it is
/// written as "shapes.lib" beside the scene).
scenewriter::SceneObjectDesc MeshObject(const std::string& name, const std::string& mesh);

/// Broken copies of the file whole, each with what was done to it: for each offset of a u32
/// count, the count made about two billion and the count made one larger; then whole cut short
/// at every length.
std::vector<std::pair<std::string, std::string>> DamagedCopies(const std::string& whole,
                                                               std::initializer_list<std::size_t> countOffsets);

} // namespace test
