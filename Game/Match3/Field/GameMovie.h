#pragma once

#include "Core/Base/Result.h"
#include "Core/Resource/ResourcePtr.h"
#include "Core/Widget/Widget.h"
#include "Core/Widget/WidgetListener.h"

#include <string>

namespace layer
{
class SceneLWLayer;
}

/// The animated background of a level: its chapter's scene, "data/scene/<chapter + 1>_bg.scn",
/// playing behind everything else of the game screen, centred on the virtual screen. It takes no
/// pointer.
class GameMovie : public widget::Widget, public widget::WidgetListener
{
public:
    /// A widget of its own layer, listening to itself, with no scene yet.
    GameMovie();
    /// Deletes the scene's layers.
    ~GameMovie() override;
    GameMovie(const GameMovie&) = delete;
    GameMovie& operator=(const GameMovie&) = delete;

    /// The scene's path of cluster (0-based chapter): "data/scene/<cluster + 1>_bg.scn".
    static std::wstring ScenePath(int cluster);
    /// Loads the background of cluster and starts it playing; the level index is for the log.
    /// The first failure is returned (logged); the widget then shows nothing.
    OBResultEnum LoadScene(int level, int cluster);
    /// Moves the scene on by dt seconds.
    OBResultEnum OnUpdate(float dt) override;

    /// Deletes the scene's layers and lets go of the scene: the widget shows nothing.
    void ReleaseScene();

    /// The scene layer, or null before a scene was loaded.
    layer::SceneLWLayer* GetSceneLayer() const { return mSceneLayer; }
    /// The scene, or an empty handle.
    const resource::ResourcePtr& GetScene() const { return mScene; }

private:
    /// Deletes the scene layer with its object layers.
    void DropSceneLayer();

    resource::ResourcePtr mScene;
    layer::SceneLWLayer* mSceneLayer = nullptr;
};
