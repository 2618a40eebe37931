#include "Core/Layer/LayerAnim.h"

#include "Core/Animation/SceneObject.h"
#include "Core/Layer/Layer.h"
#include "Core/Math/Color.h"
#include "Core/Math/Vector3.h"

namespace layer
{

namespace
{

using animation::SceneColor;
using animation::SceneObject;

/// value clamped to [0, 1]; NaN counts as 0.
float Clamp01(float value)
{
    if (!(value > 0.0f))
        return 0.0f;
    return value < 1.0f ? value : 1.0f;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction and destruction

LayerAnim::LayerAnim(Layer* layer, const SceneObject* object) : mLayer(layer), mObject(object)
{
}

// ---------------------------------------------------------------------------------------------
// Public operations

OBResultEnum LayerAnim::Apply(float time)
{
    const auto at = [this, time](int channel) { return mObject->GetEnvelope(channel).Evaluate(time); };

    const float x = at(SceneObject::CHANNEL_POSITION_X);
    const float y = at(SceneObject::CHANNEL_POSITION_Y);
    const float z = at(SceneObject::CHANNEL_POSITION_Z);
    mLayer->SetX(x);
    mLayer->SetY(y);
    if (mLayer->GetPosition().z != z)
        mLayer->SetPosition(math::Vector3(x, y, z));
    mLayer->SetRotationAngles(
        math::Vector3(at(SceneObject::CHANNEL_PITCH), at(SceneObject::CHANNEL_HEADING), at(SceneObject::CHANNEL_BANK)));
    mLayer->SetScale(math::Vector3(at(SceneObject::CHANNEL_SCALE_X), at(SceneObject::CHANNEL_SCALE_Y),
                                   at(SceneObject::CHANNEL_SCALE_Z)));
    mLayer->SetAlpha(1.0f - Clamp01(at(SceneObject::CHANNEL_DISSOLVE)));

    const SceneColor* colour = mObject->GetColor();
    if (colour == nullptr)
        return OB_OK;
    const auto channel = [colour, time](int index) { return Clamp01(colour->GetEnvelope(index).Evaluate(time)); };
    mLayer->SetColor(math::Color(channel(SceneColor::COLOR_RED), channel(SceneColor::COLOR_GREEN),
                                 channel(SceneColor::COLOR_BLUE), mLayer->GetColor().a));
    mLayer->SetTintAmount(channel(SceneColor::COLOR_TINT));
    return OB_OK;
}

} // namespace layer
