#include "Game/Match3/Field/GameMovie.h"

#include "Core/Base/LogSite.h"
#include "Core/Base/WFormat.h"
#include "Core/Layer/SceneLWLayer.h"
#include "Framework/GameApplication.h"
#include "Game/Match3/Common/LoadScene.h"

// ---------------------------------------------------------------------------------------------
// Construction and destruction

GameMovie::GameMovie()
{
    CreateLayer();
    GetLayer()->SetHitTestable(false);
    SetListener(this, false);
}

GameMovie::~GameMovie()
{
    DropSceneLayer();
}

// ---------------------------------------------------------------------------------------------
// Scene

std::wstring GameMovie::ScenePath(int cluster)
{
    return base::WFormat(L"data/scene/%d_bg.scn").Arg(cluster + 1).GetResult();
}

OBResultEnum GameMovie::LoadScene(int level, int cluster)
{
    DropSceneLayer();
    const std::wstring path = ScenePath(cluster);
    if (const OBResultEnum loaded = ::LoadScene(path, mScene); loaded != OB_OK)
    {
        OB_LOG(L"Level index %d has no background\n", level);
        return loaded;
    }
    auto* scene = new layer::SceneLWLayer();
    if (const OBResultEnum set = scene->SetAnimData(mScene); set != OB_OK)
    {
        scene->DeleteChildren(true);
        delete scene;
        return set;
    }
    scene->SetPlaying(true);
    const framework::GameApplication* application = framework::GameApplication::GetInstance();
    if (application != nullptr)
    {
        const framework::ScreenRect& screen = application->GetScreenRect();
        scene->SetPosition({screen.x + screen.w / 2.0f, screen.y + screen.h / 2.0f, 0.0f});
    }
    mSceneLayer = scene;
    GetLayer()->AddChild(scene);
    return OB_OK;
}

void GameMovie::ReleaseScene()
{
    DropSceneLayer();
    mScene.Reset();
}

OBResultEnum GameMovie::OnUpdate(float dt)
{
    return mSceneLayer != nullptr ? mSceneLayer->Update(dt) : OB_OK;
}

// ---------------------------------------------------------------------------------------------
// Private helpers

void GameMovie::DropSceneLayer()
{
    if (mSceneLayer == nullptr)
        return;
    mSceneLayer->DeleteChildren(true);
    layer::Layer::RemoveFromParent(mSceneLayer);
    delete mSceneLayer;
    mSceneLayer = nullptr;
}
