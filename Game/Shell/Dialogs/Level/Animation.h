#pragma once

#include "Core/Resource/ResourcePtr.h"

#include <string>

namespace animation
{
class SceneObject;
}

/// A tween of one value: it waits delay seconds, then runs from from to to in duration seconds,
/// evenly or along a curve. A named tween follows the x-position envelope of the object of that
/// name in the scene kCurveScene, read at the share of the duration gone by; the envelope runs
/// from 1 at the start to 0 at the end. A tween whose scene or object is missing runs evenly.
/// Every named tween shares the one scene, loaded at the first and let go with the last.
///
/// The value reaches to exactly in the step in which the tween finishes, and stays there; a
/// tween of duration 0 gives to as soon as its delay is over.
class Animation
{
public:
    /// The scene whose objects are the curves of the named tweens.
    static constexpr const wchar_t* kCurveScene = L"data/scene/start_level.scn";

    /// An even tween.
    Animation(float from, float to, float duration, float delay);
    /// A tween along the curve of the object curve of kCurveScene (evenly without one, logged).
    Animation(const std::string& curve, float from, float to, float duration, float delay);
    /// Lets go of the curve's scene.
    ~Animation();
    Animation(const Animation&) = delete;
    Animation& operator=(const Animation&) = delete;

    /// Advances the tween by dt seconds (the delay first; the step that ends the delay advances
    /// the tween by its whole dt as well) and returns the value.
    float Evaluate(float dt);
    /// True once the tween has given its end value.
    bool IsFinished() const { return mFinished; }

    /// The start value.
    float GetFrom() const { return mFrom; }
    /// The end value.
    float GetTo() const { return mTo; }
    /// Seconds of the run, after the delay.
    float GetDuration() const { return mDuration; }
    /// Seconds waited before the run.
    float GetDelay() const { return mDelay; }
    /// The name of the curve asked for; empty for an even tween.
    const std::string& GetCurveName() const { return mCurveName; }
    /// True when the tween follows a curve (its object was found).
    bool HasCurve() const { return mCurve != nullptr; }

private:
    /// The value at the share t (0..1) of the run.
    float ValueAt(float t) const;

    resource::ResourcePtr mCurveData;
    const animation::SceneObject* mCurve = nullptr;
    std::string mCurveName;
    float mDelay;
    float mFrom;
    float mTo;
    float mDuration;
    float mElapsed = 0.0f;
    float mDelayElapsed = 0.0f;
    bool mFinished = false;
};
