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

scenewriter::SceneObjectDesc MeshObject(const std::string& name, const std::string& mesh)
{
    scenewriter::SceneObjectDesc object(name);
    object.library = "shapes";
    object.mesh = mesh;
    return object;
}

std::vector<std::pair<std::string, std::string>> DamagedCopies(const std::string& whole,
                                                               std::initializer_list<std::size_t> countOffsets)
{
    std::vector<std::pair<std::string, std::string>> copies;
    for (const std::size_t at : countOffsets)
    {
        std::string huge = whole;
        huge.replace(at, 4, std::string("\xFF\xFF\xFF\x7F", 4));
        copies.emplace_back("a count of two billion at " + std::to_string(at), huge);
        std::string oneMore = whole;
        ++oneMore[at];
        copies.emplace_back("a count one larger at " + std::to_string(at), oneMore);
    }
    for (std::size_t length = 0; length < whole.size(); ++length)
        copies.emplace_back("cut to " + std::to_string(length) + " bytes", whole.substr(0, length));
    return copies;
}

} // namespace test
