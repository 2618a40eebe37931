#include "Tests/Support/SceneFixtures.h"

#include "Tests/Support/ImageFixtures.h"
#include "Tests/Support/TempFolder.h"

namespace test
{

std::string AsBytes(const std::vector<std::uint8_t>& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

void WriteMeshLibraryFile(const TempFolder& folder, const std::string& path,
                          const scenewriter::MeshLibraryDesc& library)
{
    folder.WriteFile(path, AsBytes(scenewriter::WriteMeshLibrary(library)));
    const std::size_t slash = path.rfind('/');
    const std::string directory = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    WriteImageFixture(folder, directory + "images/picture.png", "picture.png");
}

void WriteSceneFile(const TempFolder& folder, const std::string& path, const scenewriter::SceneDesc& scene)
{
    folder.WriteFile(path, AsBytes(scenewriter::WriteScene(scene)));
}

scenewriter::MeshLibraryDesc PictureLibrary()
{
    scenewriter::MeshLibraryDesc library;
    scenewriter::AddQuad(library, "square", "picture.png", 0.0f, 0.0f, 8.0f, 8.0f);
    scenewriter::AddQuad(library, "wide", "picture.png", -8.0f, -4.0f, 8.0f, 4.0f);
    return library;
}

} // namespace test
