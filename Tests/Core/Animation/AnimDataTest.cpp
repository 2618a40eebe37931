#include "Core/Animation/AnimData.h"
#include "Core/Animation/Mesh.h"
#include "Core/Animation/MeshLibrary.h"
#include "Core/Base/MemoryStream.h"
#include "Core/Render/ResourceTexture.h"
#include "Core/Resource/ResourceManager.h"
#include "Tests/Support/DiskFixture.h"
#include "Tests/Support/RecordingRender.h"
#include "Tests/Support/SceneFixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using animation::AnimData;
using animation::SceneObject;
using scenewriter::SceneDesc;
using scenewriter::SceneObjectDesc;

const std::wstring kName = L"scenes/show.scn";

/// A scene from 0.5 s to 2 s: "back" shows "square" with colour channels and its own alpha,
/// additive value 2 (off); "front" shows "wide", hangs under "back" (parent value 1) and is
/// additive; "marker" is a "screen_res" object.
SceneDesc Show()
{
    SceneDesc scene;
    scene.header = "LWSC 3";
    scene.start = 0.5f;
    scene.end = 2.0f;
    SceneObjectDesc back = test::MeshObject("back", "square");
    back.additive = 2;
    back.ownAlpha = 1;
    back.colour = 1;
    back.colourChannels[0] = scenewriter::Linear({{0, 0}, {1, 1}});
    SceneObjectDesc front = test::MeshObject("front", "wide");
    front.parent = 1;
    front.additive = 1;
    SceneObjectDesc marker("marker");
    marker.library = "screen_res";
    marker.mesh = "square";
    scene.objects = {back, front, marker};
    return scene;
}

/// Objects linked to their parents by parent values (0: none).
SceneDesc Linked(const std::vector<std::uint32_t>& parents)
{
    SceneDesc scene;
    for (std::size_t i = 0; i < parents.size(); ++i)
    {
        scene.objects.emplace_back(std::to_string(i));
        scene.objects.back().parent = parents[i];
    }
    return scene;
}

class AnimDataTest : public test::DiskFixture
{
protected:
    /// The scene written from scene (with the picture library beside it), got and loaded.
    resource::ResourcePtr Load(const SceneDesc& scene, OBResultEnum expected = OB_OK)
    {
        test::WriteMeshLibraryFile(mFolder, "scenes/shapes.lib", test::PictureLibrary());
        test::WriteSceneFile(mFolder, "scenes/show.scn", scene);
        resource::ResourcePtr handle = resource::ResourceManager::Instance()->Get<AnimData>(kName);
        EXPECT_TRUE(handle);
        handle.GetAs<AnimData>()->SetRender(&mRender);
        EXPECT_EQ(handle->Load(), expected);
        return handle;
    }

    /// The number of resources of type T alive.
    template <typename T>
    static std::size_t Alive()
    {
        return resource::ResourceManager::Instance()->GetResourceMap<T>().size();
    }

    test::RecordingRender mRender;
};

TEST_F(AnimDataTest, ASceneReadsItsObjectsAndTheirMeshes)
{
    const resource::ResourcePtr handle = Load(Show());
    const auto* scene = handle.GetAs<AnimData>();
    EXPECT_EQ(scene->GetHeader(), "LWSC 3");
    EXPECT_EQ(scene->GetStartTime(), 0.5f);
    EXPECT_EQ(scene->GetEndTime(), 2.0f);
    ASSERT_EQ(scene->GetObjectCount(), 3u);
    EXPECT_EQ(scene->GetObject(3), nullptr);

    const SceneObject* back = scene->FindObject("back");
    const SceneObject* front = scene->FindObject("front");
    const SceneObject* marker = scene->FindObject("marker");
    ASSERT_TRUE(back != nullptr && front != nullptr && marker != nullptr);
    EXPECT_EQ(back, scene->GetObject(0));
    EXPECT_EQ(scene->FindObject("Back"), nullptr);
    EXPECT_FALSE(back->HasParent());
    EXPECT_TRUE(front->HasParent());
    EXPECT_EQ(front->GetParentIndex(), 0u);
    EXPECT_FALSE(back->IsAdditive()); // 2 is not 1
    EXPECT_TRUE(front->IsAdditive());
    EXPECT_TRUE(back->HasOwnAlpha());
    EXPECT_FALSE(front->HasOwnAlpha());
    ASSERT_NE(back->GetColor(), nullptr);
    EXPECT_EQ(back->GetColor()->GetEnvelope(animation::SceneColor::COLOR_RED).Evaluate(0.5f), 0.5f);
    EXPECT_EQ(front->GetColor(), nullptr);
    EXPECT_EQ(back->GetEnvelope(SceneObject::CHANNEL_SCALE_Y).Evaluate(3.0f), 1.0f);

    ASSERT_NE(back->GetMesh(), nullptr);
    EXPECT_EQ(back->GetMesh()->GetName(), "square");
    ASSERT_NE(front->GetMesh(), nullptr);
    EXPECT_EQ(front->GetMesh()->GetName(), "wide");
    EXPECT_EQ(marker->GetMesh(), nullptr);
    EXPECT_EQ(Alive<lightwave::MeshLibrary>(), 1u);
    EXPECT_EQ(Alive<resource::ResourceTexture>(), 1u);
}

