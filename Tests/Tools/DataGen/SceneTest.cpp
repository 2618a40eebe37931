#include "Core/Animation/AnimData.h"
#include "Core/Animation/Mesh.h"
#include "Core/Animation/SceneObject.h"
#include "Core/Resource/ResourceManager.h"
#include "Tests/Tools/DataGen/DataFixture.h"
#include "Tools/DataGen/Style.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace
{

using animation::SceneObject;

/// Every scene the game loads (the dialog effect's two among them).
std::vector<std::string> SceneNames()
{
    std::vector<std::string> names = {"l_move", "r_move", "text_move", "start_level", "dialog_show", "dialog_hide"};
    for (int c = 1; c <= 8; ++c)
        names.push_back(std::to_string(c) + "_bg");
    for (int n = 2; n <= 7; ++n)
        names.push_back(std::to_string(n) + "_la");
    return names;
}

float At(const SceneObject& object, int channel, float time)
{
    return object.GetEnvelope(channel).Evaluate(time);
}

/// Object 0 of scene at time rests: at the origin, unturned, scale 1, opaque.
void ExpectRest(const SceneObject& object, float time)
{
    for (const int channel : {SceneObject::CHANNEL_POSITION_X, SceneObject::CHANNEL_POSITION_Y,
                              SceneObject::CHANNEL_POSITION_Z, SceneObject::CHANNEL_HEADING, SceneObject::CHANNEL_PITCH,
                              SceneObject::CHANNEL_BANK, SceneObject::CHANNEL_DISSOLVE})
        EXPECT_NEAR(At(object, channel, time), 0.0f, 1e-4f) << "channel " << channel;
    for (const int channel : {SceneObject::CHANNEL_SCALE_X, SceneObject::CHANNEL_SCALE_Y, SceneObject::CHANNEL_SCALE_Z})
        EXPECT_NEAR(At(object, channel, time), 1.0f, 1e-4f) << "channel " << channel;
}

class SceneTest : public test::DataRenderFixture
{
protected:
    void TearDown() override
    {
        mScenes.clear();
        DataRenderFixture::TearDown();
    }

    /// The scene data/scene/<name>.scn loaded with its libraries and textures.
    const animation::AnimData* Load(const std::string& name)
    {
        const std::wstring path = L"data/scene/" + std::wstring(name.begin(), name.end()) + L".scn";
        mScenes.push_back(resource::ResourceManager::Instance()->Get<animation::AnimData>(path));
        auto* scene = mScenes.back().GetAs<animation::AnimData>();
        if (scene == nullptr)
            return nullptr;
        scene->SetRender(GetRender());
        return scene->Load() == OB_OK ? scene : nullptr;
    }

    std::vector<resource::ResourcePtr> mScenes;
};

TEST_F(SceneTest, EverySceneLoadsWithItsMeshesAndTextures)
{
    for (const std::string& name : SceneNames())
    {
        const animation::AnimData* scene = Load(name);
        ASSERT_NE(scene, nullptr) << name;
        EXPECT_GE(scene->GetObjectCount(), 1u) << name;
        for (std::size_t i = 0; i < scene->GetObjectCount(); ++i)
        {
            const SceneObject& object = *scene->GetObject(i);
            for (const int channel :
                 {SceneObject::CHANNEL_SCALE_X, SceneObject::CHANNEL_SCALE_Y, SceneObject::CHANNEL_SCALE_Z})
                EXPECT_GT(object.GetEnvelope(channel).GetKeys().size(), 0u) << name << " " << object.GetName();
            // Only bank turns in the screen's plane: heading and pitch would make the layer 3-D.
            EXPECT_TRUE(object.GetEnvelope(SceneObject::CHANNEL_HEADING).GetKeys().empty() ||
                        At(object, SceneObject::CHANNEL_HEADING, 0.5f) == 0.0f);
            EXPECT_LE(At(object, SceneObject::CHANNEL_POSITION_Z, 0.0f), 0.0f) << name << " " << object.GetName();
        }
        if (name.ends_with("_bg"))
        {
            // The sky plate covers the whole visible screen around the scene's origin.
            const lightwave::Mesh* sky = scene->GetObject(0)->GetMesh();
            ASSERT_NE(sky, nullptr) << name;
            EXPECT_LE(sky->GetBoundingBox().min.x, -683.0f);
            EXPECT_GE(sky->GetBoundingBox().max.x, 683.0f);
            EXPECT_LE(sky->GetBoundingBox().min.y, -384.0f);
            EXPECT_GE(sky->GetBoundingBox().max.y, 384.0f);
        }
    }
    ExpectCleanLog();
}

TEST_F(SceneTest, DialogAndPanelScenesEndAtRest)
{
    for (const char* name : {"dialog_show", "l_move", "r_move"})
    {
        SCOPED_TRACE(name);
        const animation::AnimData* scene = Load(name);
        ASSERT_NE(scene, nullptr);
        ExpectRest(*scene->GetObject(0), scene->GetEndTime());
        // They come from elsewhere: off screen, smaller or faded.
        const SceneObject& object = *scene->GetObject(0);
        EXPECT_TRUE(std::fabs(At(object, SceneObject::CHANNEL_POSITION_X, 0)) >= 500 ||
                    At(object, SceneObject::CHANNEL_DISSOLVE, 0) > 0.5f);
    }
    const animation::AnimData* show = Load("dialog_show");
    const animation::AnimData* hide = Load("dialog_hide");
    const animation::AnimData* left = Load("l_move");
    const animation::AnimData* right = Load("r_move");
    ASSERT_TRUE(show && hide && left && right);
    EXPECT_EQ(show->GetObjectCount(), 1u);
    EXPECT_EQ(hide->GetObjectCount(), 1u);
    EXPECT_LE(show->GetEndTime(), 0.5f);
    EXPECT_LE(hide->GetEndTime(), 0.5f);
    EXPECT_GE(At(*hide->GetObject(0), SceneObject::CHANNEL_DISSOLVE, hide->GetEndTime()), 0.99f);
    EXPECT_LE(right->GetEndTime(), left->GetEndTime());
    // The zoom keeps the screen's centre in place: x = 512 (1 - s) all along.
    for (float t = 0; t <= show->GetEndTime(); t += 0.05f)
    {
        const SceneObject& object = *show->GetObject(0);
        EXPECT_NEAR(At(object, SceneObject::CHANNEL_POSITION_X, t),
                    512.0f * (1.0f - At(object, SceneObject::CHANNEL_SCALE_X, t)), 0.5f);
    }
}

TEST_F(SceneTest, TimingsAndCurvesAreTheOnesTheGameExpects)
{
    const animation::AnimData* message = Load("text_move");
    ASSERT_NE(message, nullptr);
    EXPECT_TRUE(message->GetEndTime() >= 1.5f && message->GetEndTime() <= 2.5f);

    const animation::AnimData* easing = Load("start_level");
    ASSERT_NE(easing, nullptr);
    for (const char* phase : {"phase_1", "phase_2"})
    {
        const SceneObject* object = easing->FindObject(phase);
        ASSERT_NE(object, nullptr) << phase;
        EXPECT_FLOAT_EQ(At(*object, SceneObject::CHANNEL_POSITION_X, 0), 1.0f) << phase;
        EXPECT_FLOAT_EQ(At(*object, SceneObject::CHANNEL_POSITION_X, 1), 0.0f) << phase;
    }

    for (int n = 2; n <= 7; ++n)
    {
        const animation::AnimData* bolt = Load(std::to_string(n) + "_la");
        ASSERT_NE(bolt, nullptr) << n;
        EXPECT_GE(bolt->GetEndTime(), 1.0f);
        // The bolt runs from the origin along +x over n - 1 cell pitches.
        const lightwave::Mesh* mesh = bolt->GetObject(0)->GetMesh();
        ASSERT_NE(mesh, nullptr);
        EXPECT_FLOAT_EQ(mesh->GetBoundingBox().min.x, 0.0f);
        EXPECT_FLOAT_EQ(mesh->GetBoundingBox().max.x, datagen::style::kCellPitch * static_cast<float>(n - 1));
    }
}

} // namespace
