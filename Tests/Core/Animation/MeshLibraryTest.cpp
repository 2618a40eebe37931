#include "Core/Animation/MeshLibrary.h"
#include "Core/Base/MemoryStream.h"
#include "Core/Render/Image.h"
#include "Core/Render/ResourceTexture.h"
#include "Core/Render/SVertex2D.h"
#include "Core/Resource/ResourceManager.h"
#include "Tests/Support/DiskFixture.h"
#include "Tests/Support/ImageFixtures.h"
#include "Tests/Support/RecordingRender.h"
#include "Tests/Support/SceneFixtures.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{

using lightwave::Mesh;
using lightwave::MeshLibrary;
using scenewriter::MeshLibraryDesc;

const std::string kPath = "scenes/shapes.lib";
const std::wstring kName = L"scenes/shapes.lib";

class MeshLibraryTest : public test::DiskFixture
{
protected:
    /// The library written from desc (with the picture beside it), got and loaded through the
    /// recording render.
    resource::ResourcePtr Load(const MeshLibraryDesc& desc, OBResultEnum expected = OB_OK)
    {
        test::WriteMeshLibraryFile(mFolder, kPath, desc);
        return LoadWritten(expected);
    }

    /// The library already on disk, got and loaded.
    resource::ResourcePtr LoadWritten(OBResultEnum expected = OB_OK)
    {
        resource::ResourcePtr handle = resource::ResourceManager::Instance()->Get<MeshLibrary>(kName);
        EXPECT_TRUE(handle);
        auto* library = handle.GetAs<MeshLibrary>();
        library->SetRender(&mRender);
        EXPECT_EQ(library->Load(), expected);
        return handle;
    }

    /// The number of texture resources alive.
    static std::size_t TexturesAlive()
    {
        return resource::ResourceManager::Instance()->GetResourceMap<resource::ResourceTexture>().size();
    }

    test::RecordingRender mRender;
};

/// 13 vertices at (i, 2i, 3i) with u = i / 16 and a stored v of 0.25, and one mesh "tri" of
/// vertices 10 to 12 whose triangle names them one-based (11, 12, 13), after two indices that
/// belong to no mesh.
MeshLibraryDesc Triangle()
{
    MeshLibraryDesc desc;
    for (int i = 0; i < 13; ++i)
    {
        const auto f = static_cast<float>(i);
        desc.vertices.push_back({f, 2 * f, 3 * f, f / 16, 0.25f});
    }
    desc.indices = {1, 1, 11, 12, 13};
    desc.meshes.push_back({"tri", "picture.png", 10, 3, 2, 3});
    return desc;
}

TEST_F(MeshLibraryTest, AMeshRebasesItsIndicesAndBoxesTheVerticesTheyName)
{
    const resource::ResourcePtr handle = Load(Triangle());
    const Mesh* mesh = handle.GetAs<MeshLibrary>()->FindMesh("tri");
    ASSERT_NE(mesh, nullptr);
    ASSERT_EQ(mesh->GetIndexCount(), 3u);
    EXPECT_EQ(std::vector<std::uint32_t>(mesh->GetIndices(), mesh->GetIndices() + 3),
              (std::vector<std::uint32_t>{0, 1, 2}));
    ASSERT_EQ(mesh->GetVertexCount(), 3u);
    const render::SVertex2D& first = mesh->GetVertices()[0];
    EXPECT_EQ(first.x, 10.0f);
    EXPECT_EQ(first.u, 10.0f / 16);
    EXPECT_EQ(first.v, 0.75f);
    EXPECT_EQ(first.w, 1.0f);
    EXPECT_EQ(first.diffuse, 0xFFFFFFFFu);
    EXPECT_EQ(first.specular, 0xFFFFFFFFu);
    EXPECT_EQ(mesh->GetBoundingBox().min, math::Vector3(10, 20, 30));
    EXPECT_EQ(mesh->GetBoundingBox().max, math::Vector3(12, 24, 36));
    ASSERT_NE(mesh->GetImage(), nullptr);
    EXPECT_EQ(mesh->GetImage()->GetWidth(), test::kPictureSide);
    EXPECT_EQ(handle.GetAs<MeshLibrary>()->FindMesh("Tri"), nullptr);
}

TEST_F(MeshLibraryTest, OnlyTheFormatNumbers2011And2012Load)
{
    struct Case
    {
        const char* name;
        std::function<void(std::string&)> edit;
        OBResultEnum expected;
    };
    const auto setFormat = [](std::uint32_t number)
    {
        return [number](std::string& bytes)
        { bytes.replace(bytes.size() - 4, 4, std::string(reinterpret_cast<const char*>(&number), 4)); };
    };
    const Case cases[] = {
        {"2012", setFormat(2012), OB_OK},
        {"2011", setFormat(2011), OB_OK},
        {"2010", setFormat(2010), OB_FAIL},
        {"no number", [](std::string& bytes) { bytes.resize(bytes.size() - 4); }, OB_FAIL},
    };
    for (const Case& c : cases)
    {
        std::string bytes = test::AsBytes(scenewriter::WriteMeshLibrary(test::PictureLibrary()));
        c.edit(bytes);
        base::MemoryStream stream(bytes.data(), static_cast<unsigned>(bytes.size()));
        MeshLibrary library;
        EXPECT_EQ(library.ReadLibrary(stream), c.expected) << c.name;
        EXPECT_EQ(library.GetMeshes().size(), c.expected == OB_OK ? 2u : 0u) << c.name;
    }
}

