#pragma once

#include "Tools/SceneWriter/MeshLibraryWriter.h"
#include "Tools/SceneWriter/SceneWriter.h"

#include <cstdint>
#include <string>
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

} // namespace test
