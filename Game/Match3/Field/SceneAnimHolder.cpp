#include "Game/Match3/Field/SceneAnimHolder.h"

#include "Core/Animation/AnimData.h"
#include "Core/Base/LogSite.h"
#include "Core/Layer/LayerAnim.h"

#include <utility>

// ---------------------------------------------------------------------------------------------
// Construction and destruction

SceneAnimHolder::SceneAnimHolder() = default;

SceneAnimHolder::~SceneAnimHolder() = default;

// ---------------------------------------------------------------------------------------------
// Public operations

OBResultEnum SceneAnimHolder::Start(const animation::AnimData* scene, layer::Layer* layer, bool reverse,
                                    const FinishDelegate& finish)
{
    Reset();
    const animation::SceneObject* object = scene != nullptr ? scene->GetObject(0) : nullptr;
    if (object == nullptr || layer == nullptr)
    {
        OB_LOG(L"A scene movie cannot start: it has no scene object or no layer to play on\n");
        return OB_FAIL;
    }
    mFinish = finish;
    mReverse = reverse;
    mAnim = std::make_unique<layer::LayerAnim>(layer, object);
    mTime = reverse ? scene->GetEndTime() : scene->GetStartTime();
    mEndTime = reverse ? scene->GetStartTime() : scene->GetEndTime();
    return mAnim->Apply(mTime);
}

OBResultEnum SceneAnimHolder::Update(float dt)
{
    if (mAnim == nullptr)
        return OB_OK;
    mTime += mReverse ? -dt : dt;
    const bool ended = mReverse ? mTime <= mEndTime : mTime >= mEndTime;
    if (ended)
        mTime = mEndTime;
    if (const OBResultEnum applied = mAnim->Apply(mTime); applied != OB_OK)
        return applied;
    if (!ended)
        return OB_OK;
    // The run is over before the delegate hears of it: the delegate may start the next one.
    mAnim.reset();
    const FinishDelegate finish = std::exchange(mFinish, FinishDelegate());
    if (finish.Get() != nullptr)
        finish->Invoke();
    return OB_OK;
}

void SceneAnimHolder::Reset()
{
    mAnim.reset();
    mFinish.Reset();
}