TEST_F(MeshLibraryTest, MeshesOfOneTextureShareOnePicture)
{
    resource::ResourcePtr handle = Load(test::PictureLibrary());
    const auto* library = handle.GetAs<MeshLibrary>();
    EXPECT_EQ(library->GetTextureCount(), 1u);
    ASSERT_EQ(library->GetMeshes().size(), 2u);
    EXPECT_NE(library->GetMeshes()[0].GetImage(), nullptr);
    EXPECT_EQ(library->GetMeshes()[0].GetImage(), library->GetMeshes()[1].GetImage());
    EXPECT_EQ(TexturesAlive(), 1u);
    handle.Reset();
    EXPECT_EQ(TexturesAlive(), 0u);
    EXPECT_TRUE(resource::ResourceManager::Instance()->GetResourceMap<MeshLibrary>().empty());
}

TEST_F(MeshLibraryTest, ATextureInAFolderIsFoundBelowImages)
{
    MeshLibraryDesc desc = test::PictureLibrary();
    desc.meshes[0].texture = "sub\\inner.png";
    test::WriteImageFixture(mFolder, "scenes/images/sub/inner.png", "picture.png");
    const resource::ResourcePtr handle = Load(desc);
    EXPECT_EQ(handle.GetAs<MeshLibrary>()->GetTextureCount(), 2u);
    EXPECT_EQ(TexturesAlive(), 2u);
    EXPECT_TRUE(resource::ResourceManager::Instance()->GetResourceMap<resource::ResourceTexture>().count(
        L"scenes/images/sub/inner.png"));
}

TEST_F(MeshLibraryTest, AFailedLoadKeepsNothingAndARetryStartsClean)
{
    MeshLibraryDesc desc = test::PictureLibrary();
    desc.meshes[1].texture = "missing.png";
    resource::ResourcePtr handle = Load(desc, OB_FAIL);
    EXPECT_TRUE(LogMentions(L"Mesh library 'scenes/shapes.lib': texture 'missing.png' cannot be created."));
    auto* library = handle.GetAs<MeshLibrary>();
    EXPECT_FALSE(library->IsLoaded());
    EXPECT_TRUE(library->GetMeshes().empty());
    EXPECT_EQ(library->GetTextureCount(), 0u);
    EXPECT_EQ(TexturesAlive(), 0u);

    test::WriteImageFixture(mFolder, "scenes/images/missing.png", "picture.png");
    EXPECT_EQ(library->Load(), OB_OK);
    EXPECT_EQ(library->GetMeshes().size(), 2u);
    EXPECT_EQ(library->GetTextureCount(), 2u);
    ASSERT_NE(library->FindMesh("wide"), nullptr);
    EXPECT_NE(library->FindMesh("wide")->GetImage(), nullptr);
}

TEST_F(MeshLibraryTest, HostileLibrariesFailWithALogLineNamingTheFile)
{
    struct Case
    {
        const char* name;
        std::function<void(MeshLibraryDesc&)> edit;
    };
    const Case cases[] = {
        {"first index past the table", [](MeshLibraryDesc& d) { d.meshes[0].firstIndex = 10; }},
        {"index run past the table", [](MeshLibraryDesc& d) { d.meshes[1].indexCount = 9; }},
        {"index run wrapping round", [](MeshLibraryDesc& d) { d.meshes[1].firstIndex = 0xFFFFFFFFu; }},
        {"vertex run past the table", [](MeshLibraryDesc& d) { d.meshes[1].vertexCount = 5; }},
        {"vertex run wrapping round",
         [](MeshLibraryDesc& d)
         {
             d.meshes[0].firstVertex = 0xFFFFFFFEu;
             d.meshes[0].vertexCount = 4;
         }},
        {"an index of 0", [](MeshLibraryDesc& d) { d.indices[2] = 0; }},
        {"an index past the mesh", [](MeshLibraryDesc& d) { d.indices[2] = 5; }},
        {"an index before the mesh", [](MeshLibraryDesc& d) { d.indices[7] = 4; }},
        {"an index past the vertex table", [](MeshLibraryDesc& d) { d.indices[7] = 900; }},
        {"indices that make no whole triangle", [](MeshLibraryDesc& d) { d.meshes[0].indexCount = 4; }},
        {"a format number of 0", [](MeshLibraryDesc& d) { d.format = 0; }},
    };
    for (const Case& c : cases)
    {
        RestartEngine();
        ClearLog();
        MeshLibraryDesc desc = test::PictureLibrary();
        c.edit(desc);
        resource::ResourcePtr handle = Load(desc, OB_FAIL);
        EXPECT_TRUE(LogMentions(L"Mesh library 'scenes/shapes.lib' cannot be read.")) << c.name;
        EXPECT_TRUE(handle.GetAs<MeshLibrary>()->GetMeshes().empty()) << c.name;
        EXPECT_EQ(TexturesAlive(), 0u) << c.name;
    }
}

TEST_F(MeshLibraryTest, TruncatedOrOversizedTablesFailBeforeAllocating)
{
    const std::string whole = test::AsBytes(scenewriter::WriteMeshLibrary(test::PictureLibrary()));
    // Index count at 0, vertex count after the 12 indices, mesh count after the 8 vertices.
    const std::size_t vertexCountAt = 4 + 12 * 4;
    const std::size_t meshCountAt = vertexCountAt + 4 + 8 * 20;
    const auto cases = test::DamagedCopies(whole, {0, vertexCountAt, meshCountAt});
    for (const auto& [name, bytes] : cases)
    {
        RestartEngine();
        ClearLog();
        base::MemoryStream stream(bytes.data(), static_cast<unsigned>(bytes.size()));
        MeshLibrary library;
        EXPECT_EQ(library.ReadLibrary(stream), OB_FAIL) << name;
        EXPECT_TRUE(library.GetMeshes().empty()) << name;
        EXPECT_TRUE(LogMentions(L"mesh")) << name;
    }
}

} // namespace
