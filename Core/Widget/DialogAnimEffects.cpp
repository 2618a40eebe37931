#include "Core/Widget/DialogAnimEffects.h"

#include "Core/Animation/AnimData.h"
#include "Core/Base/LogSite.h"
#include "Core/Base/Strings.h"
#include "Core/Layer/LayerAnim.h"
#include "Core/Widget/Dialog.h"
#include "Core/Widget/DialogAnimEffectsData.h"

namespace widget
{

// ---------------------------------------------------------------------------------------------
// Construction and destruction

DialogAnimEffects::DialogAnimEffects() = default;

DialogAnimEffects::~DialogAnimEffects() = default;

OBResultEnum DialogAnimEffects::Init(Dialog* dialog, const DialogAnimEffectsData& data)
{
    SetDialog(dialog);
    if (data.IsPreloaded())
    {
        mShowScene = data.GetShowScene();
        mHideScene = data.GetHideScene();
    }
    else
    {
        if (OBResultEnum result = data.LoadShowAnim(mShowScene); result != OB_OK)
            return result;
        if (OBResultEnum result = data.LoadHideAnim(mHideScene); result != OB_OK)
            return result;
    }
    if (OBResultEnum result = DialogAnimEffectsData::CheckScene(mShowScene, data.GetShowSceneName()); result != OB_OK)
        return result;
    return DialogAnimEffectsData::CheckScene(mHideScene, data.GetHideSceneName());
}

// ---------------------------------------------------------------------------------------------
// Effects operations

OBResultEnum DialogAnimEffects::Show()
{
    return Start(mShowScene, STATE_SHOWING);
}

OBResultEnum DialogAnimEffects::Hide()
{
    if (mState == STATE_SHOWING)
    {
        mHideRequested = true;
        return OB_OK;
    }
    return Start(mHideScene, STATE_HIDING);
}

int DialogAnimEffects::Update(float dt)
{
    if ((mState != STATE_SHOWING && mState != STATE_HIDING) || mAnim == nullptr || GetDialog() == nullptr)
        return OB_OK;
    mTime += dt;
    const bool ended = mTime >= mEndTime;
    if (ended)
        mTime = mEndTime;
    if (OBResultEnum result = mAnim->Apply(mTime); result != OB_OK)
        return result;
    return ended ? End() : OB_OK;
}

// ---------------------------------------------------------------------------------------------
// Private helpers

OBResultEnum DialogAnimEffects::Start(const resource::ResourcePtr& scene, State state)
{
    const auto* data = scene.GetAs<animation::AnimData>();
    const animation::SceneObject* object = data != nullptr ? data->GetObject(0) : nullptr;
    Dialog* dialog = GetDialog();
    if (object == nullptr || dialog == nullptr || dialog->GetLayer() == nullptr)
    {
        OB_LOG(L"A dialog effect cannot start: it has no scene object or no dialog layer to play on\n");
        return OB_FAIL;
    }
    mAnim = std::make_unique<layer::LayerAnim>(dialog->GetLayer(), object);
    mTime = data->GetStartTime();
    mEndTime = data->GetEndTime();
    const OBResultEnum result = mAnim->Apply(mTime);
    mState = state;
    return result;
}

OBResultEnum DialogAnimEffects::End()
{
    mAnim.reset();
    Dialog* dialog = GetDialog();
    if (mState == STATE_HIDING)
    {
        const OBResultEnum result = dialog->Close();
        mState = STATE_HIDDEN;
        Finish();
        return result;
    }
    const OBResultEnum result = dialog->OnShown();
    mState = STATE_SHOWN;
    // OnShown may have stopped the effects.
    if (result != OB_OK || !mHideRequested || GetDialog() == nullptr)
        return result;
    mHideRequested = false;
    return Hide();
}

} // namespace widget