TEST_F(AnimDataTest, NullNamesShowNoMeshAndLoadNoLibrary)
{
    SceneDesc scene;
    scene.objects = {SceneObjectDesc("plain"), test::MeshObject("no mesh", "null")};
    scene.objects[0].mesh = "square";
    const resource::ResourcePtr handle = Load(scene);
    const auto* data = handle.GetAs<AnimData>();
    EXPECT_EQ(data->GetObject(0)->GetMesh(), nullptr);
    EXPECT_EQ(data->GetObject(1)->GetMesh(), nullptr);
    EXPECT_EQ(Alive<lightwave::MeshLibrary>(), 0u);
}

TEST_F(AnimDataTest, ParentLinksInACycleCountAsNoParent)
{
    struct Case
    {
        const char* name;
        std::vector<std::uint32_t> parents; // parent values: index + 1, 0 for none
        std::vector<bool> hasParent;
    };
    const Case cases[] = {
        {"a link to itself", {1, 1}, {false, true}},
        {"two objects linked to each other", {2, 1, 1}, {false, false, true}},
        {"a cycle of three with a tail", {2, 3, 1, 1}, {false, false, false, true}},
        {"a chain into a cycle further on", {2, 3, 4, 3}, {true, true, false, false}},
        {"a parent outside the scene is no cycle", {9, 1}, {true, true}},
    };
    for (const Case& c : cases)
    {
        RestartEngine();
        ClearLog();
        const resource::ResourcePtr handle = Load(Linked(c.parents));
        const auto* scene = handle.GetAs<AnimData>();
        for (std::size_t i = 0; i < c.parents.size(); ++i)
            EXPECT_EQ(scene->GetObject(i)->HasParent(), c.hasParent[i]) << c.name << ", object " << i;
        EXPECT_EQ(LogMentions(L"makes a cycle"), c.name != std::string("a parent outside the scene is no cycle"))
            << c.name;
    }
}

TEST_F(AnimDataTest, AMissingMeshOrLibraryFailsTheLoadAndKeepsNothing)
{
    struct Case
    {
        const char* name;
        std::string library;
        std::string mesh;
        std::wstring logged;
    };
    const Case cases[] = {
        {"a mesh the library lacks", "shapes", "round",
         L"Scene 'scenes/show.scn': object 'x' shows mesh 'round', which library 'shapes' lacks."},
        {"a library that does not exist", "other", "square",
         L"Scene 'scenes/show.scn': mesh library 'scenes/other.lib' did not load."},
    };
    for (const Case& c : cases)
    {
        RestartEngine();
        ClearLog();
        SceneDesc scene = Show();
        scene.objects.push_back(test::MeshObject("x", c.mesh));
        scene.objects.back().library = c.library;
        const resource::ResourcePtr handle = Load(scene, OB_FAIL);
        EXPECT_TRUE(LogMentions(c.logged)) << c.name;
        const auto* data = handle.GetAs<AnimData>();
        EXPECT_FALSE(data->IsLoaded()) << c.name;
        EXPECT_EQ(data->GetObjectCount(), 0u) << c.name;
        EXPECT_EQ(Alive<lightwave::MeshLibrary>(), 0u) << c.name;
        EXPECT_EQ(Alive<resource::ResourceTexture>(), 0u) << c.name;
    }
}

