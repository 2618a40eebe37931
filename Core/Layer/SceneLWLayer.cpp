#include "Core/Layer/SceneLWLayer.h"

#include "Core/Animation/AnimController.h"
#include "Core/Animation/AnimData.h"
#include "Core/Animation/SceneObject.h"
#include "Core/Animation/TimeController.h"
#include "Core/Base/LogSite.h"
#include "Core/Layer/LayerAnim.h"
#include "Core/Layer/MeshLWLayer.h"
#include "Core/Math/Transform.h"
#include "Core/Math/Vector3.h"

#include <algorithm>

namespace layer
{

namespace
{

/// A new layer for object: a mesh layer for an object with a mesh, else a plain layer.
Layer* MakeObjectLayer(const animation::SceneObject& object)
{
    Layer* made = nullptr;
    if (object.GetMesh() != nullptr)
    {
        auto* mesh = new MeshLWLayer(object.GetMesh());
        mesh->SetTinted(object.GetColor() != nullptr);
        mesh->SetAdditive(object.IsAdditive());
        made = mesh;
    }
    else
    {
        made = new Layer();
    }
    made->SetInheritAlpha(!object.HasOwnAlpha());
    return made;
}

/// The z of layer's origin after its transform.
float OriginDepth(const Layer& layer)
{
    math::Vector3 origin;
    layer.GetTransform().TransformPoint(math::Vector3(), origin);
    return origin.z;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction and destruction

SceneLWLayer::SceneLWLayer()
    : mTime(std::make_unique<animation::TimeController>()),
      mAnims(std::make_unique<animation::AnimController>(mTime.get()))
{
}

SceneLWLayer::~SceneLWLayer()
{
    mAnims->DeleteAnims();
}

// ---------------------------------------------------------------------------------------------
// Public operations

OBResultEnum SceneLWLayer::SetAnimData(const resource::ResourcePtr& scene)
{
    const auto* data = scene.GetAs<animation::AnimData>();
    if (data == nullptr || !data->IsLoaded())
    {
        OB_LOG(L"A scene layer was given no loaded scene\n");
        return OB_FAIL;
    }
    mScene = scene;
    mAnims->DeleteAnims();
    const std::size_t count = data->GetObjectCount();
    mObjectLayers.assign(count, nullptr);
    for (std::size_t i = 0; i < count; ++i)
    {
        const animation::SceneObject& object = *data->GetObject(i);
        mObjectLayers[i] = MakeObjectLayer(object);
        mAnims->Add(std::make_unique<LayerAnim>(mObjectLayers[i], &object));
    }
    // Every layer exists before any is attached, so parents may come after their children.
    for (std::size_t i = 0; i < count; ++i)
    {
        const animation::SceneObject& object = *data->GetObject(i);
        const bool inScene = object.HasParent() && object.GetParentIndex() < count;
        Layer* parent = inScene ? mObjectLayers[object.GetParentIndex()] : this;
        parent->AddChild(mObjectLayers[i]);
    }
    return SetTime(0.0f);
}

OBResultEnum SceneLWLayer::SetTime(float time)
{
    mTime->SetTime(time);
    return mAnims->Apply();
}

float SceneLWLayer::GetTime() const
{
    return mTime->GetTime();
}

OBResultEnum SceneLWLayer::Update(float dt)
{
    if (!mPlaying)
        return OB_OK;
    mTime->Advance(dt);
    return mAnims->Apply();
}

float SceneLWLayer::GetStartTime() const
{
    const auto* data = mScene.GetAs<animation::AnimData>();
    return data != nullptr ? data->GetStartTime() : 0.0f;
}

float SceneLWLayer::GetEndTime() const
{
    const auto* data = mScene.GetAs<animation::AnimData>();
    return data != nullptr ? data->GetEndTime() : 0.0f;
}

OBResultEnum SceneLWLayer::Draw(render::Graphics* graphics)
{
    UpdateTransforms(true);
    UpdateAlphas(true);
    std::vector<Layer*> sorted = mObjectLayers;
    std::stable_sort(sorted.begin(), sorted.end(), &Layer::CompareDepth);
    for (Layer* object : sorted)
    {
        if (!(object->GetFinalAlpha() > 0.0f) || OriginDepth(*object) > 0.0f)
            continue;
        const OBResultEnum result = object->DrawSelf(graphics);
        if (result != OB_OK)
            return result;
    }
    return OB_OK;
}

} // namespace layer
