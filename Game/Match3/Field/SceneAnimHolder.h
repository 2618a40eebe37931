#pragma once

#include "Core/Base/Delegate.h"
#include "Core/Base/Result.h"
#include "Core/Base/SharedPtr.h"

#include <memory>

namespace animation
{
class AnimData;
}

namespace layer
{
class Layer;
class LayerAnim;
} // namespace layer

/// Plays the first object of a scene on one layer, forwards or backwards, once: every update
/// moves the scene's time on and writes the object's placement into the layer; at the scene's
/// other end the animation stops and the finish delegate is called.
class SceneAnimHolder
{
public:
    /// Called once when a run reaches its end.
    using FinishDelegate = base::SharedPtr<base::Delegate0<void>>;

    /// Nothing running.
    SceneAnimHolder();
    /// Drops the animation without calling the delegate.
    ~SceneAnimHolder();
    SceneAnimHolder(const SceneAnimHolder&) = delete;
    SceneAnimHolder& operator=(const SceneAnimHolder&) = delete;

    /// Starts scene on layer from its start (or, reversed, from its end) in place of any run,
    /// and applies the first time at once. OB_FAIL (logged), with nothing running, without a
    /// scene, a layer or a first object.
    OBResultEnum Start(const animation::AnimData* scene, layer::Layer* layer, bool reverse,
                       const FinishDelegate& finish);
    /// Moves the run on by dt seconds; at its end the run stops and the delegate is called. The
    /// first failure of the animation is returned.
    OBResultEnum Update(float dt);
    /// Stops the run without calling the delegate.
    void Reset();

    /// True while a run goes on.
    bool IsRunning() const { return mAnim != nullptr; }
    /// The scene time of the run.
    float GetTime() const { return mTime; }

private:
    FinishDelegate mFinish;
    std::unique_ptr<layer::LayerAnim> mAnim;
    bool mReverse = false;
    float mEndTime = 0.0f;
    float mTime = 0.0f;
};
