#pragma once

#include "Core/Layer/Layer.h"
#include "Core/Resource/ResourcePtr.h"

#include <memory>
#include <vector>

namespace animation
{
class AnimController;
class TimeController;
} // namespace animation

namespace layer
{

/// A layer that plays a scene (animation::AnimData): one child layer per scene object (a mesh
/// layer, or a plain layer for an object without a mesh), parented as the scene says, each
/// driven by its object's channels at the layer's time. The object layers draw sorted by depth,
/// the farthest first; those in front of the camera plane (z > 0) or fully transparent do not
/// draw.
///
/// The object layers are ordinary children: the owner deletes them (DeleteChildren(true))
/// before it deletes the scene layer. The owner also moves the time (SetPlaying and Update, or
/// SetTime) and decides what happens at the end; the layer never loops or stops by itself.
class SceneLWLayer : public Layer
{
public:
    /// A layer without scene, at time 0, not playing.
    SceneLWLayer();
    /// Deletes the anims and lets go of the scene; the object layers stay in the tree.
    ~SceneLWLayer() override;

    /// Builds the object layers of scene (a loaded animation::AnimData) and applies time 0.
    /// Anims of an earlier scene are dropped (its object layers stay children, for the owner to
    /// delete). OB_FAIL (logged) for an empty handle or a scene that is not loaded.
    OBResultEnum SetAnimData(const resource::ResourcePtr& scene);
    /// Sets the time and applies the scene at it; the first failure is returned.
    OBResultEnum SetTime(float time);
    /// The time.
    float GetTime() const;
    /// While playing: moves the time on by dt and applies the scene; otherwise nothing.
    OBResultEnum Update(float dt);
    /// Starts or stops the time moving in Update.
    void SetPlaying(bool playing) { mPlaying = playing; }
    /// True while Update moves the time.
    bool IsPlaying() const { return mPlaying; }
    /// The scene's start time; 0 without a scene.
    float GetStartTime() const;
    /// The scene's end time; 0 without a scene.
    float GetEndTime() const;
    /// The layer of each scene object, in scene order.
    const std::vector<Layer*>& GetObjectLayers() const { return mObjectLayers; }

    /// Brings the whole subtree up to date, then draws each object layer's own content (no
    /// hooks, no children) in depth order, the farthest first, skipping those whose final alpha
    /// is 0 or whose origin lies in front of the camera plane (z > 0). The first failure is
    /// returned. The scene layer's own visibility, hooks and other children play no part.
    OBResultEnum Draw(render::Graphics* graphics) override;

private:
    resource::ResourcePtr mScene;
    std::unique_ptr<animation::TimeController> mTime;
    std::unique_ptr<animation::AnimController> mAnims;
    bool mPlaying = false;
    std::vector<Layer*> mObjectLayers;
};

} // namespace layer
