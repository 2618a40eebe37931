#include "Core/Layer/ProgressLayer.h"

#include "Core/Layer/LayerDrawScope.h"
#include "Core/Render/BlendMode.h"
#include "Core/Render/Graphics.h"
#include "Core/Render/Image.h"

namespace layer
{

ProgressLayer::ProgressLayer(unsigned min, unsigned max) : mMin(min), mMax(max), mValue(min)
{
}

void ProgressLayer::SetMin(unsigned min)
{
    mMin = min;
    mValue = min;
}

void ProgressLayer::SetMax(unsigned max)
{
    mMax = max;
    mValue = mMin;
}

unsigned ProgressLayer::SetValue(unsigned value)
{
    unsigned overflow = 0;
    mValue = value;
    if (value > mMax)
    {
        mValue = mMax;
        overflow = value - mMax;
    }
    if (mValue < mMin)
        mValue = mMin;
    return overflow;
}

float ProgressLayer::GetFraction() const
{
    if (mValue == mMin)
        return 0.0f;
    if (mMin == mMax || mValue == mMax)
        return 1.0f;
    return static_cast<float>(mValue - mMin) / static_cast<float>(mMax - mMin);
}

OBResultEnum ProgressLayer::DrawSelf(render::Graphics* graphics)
{
    render::Image* image = GetImage();
    if (image == nullptr || graphics == nullptr)
        return OB_OK;
    const float height = static_cast<float>(image->GetHeight());
    const float top = (1.0f - GetFraction()) * height;
    if (height - top <= 0.0f)
        return OB_OK; // nothing filled
    const LayerDrawScope scope(*graphics, *this, IsAdditive() ? render::BLEND_ADDITIVE : render::BLEND_ALPHA);
    graphics->DrawImageRect(image, 0.0f, top, static_cast<float>(image->GetWidth()), height - top)
        .Translate(GetPosition().x, GetPosition().y + top);
    return OB_OK;
}

} // namespace layer