TEST_F(AnimDataTest, ARetryAfterAFailedLoadStartsClean)
{
    SceneDesc broken = Show();
    broken.objects[1].mesh = "round";
    resource::ResourcePtr handle = Load(broken, OB_FAIL);
    test::WriteSceneFile(mFolder, "scenes/show.scn", Show());
    ASSERT_EQ(handle->Load(), OB_OK);
    const auto* scene = handle.GetAs<AnimData>();
    EXPECT_EQ(scene->GetObjectCount(), 3u);
    EXPECT_EQ(Alive<lightwave::MeshLibrary>(), 1u);
    EXPECT_EQ(handle->UnLoad(), OB_OK);
    EXPECT_EQ(scene->GetObjectCount(), 0u);
    EXPECT_EQ(Alive<lightwave::MeshLibrary>(), 0u);
}

TEST_F(AnimDataTest, AChainOfMoreThan256ParentsIsRefusedWithALogLine)
{
    struct Case
    {
        const char* name;
        std::size_t objects; // in one chain: the last object has one parent fewer
        bool parentsAfter;   // each object's parent is listed after it
        OBResultEnum expected;
    };
    const Case cases[] = {
        {"256 parents", 257, false, OB_OK},
        {"257 parents", 258, false, OB_FAIL},
        {"257 parents, each listed after its child", 258, true, OB_FAIL},
        {"99,999 parents", 100000, false, OB_FAIL},
    };
    for (const Case& c : cases)
    {
        ClearLog();
        // Objects without keys; parent values are indices + 1: object i under i - 1, or under i + 1.
        SceneObjectDesc bare;
        bare.channels = {};
        SceneDesc chain;
        chain.objects.assign(c.objects, bare);
        for (std::size_t i = 1; i < c.objects; ++i)
        {
            if (c.parentsAfter)
                chain.objects[i - 1].parent = static_cast<std::uint32_t>(i + 1);
            else
                chain.objects[i].parent = static_cast<std::uint32_t>(i);
        }
        const std::vector<std::uint8_t> bytes = scenewriter::WriteScene(chain);
        base::MemoryStream stream(bytes.data(), static_cast<unsigned>(bytes.size()));
        AnimData scene;
        EXPECT_EQ(scene.ReadScene(stream), c.expected) << c.name;
        EXPECT_EQ(scene.GetObjectCount(), c.expected == OB_OK ? c.objects : 0u) << c.name;
        EXPECT_EQ(LogMentions(L"parents, more than the 256 a scene may have"), c.expected == OB_FAIL) << c.name;
    }
    EXPECT_TRUE(LogMentions(L"A scene's objects form a chain of 99999 parents"));
}

TEST_F(AnimDataTest, TruncatedOrOversizedScenesFailWithALogLine)
{
    const std::string whole = test::AsBytes(scenewriter::WriteScene(Show()));
    // The object count follows the header string (4 + 6 bytes) and the two times.
    const std::size_t countAt = 4 + 6 + 8;
    // The first key count of "back": after its three strings, four numbers and the colour flag.
    const std::size_t keysAt = countAt + 4 + (4 + 4) + (4 + 6) + (4 + 6) + 4 * 4;
    auto cases = test::DamagedCopies(whole, {countAt});
    // One key more there would read the next envelope's bytes as a key: only the huge count fails.
    std::string hugeKeys = whole;
    hugeKeys.replace(keysAt, 4, std::string("\xFF\xFF\xFF\x7F", 4));
    cases.emplace_back("a key count of two billion", hugeKeys);
    for (const auto& [name, bytes] : cases)
    {
        RestartEngine();
        ClearLog();
        base::MemoryStream stream(bytes.data(), static_cast<unsigned>(bytes.size()));
        AnimData scene;
        EXPECT_EQ(scene.ReadScene(stream), OB_FAIL) << name;
        EXPECT_EQ(scene.GetObjectCount(), 0u) << name;
        EXPECT_TRUE(LogMentions(L"scene") || LogMentions(L"envelope") || LogMentions(L"Scene")) << name;
    }

    // Through the resource, the log names the file.
    test::WriteSceneFile(mFolder, "scenes/show.scn", Show());
    mFolder.WriteFile("scenes/show.scn", whole.substr(0, whole.size() - 1));
    resource::ResourcePtr handle = resource::ResourceManager::Instance()->Get<AnimData>(kName);
    EXPECT_EQ(handle->Load(), OB_FAIL);
    EXPECT_TRUE(LogMentions(L"Scene 'scenes/show.scn' cannot be read."));
}

} // namespace
